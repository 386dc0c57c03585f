// What an X error does to the game. Xlib's own handler ends the program on any error; a few
// are harmless and part of closing the window.
#pragma once

namespace plink {

/// Installs the game's X error handler, before SDL opens its display (SDL chains its own
/// to it, and puts it back when it closes the display). A BadWindow from X_SendEvent is let
/// pass: SDL wakes its own event wait by sending a message to the window on a second
/// connection, and when the window is closed at that moment the server may take the
/// window's destruction first; the message was for a loop that has ended. Every other
/// error goes on to Xlib's handler, as before. Does nothing where there is no X11.
void InstallXErrorHandler();

}  // namespace plink
