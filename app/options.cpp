/*
 * Turns the command line into Options and supplies the help text. ParseOptions reads the arguments
 * left to right: a flag sets a field, and an option with a value takes the next argument as it.
 * The one rule linking options is checked only after the loop, so option order never matters. An
 * unknown option, a missing or empty value, or a headless run without a replay throws
 * OptionsError.
 */
#include "app/options.h"

#include <string_view>

namespace plink {

Options ParseOptions(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as the option's value and moves `i` past it. "--record" as the last
    // argument throws, and so does an empty value (as in `--replay ""`). A repeated option simply
    // overwrites, so the last one given wins.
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
  // Checked once every argument is read, so "--headless --replay f" and "--replay f --headless"
  // both pass. With --help or --version the run prints and exits before any replay is needed, so
  // the rule is waived for them.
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
         "In the window:\n"
         "  mouse           aims; the left button shoots (click the magazine to reload)\n"
         "  S               sound on or off\n"
         "  P or Pause      pauses the game and goes on with it\n"
         "  F11, Alt+Enter  full screen on or off\n"
         "  F12             a screenshot, into plinkerton in the pictures folder\n"
         "                  ($XDG_PICTURES_DIR, as xdg-user-dirs names it, or ~/Pictures)\n"
         "\n"
         "The input files of --record and --replay are described in INPUT_FILES.md,\n"
         "in /usr/share/doc/plinkerton or in the docs folder of the source.\n";
}

}  // namespace plink
