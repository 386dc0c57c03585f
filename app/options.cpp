#include "app/options.h"

#include <string_view>

#include "app/input_script.h"

namespace plink {

Options ParseOptions(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) throw OptionsError(std::string(arg) + " needs a value");
      into = argv[++i];
      if (into.empty()) throw OptionsError(std::string(arg) + " needs a value");
    };
    if (arg == "--data") {
      value(o.dataFolder);
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--record") {
      value(o.recordFile);
    } else if (arg == "--replay") {
      value(o.replayFile);
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else {
      throw OptionsError("unknown option " + std::string(arg));
    }
  }
  if (o.headless && o.replayFile.empty() && !o.help && !o.version) {
    throw OptionsError("--headless needs --replay FILE: there is no player to give it input");
  }
  return o;
}

std::string UsageText() {
  return "Usage: plinkerton [options]\n"
         "\n"
         "  --data DIR      the Data folder (default: $PLINKERTON_DATA, else Data beside the\n"
         "                  program, else ../share/games/plinkerton/Data or\n"
         "                  ../share/plinkerton/Data from it)\n"
         "  --headless      no window and no sound; the clock jumps from event to event\n"
         "                  (needs --replay)\n"
         "  --record FILE   write the player's input with its logical times to FILE\n"
         "  --replay FILE   feed an input file; headless, the program exits after its last\n"
         "                  event; in a window, play goes on live afterwards\n"
         "  --version       print the version and exit\n"
         "  --help          print this help and exit\n"
         "\n"
         "Input file: one event per line, '#' comments and blank lines ignored, times in\n"
         "logical milliseconds since the start, never decreasing, at most " +
         std::to_string(kLatestInputTime) +
         " (a day):\n"
         "  T move X Y    T click X Y    T key NAME (S, F11, Return, Alt+O ...)\n"
         "  T text STRING T shot FILE.png   T dump FILE.json   T quit\n"
         "  T pause       T continue        T focus out        T focus in\n"
         "\n"
         "In the window: P or Pause pauses and continues, F11 or Alt+Enter toggles full\n"
         "screen, F12 saves a screenshot.\n";
}

}  // namespace plink
