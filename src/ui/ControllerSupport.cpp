/*
 * Shows the focus ring only while a gamepad is attached, and moves focus into the active window on
 * attach.
 */
#include "ui/ControllerSupport.h"

#include "ui/PadNavigation.h"

ControllerSupport::ControllerSupport()
    : gamepads_(carryOut, [this](bool attached) {
          ring_.setShown(attached);
          if (attached) {
              focusSomewhereInTheActiveWindow();
          }
      }) {}
