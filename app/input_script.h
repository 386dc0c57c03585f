// The input file of --record and --replay: one event per line, "TIME VERB ARGS", with the
// time in logical milliseconds since the program started, never decreasing.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace plink {

struct InputEvent {
  enum class Type { Move, Click, Key, Text, Shot, Dump, Quit };
  int64_t time = 0;
  Type type = Type::Move;
  int x = 0, y = 0;  ///< move, click: client pixels
  std::string text;  ///< key: its name; text: what is typed; shot, dump: the file to write
};

/// A line of an input file that cannot be understood.
class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a whole input file's text; '#' comments and blank lines are skipped.
/// Throws InputScriptError naming the line at fault.
std::vector<InputEvent> ParseInputScript(const std::string& text, const std::string& name = "input");
/// One event as a line of an input file (without the line end).
std::string FormatInputEvent(const InputEvent& event);

}  // namespace plink
