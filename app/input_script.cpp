#include "app/input_script.h"

#include <charconv>
#include <sstream>

#include "foundation/keys.h"

namespace plink {

namespace {

std::string_view NextWord(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

bool ToNumber(std::string_view word, int64_t& value) {
  if (word.empty()) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

struct Verb {
  std::string_view name;
  InputEvent::Type type;
};
constexpr Verb kVerbs[] = {
    {"move", InputEvent::Type::Move}, {"click", InputEvent::Type::Click}, {"key", InputEvent::Type::Key},
    {"text", InputEvent::Type::Text}, {"shot", InputEvent::Type::Shot},   {"dump", InputEvent::Type::Dump},
    {"quit", InputEvent::Type::Quit},
};

}  // namespace

std::vector<InputEvent> ParseInputScript(const std::string& text, const std::string& name) {
  std::vector<InputEvent> events;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  int64_t last = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string& why) {
      throw InputScriptError(name + ":" + std::to_string(number) + ": " + why + ": " + line);
    };
    std::string_view rest = line;
    const std::string_view timeWord = NextWord(rest);
    if (timeWord.empty() || timeWord.front() == '#') continue;

    InputEvent e;
    if (!ToNumber(timeWord, e.time) || e.time < 0) fail("the time is not a number of milliseconds");
    if (e.time < last) fail("the time goes back");
    last = e.time;

    const std::string_view verb = NextWord(rest);
    bool known = false;
    for (const Verb& v : kVerbs) {
      if (v.name == verb) {
        e.type = v.type;
        known = true;
      }
    }
    if (!known) fail("unknown event \"" + std::string(verb) + "\"");

    switch (e.type) {
      case InputEvent::Type::Move:
      case InputEvent::Type::Click: {
        int64_t x = 0, y = 0;
        if (!ToNumber(NextWord(rest), x) || !ToNumber(NextWord(rest), y)) fail("expected X Y");
        e.x = static_cast<int>(x);
        e.y = static_cast<int>(y);
        if (!NextWord(rest).empty()) fail("too many values");
        break;
      }
      case InputEvent::Type::Key:
        e.text = std::string(NextWord(rest));
        // Key names may hold spaces ("Keypad Enter"): take the rest of the line.
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
        if (!rest.empty()) e.text += std::string(rest);
        if (int code = 0, shift = 0; !ParseKeyChord(e.text, code, shift)) {
          fail("unknown key name \"" + e.text + "\"");
        }
        break;
      case InputEvent::Type::Text:
        if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        e.text = std::string(rest);
        break;
      case InputEvent::Type::Shot:
      case InputEvent::Type::Dump:
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
        if (rest.empty()) fail("expected a file name");
        e.text = std::string(rest);
        break;
      case InputEvent::Type::Quit:
        if (!NextWord(rest).empty()) fail("quit takes nothing");
        break;
    }
    events.push_back(std::move(e));
  }
  return events;
}

std::string FormatInputEvent(const InputEvent& e) {
  std::string line = std::to_string(e.time) + " ";
  for (const Verb& v : kVerbs) {
    if (v.type == e.type) line += v.name;
  }
  switch (e.type) {
    case InputEvent::Type::Move:
    case InputEvent::Type::Click:
      line += " " + std::to_string(e.x) + " " + std::to_string(e.y);
      break;
    case InputEvent::Type::Key:
    case InputEvent::Type::Text:
    case InputEvent::Type::Shot:
    case InputEvent::Type::Dump:
      line += " " + e.text;
      break;
    case InputEvent::Type::Quit:
      break;
  }
  return line;
}

}  // namespace plink
