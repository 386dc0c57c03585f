/*
 * Reads and writes recorded input as text lines, each holding a time in milliseconds, a verb of
 * one or two words and its arguments; blank lines and lines whose first word starts with # are
 * skipped. InputScriptReader takes one line at a time from a stream. It checks the line's length,
 * its characters and its time, which never goes back and stands still while paused, then fills an
 * InputEvent or throws InputScriptError naming the source and line. InputFile opens a file, can
 * check every line and rewind, and Peek holds one event ahead. FormatInputEvent writes an event
 * back as a line.
 */
#include "app/input_script.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>

#include "app/pad_input.h"
#include "foundation/keys.h"

namespace plink {

namespace {

// Skips leading spaces and tabs, then returns the run up to the next blank and leaves `rest`
// starting at that blank: "  12 move 3" gives "12", and rest becomes " move 3". A line of blanks
// only gives an empty word.
std::string_view NextWord(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

bool FitsInt(int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// from_chars takes a leading minus but not a plus, and the whole word must be used: "12x", "+5"
// and values that overflow int64_t fail.
bool ToNumber(std::string_view word, int64_t& value) {
  if (word.empty()) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

struct Verb {
  std::string_view name;
  InputEvent::Type type;
};
// The two-word verbs start with focus, pad or touch, the words ReadVerb joins; FormatInputEvent
// writes names from this same table.
constexpr Verb kVerbs[] = {
    {"move", InputEvent::Type::Move},
    {"click", InputEvent::Type::Click},
    {"key", InputEvent::Type::Key},
    {"text", InputEvent::Type::Text},
    {"shot", InputEvent::Type::Shot},
    {"dump", InputEvent::Type::Dump},
    {"quit", InputEvent::Type::Quit},
    {"pause", InputEvent::Type::Pause},
    {"continue", InputEvent::Type::Continue},
    {"focus out", InputEvent::Type::FocusOut},
    {"focus in", InputEvent::Type::FocusIn},
    {"pad axis", InputEvent::Type::PadAxis},
    {"pad down", InputEvent::Type::PadDown},
    {"pad up", InputEvent::Type::PadUp},
    {"pad added", InputEvent::Type::PadAdded},
    {"pad removed", InputEvent::Type::PadRemoved},
    {"touch down", InputEvent::Type::TouchDown},
    {"touch move", InputEvent::Type::TouchMove},
    {"touch up", InputEvent::Type::TouchUp},
};

/// A line as it may be shown on a terminal: control bytes as \xNN, so that a bad line
/// cannot move the cursor or change the terminal's colours.
std::string Printable(const std::string& line) {
  // Each control byte becomes four characters: a tab (0x09) is shown as "\x09", with the high
  // nibble first.
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char ch : line) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      shown += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
    } else {
      shown.push_back(ch);
    }
  }
  return shown;
}

}  // namespace

InputScriptReader::InputScriptReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

// Returns false only when the stream ends before a line starts, so a last line without a newline
// is still read. number_ counts every line, including blank and comment lines, so messages point
// at the right line.
bool InputScriptReader::ReadLine() {
  // One line, without keeping more than the longest line allowed in memory.
  line_.clear();
  std::streambuf& buffer = *in_.rdbuf();
  int c = buffer.sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  ++number_;
  for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer.sbumpc()) {
    // The check runs before each new character is appended, so a line of exactly kLongestInputLine
    // characters is accepted.
    if (line_.size() == kLongestInputLine) {
      throw InputScriptError(name_ + ":" + std::to_string(number_) + ": the line is longer than " +
                             std::to_string(kLongestInputLine) + " characters");
    }
    line_.push_back(static_cast<char>(c));
  }
  // This lets files with CR LF line endings read the same as files with LF only.
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  // Control characters could not be written back as the same line (a text ending in a
  // carriage return would lose it), and no player types them.
  for (const char ch : line_) {
    // Tab is allowed because it separates words.
    if ((static_cast<unsigned char>(ch) < 0x20 && ch != '\t') || ch == 0x7F) Fail("the line holds a control character");
  }
  return true;
}

void InputScriptReader::Fail(const std::string& why) const {
  throw InputScriptError(name_ + ":" + std::to_string(number_) + ": " + why + ": " + Printable(line_));
}

void InputScriptReader::ReadTime(std::string_view word, InputEvent& e) {
  // ToNumber accepts negatives, so they are refused separately.
  if (!ToNumber(word, e.time) || e.time < 0) Fail("the time is not a number of milliseconds");
  if (e.time > kLatestInputTime) Fail("the time is later than a day (" + std::to_string(kLatestInputTime) + " ms)");
  // Equal times are allowed, so several events may share one millisecond.
  if (e.time < last_) Fail("the time goes back");
  // A paused game's clock stands: every line up to the continue carries the pause's time.
  if (paused_ && e.time != last_) Fail("the time moves on while the game is paused");
  last_ = e.time;
}

std::string InputScriptReader::ReadVerb(std::string_view& rest, InputEvent& e) const {
  std::string verb(NextWord(rest));
  // "pad down a" gives the verb "pad down", with rest " a"; a bare "focus" becomes "focus " and is
  // rejected as unknown.
  if (verb == "focus" || verb == "pad" || verb == "touch") verb += " " + std::string(NextWord(rest));
  bool known = false;
  for (const Verb& v : kVerbs) {
    if (v.name == verb) {
      e.type = v.type;
      known = true;
    }
  }
  if (!known) Fail("unknown event \"" + verb + "\"");
  return verb;
}

void InputScriptReader::ReadPoint(std::string_view rest, InputEvent& e) const {
  int64_t x = 0, y = 0;
  // ReadPoint takes rest by value, so these reads affect only its own copy.
  if (!ToNumber(NextWord(rest), x) || !ToNumber(NextWord(rest), y)) Fail("expected X Y");
  if (!FitsInt(x) || !FitsInt(y)) Fail("X and Y must each fit a 32-bit integer");
  e.x = static_cast<int>(x);
  e.y = static_cast<int>(y);
  if (!NextWord(rest).empty()) Fail("too many values");
}

// NextWord then trimming only the end keeps the separator: "Keypad Enter" gives "Keypad" plus "
// Enter", and inner blanks are kept as written.
void InputScriptReader::ReadKey(std::string_view rest, InputEvent& e) const {
  e.text = std::string(NextWord(rest));
  // Key names may hold spaces ("Keypad Enter"): take the rest of the line.
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
  if (!rest.empty()) e.text += std::string(rest);
  // The code and shift values are thrown away; the parse only checks that the name is known.
  if (int code = 0, shift = 0; !ParseKeyChord(e.text, code, shift)) {
    Fail("unknown key name \"" + e.text + "\"");
  }
}

// The name is trimmed at both ends, and spaces inside it are kept.
void InputScriptReader::ReadFileName(std::string_view rest, InputEvent& e) const {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
  if (rest.empty()) Fail("expected a file name");
  e.text = std::string(rest);
}

void InputScriptReader::ReadPadAxis(std::string_view rest, InputEvent& e) const {
  e.text = std::string(NextWord(rest));
  if (!IsPadAxisName(e.text)) Fail("unknown pad axis \"" + e.text + "\"");
  int64_t value = 0;
  // The value must fit a signed 16-bit range.
  if (!ToNumber(NextWord(rest), value) || value < -32768 || value > 32767) {
    Fail("expected an axis value from -32768 to 32767");
  }
  e.x = static_cast<int>(value);
  if (!NextWord(rest).empty()) Fail("too many values");
}

void InputScriptReader::ReadPadButton(std::string_view rest, InputEvent& e) const {
  e.text = std::string(NextWord(rest));
  if (!IsPadButtonName(e.text)) Fail("unknown pad button \"" + e.text + "\"");
  if (!NextWord(rest).empty()) Fail("too many values");
}

void InputScriptReader::ReadArguments(const std::string& verb, std::string_view rest, InputEvent& e) const {
  switch (e.type) {
    case InputEvent::Type::Move:
    case InputEvent::Type::Click:
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchUp: ReadPoint(rest, e); break;
    case InputEvent::Type::Key: ReadKey(rest, e); break;
    case InputEvent::Type::Text:
      // Only one separator is removed, so "10 text  hi" gives " hi", and an empty text is allowed.
      if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      e.text = std::string(rest);
      break;
    case InputEvent::Type::Shot:
    case InputEvent::Type::Dump: ReadFileName(rest, e); break;
    case InputEvent::Type::PadAxis: ReadPadAxis(rest, e); break;
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp: ReadPadButton(rest, e); break;
    case InputEvent::Type::Quit:
    case InputEvent::Type::Pause:
    case InputEvent::Type::Continue:
    case InputEvent::Type::FocusOut:
    case InputEvent::Type::FocusIn:
    case InputEvent::Type::PadAdded:
    case InputEvent::Type::PadRemoved:
      // verb is passed in only to name the event in this message.
      if (!NextWord(rest).empty()) Fail(verb + " takes nothing");
      break;
  }
}

// This keeps the reader's paused state in step with the events, so ReadTime can check the next
// lines. FocusOut and PadRemoved set it, but only Continue or the pad's start button clears it.
void InputScriptReader::FollowPause(const InputEvent& e) {
  if (e.type == InputEvent::Type::Pause || e.type == InputEvent::Type::FocusOut) paused_ = true;
  if (e.type == InputEvent::Type::Continue) paused_ = false;
  // The pad's Start pauses and continues, and a pad unplugged pauses, as the game does.
  if (e.type == InputEvent::Type::PadRemoved) paused_ = true;
  if (e.type == InputEvent::Type::PadDown && e.text == "start") paused_ = !paused_;
}

// The time is read before FollowPause runs, so the pause check uses earlier lines, and this line's
// pause or continue applies from the next line on.
bool InputScriptReader::Next(InputEvent& out) {
  while (ReadLine()) {
    std::string_view rest = line_;
    const std::string_view timeWord = NextWord(rest);
    if (timeWord.empty() || timeWord.front() == '#') continue;

    InputEvent e;
    ReadTime(timeWord, e);
    const std::string verb = ReadVerb(rest, e);
    ReadArguments(verb, rest, e);
    FollowPause(e);
    out = std::move(e);
    return true;
  }
  return false;
}

InputFile::InputFile(const std::string& path) : path_(path), reader_(in_, path) {
  // A folder is refused with its own message before the stream is opened.
  if (std::error_code error; std::filesystem::is_directory(path, error)) {
    throw InputScriptError("cannot read " + path + ": it is a folder");
  }
  in_.open(path, std::ios::binary);
  if (!in_) throw InputScriptError("cannot read " + path + ": " + std::strerror(errno));
}

// Reads the whole file with a second reader on the same stream, so a bad line throws before any
// event is used. It then clears the end-of-file state and seeks back to the start. Non-regular
// files, such as pipes, are not checked, since they could not be rewound.
void InputFile::Check() {
  if (std::error_code error; !std::filesystem::is_regular_file(path_, error)) return;
  InputScriptReader check(in_, path_);
  for (InputEvent e; check.Next(e);) {
  }
  in_.clear();
  if (!in_.seekg(0)) throw InputScriptError("cannot read " + path_ + " again");
}

// At most one event is read ahead; repeated calls return the same event, and after the end is
// reached no further reads are tried.
const InputEvent* InputFile::Peek() {
  if (!next_ && !ended_) {
    InputEvent e;
    if (reader_.Next(e)) {
      next_ = std::move(e);
    } else {
      ended_ = true;
    }
  }
  return next_ ? &*next_ : nullptr;
}

std::vector<InputEvent> ParseInputScript(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  InputScriptReader reader(in, name);
  std::vector<InputEvent> events;
  for (InputEvent e; reader.Next(e);) events.push_back(std::move(e));
  return events;
}

// A move at 10 to (3, 4) gives "10 move 3 4"; an empty text gives "10 text ", which reads back as
// empty because one separator is dropped.
std::string FormatInputEvent(const InputEvent& e) {
  std::string line = std::to_string(e.time) + " ";
  for (const Verb& v : kVerbs) {
    if (v.type == e.type) line += v.name;
  }
  switch (e.type) {
    case InputEvent::Type::Move:
    case InputEvent::Type::Click:
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchUp: line += " " + std::to_string(e.x) + " " + std::to_string(e.y); break;
    case InputEvent::Type::PadAxis: line += " " + e.text + " " + std::to_string(e.x); break;
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp:
    case InputEvent::Type::Key:
    case InputEvent::Type::Text:
    case InputEvent::Type::Shot:
    case InputEvent::Type::Dump: line += " " + e.text; break;
    // Verbs without arguments end at their name.
    default: break;
  }
  return line;
}

}  // namespace plink
