#pragma once

// SIGTERM, SIGHUP and SIGINT, caught instead of ending the process at once, so that a headless run
// can stop its build before it ends. A signal that the launcher's parent chose to ignore (nohup's
// SIGHUP, SIGINT for a job started in the background) stays ignored. Children start with the
// default handling, as every caught signal is reset when a program is started.

// Installs the handlers. Call once, at start.
void catchTerminationSignals();

// The first of these signals that arrived, or 0 while none has.
int caughtTerminationSignal();
