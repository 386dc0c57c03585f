// What a key pressed in the live window does: the window's own keys (full screen,
// screenshot, pause) never reach the game, and only the keys that edit a name repeat.
#pragma once

namespace plink {

enum class LiveKeyAction { Ignore, FullScreen, Screenshot, Pause, Continue, ToGame };

/// `code` and `shift` as the game sees keys (KeyCodeFromName, kShiftMask...); `repeat` for
/// the repeats of a held key; `paused` while the game is paused; `typing` while a text
/// box has the focus (a name is being entered), when P is a letter like any other.
LiveKeyAction ActionOfKey(int code, int shift, bool repeat, bool paused, bool typing);

}  // namespace plink
