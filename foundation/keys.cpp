/*
 * Translates between replay-file key names and the virtual-key codes of key events, and parses and
 * formats chords with Shift, Ctrl and Alt prefixes. A name resolves as a single letter or digit,
 * then as F1 to F12, then by a case-insensitive lookup in the fixed table; a code maps back in the
 * same order.
 */
#include "foundation/keys.h"

#include <array>
#include <cctype>

namespace plink {

namespace {

struct NamedKey {
  std::string_view name;
  int code;
};

// Letters, digits and F1..F12 are computed; the rest are listed.
constexpr std::array<NamedKey, 24> kNamedKeys = {{
    {"Backspace", 8},    {"Tab", 9},        {"Return", 13},     {"Keypad Enter", 13}, {"Left Shift", 16},
    {"Right Shift", 16}, {"Left Ctrl", 17}, {"Right Ctrl", 17}, {"Left Alt", 18},     {"Right Alt", 18},
    {"Pause", 19},       {"CapsLock", 20},  {"Escape", 27},     {"Space", 32},        {"PageUp", 33},
    {"PageDown", 34},    {"End", 35},       {"Home", 36},       {"Left", 37},         {"Up", 38},
    {"Right", 39},       {"Down", 40},      {"Insert", 45},     {"Delete", 46},
}};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

int KeyCodeFromName(std::string_view name) {
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    // Lower case is folded, so "s" and "S" both give 83.
    if (std::isalpha(c)) return std::toupper(c);
    if (std::isdigit(c)) return c;
  }
  // "F11" gives n = 11 and code 122 (kF11); any non-digit after the F, as in "Fx", resets n to 0,
  // so the name falls through to the table.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
        n = 0;
        break;
      }
      n = n * 10 + (name[i] - '0');
    }
    if (n >= 1 && n <= 12) return 111 + n;
  }
  for (const NamedKey& k : kNamedKeys) {
    if (SameName(k.name, name)) return k.code;
  }
  return 0;
}

std::string KeyNameFromCode(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
  if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
  // Several names share a code, so the first one listed wins: 16 comes back as "Left Shift", 13 as
  // "Return".
  for (const NamedKey& k : kNamedKeys) {
    if (k.code == code) return std::string(k.name);
  }
  return "";
}

bool ParseKeyChord(std::string_view chord, int& code, int& shift) {
  shift = 0;
  static constexpr std::pair<std::string_view, int> kModifiers[] = {{"Shift+", 1}, {"Ctrl+", 2}, {"Alt+", 4}};
  // Prefixes are stripped until none matches, in any order or case: "alt+shift+S" gives shift 5
  // and code 83. A prefix with nothing after it stays part of the key name.
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, mask] : kModifiers) {
      if (chord.size() > prefix.size() && SameName(chord.substr(0, prefix.size()), prefix)) {
        shift |= mask;
        chord.remove_prefix(prefix.size());
        more = true;
      }
    }
  }
  code = KeyCodeFromName(chord);
  return code != 0;
}

std::string FormatKeyChord(int code, int shift) {
  std::string chord;
  if ((shift & 1) != 0) chord += "Shift+";
  if ((shift & 2) != 0) chord += "Ctrl+";
  if ((shift & 4) != 0) chord += "Alt+";
  return chord + KeyNameFromCode(code);
}

int ControlCharacterOfKey(int code) {
  switch (code) {
    case key::kBackspace:
    case key::kTab:
    case key::kReturn:
    case key::kEscape: return code;
    default: return 0;
  }
}

}  // namespace plink
