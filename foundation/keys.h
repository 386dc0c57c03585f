// Key codes as the windows' key events see them (the classic virtual-key numbers: letters
// are their capitals, 83 is S), and the key names used by replay files.
#pragma once

#include <string>
#include <string_view>

namespace plink {

namespace key {
inline constexpr int kBackspace = 8, kTab = 9, kReturn = 13, kPause = 19, kEscape = 27, kSpace = 32;
inline constexpr int kEnd = 35, kHome = 36, kLeft = 37, kRight = 39, kDelete = 46;
inline constexpr int kF11 = 122, kF12 = 123;
}  // namespace key

/// The key code of a key name ("S", "F11", "Return", "Backspace"...), or 0 when unknown.
/// Names are compared without regard to case.
int KeyCodeFromName(std::string_view name);
/// The name of a key code, or "" when it has none.
std::string KeyNameFromCode(int code);
/// A key with its shift keys, written "Alt+O", "Shift+S" or "F11"; false when unknown.
bool ParseKeyChord(std::string_view chord, int& code, int& shift);
std::string FormatKeyChord(int code, int shift);
/// The character a key types by itself (Backspace 8, Return 13, Escape 27, Tab 9), or 0.
int ControlCharacterOfKey(int code);

}  // namespace plink
