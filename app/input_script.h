// The input file of --record and --replay: one event per line, "TIME VERB ARGS", with the
// time in logical milliseconds since the program started, never decreasing.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

struct InputEvent {
  /// Pause and Continue hold and release the whole game; FocusOut (the window lost the
  /// keyboard) pauses it as well, and FocusIn only notes that the keyboard came back.
  /// The pad events are the gamepad's state as the player changed it (a pad unplugged
  /// pauses the game, its Start pauses and continues); touches are in client pixels.
  enum class Type {
    Move,
    Click,
    Key,
    Text,
    Shot,
    Dump,
    Quit,
    Pause,
    Continue,
    FocusOut,
    FocusIn,
    PadAxis,
    PadDown,
    PadUp,
    PadAdded,
    PadRemoved,
    TouchDown,
    TouchMove,
    TouchUp
  };
  int64_t time = 0;
  Type type = Type::Move;
  int x = 0, y = 0;  ///< move, click, touches: client pixels; pad axis: its value in x
  std::string text;  ///< key: its name; text: what is typed; shot, dump: the file to write; pad: axis or button
};

/// The latest time an input file may name: a day of game time, which is plenty, and which
/// keeps any input file's headless run short. A later time is a malformed line.
inline constexpr int64_t kLatestInputTime = 24LL * 60 * 60 * 1000;
/// The longest line an input file may hold, not counting its line feed.
inline constexpr size_t kLongestInputLine = 8192;

/// A line of an input file that cannot be understood, or a file that cannot be read.
class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads an input file's events one at a time, so that a long file costs no more memory
/// than a short one. '#' comments and blank lines are skipped.
class InputScriptReader {
 public:
  /// `name` is what the errors call the file.
  InputScriptReader(std::istream& in, std::string name);
  /// The next event; false at the end. Throws InputScriptError naming the line at fault.
  bool Next(InputEvent& event);

 private:
  /// Reads the next line into line_; false at the end.
  bool ReadLine();
  /// Throws InputScriptError naming the line and why it is at fault.
  [[noreturn]] void Fail(const std::string& why) const;
  void ReadTime(std::string_view word, InputEvent& e);
  /// The event's name (two words for focus, pad and touch events); sets its type.
  std::string ReadVerb(std::string_view& rest, InputEvent& e) const;
  /// What follows the event's name, by its type.
  void ReadArguments(const std::string& verb, std::string_view rest, InputEvent& e) const;
  void ReadPoint(std::string_view rest, InputEvent& e) const;
  void ReadKey(std::string_view rest, InputEvent& e) const;
  void ReadFileName(std::string_view rest, InputEvent& e) const;
  void ReadPadAxis(std::string_view rest, InputEvent& e) const;
  void ReadPadButton(std::string_view rest, InputEvent& e) const;
  /// A pause, a focus out, a pad unplugged or its Start stand the clock; a continue frees it.
  void FollowPause(const InputEvent& e);

  std::istream& in_;
  std::string name_;
  std::string line_;
  int number_ = 0;
  int64_t last_ = 0;
  bool paused_ = false;  ///< after a pause or a focus out, until a continue: the time stands
};

/// An input file given on the command line, read as it is played.
class InputFile {
 public:
  /// Throws InputScriptError when the file cannot be opened or is a folder.
  explicit InputFile(const std::string& path);
  /// Reads the whole file once, so that a malformed line is found before anything is
  /// played, then goes back to its top. A pipe cannot be read twice: its lines are checked
  /// as they are played instead.
  void Check();
  /// The next event without taking it, or nullptr at the end. Throws InputScriptError.
  const InputEvent* Peek();
  /// Takes the event Peek returned.
  void Pop() { next_.reset(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::ifstream in_;
  InputScriptReader reader_;
  std::optional<InputEvent> next_;
  bool ended_ = false;
};

/// Reads a whole input file's text; '#' comments and blank lines are skipped.
/// Throws InputScriptError naming the line at fault.
std::vector<InputEvent> ParseInputScript(const std::string& text, const std::string& name = "input");
/// One event as a line of an input file (without the line end).
std::string FormatInputEvent(const InputEvent& event);

}  // namespace plink
