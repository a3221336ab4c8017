#pragma once

#include <QColor>
#include <QPalette>

// A dark desktop palette in the manner of GNOME's and KDE's dark themes: light text on a dark
// window, for pictures and tests of the window under a dark theme.
inline QPalette darkPalette() {
    const QColor window(0x24, 0x24, 0x24);
    const QColor base(0x1E, 0x1E, 0x1E);
    const QColor button(0x35, 0x35, 0x35);
    const QColor text(0xFF, 0xFF, 0xFF);
    const QColor dimmed(0x80, 0x80, 0x80);
    QPalette palette(button, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xFF, 0x7B, 0x63));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xE4));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Link, QColor(0x78, 0xAE, 0xED));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    return palette;
}
