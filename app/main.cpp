// Plinkerton: the command line, then either a real window or a headless replay.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/game_folders.h"
#include "app/headless_platform.h"
#include "app/input_script.h"
#include "app/live_app.h"
#include "app/options.h"
#include "app/session.h"
#include "foundation/output_file.h"
#include "foundation/save_file.h"
#include "foundation/seq_file.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string ProgramFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base != nullptr ? base : "./";
  SDL_free(base);
  return folder;
}

int RunHeadless(const plink::Folders& folders, plink::InputFile& events, const std::string& recordFile,
                const std::string& replayFile) {
  // Nobody keeps a replay's save file: it is still replaced whole, but not waited on.
  plink::SetWriteDurability(plink::WriteDurability::Unsynced);
  // Nor is each of its saves: a file of a million codes would otherwise write it a million times.
  plink::SetSaveWrites(plink::SaveWrites::Held);
  plink::HeadlessPlatform platform(/*echo=*/true, /*keep=*/false);
  plink::Session session(platform, folders);
  session.SetInputFile(replayFile);
  const plink::HeldSaveFilesWriter landsHeldSaves;  // before the windows go, however the run ends
  std::optional<plink::OutputFile> record;
  if (!recordFile.empty()) {
    try {
      record.emplace(plink::OutputFile::Open(recordFile, session.ReadFiles()));
    } catch (const plink::OutputError& e) {
      std::fprintf(stderr, "plinkerton: %s\n", e.what());
      return kUsageError;
    }
    session.onInput = [&record](const plink::InputEvent& e) { record->Write(plink::FormatInputEvent(e) + "\n"); };
  }
  session.Start();
  try {
    while (const plink::InputEvent* e = events.Peek()) {
      if (session.Finished()) break;
      session.Deliver(*e);
      events.Pop();
    }
    if (record) record->Close();
  } catch (const std::runtime_error& error) {  // a malformed line (read from a pipe), an output file not written
    std::fprintf(stderr, "plinkerton: %s\n", error.what());
    return kUsageError;
  }
  return static_cast<int>(session.Status());
}

/// Shuts SDL down when it goes, after everything declared after it.
struct SdlShutdown {
  SdlShutdown() = default;
  SdlShutdown(const SdlShutdown&) = delete;
  SdlShutdown& operator=(const SdlShutdown&) = delete;
  ~SdlShutdown() { SDL_Quit(); }
};

int RunLive(const plink::Folders& folders, std::unique_ptr<plink::InputFile> replay, const std::string& recordFile) {
  // The window and everything it started stop and are joined first (~LiveApp), then SDL.
  const SdlShutdown shutdown;
  plink::LiveApp app(folders, std::move(replay), recordFile);
  return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
  plink::Options options;
  try {
    options = plink::ParseOptions(argc, argv);
  } catch (const plink::OptionsError& e) {
    std::fprintf(stderr, "plinkerton: %s\nTry 'plinkerton --help' for more information.\n", e.what());
    return kUsageError;
  }
  if (options.help) {
    std::fputs(plink::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("Plinkerton %s\n", PLINK_VERSION);
    return 0;
  }

  plink::Folders folders;
  try {
    folders = plink::FindGameFolders({options.dataFolder, Variable("PLINKERTON_DATA"), ProgramFolder()});
  } catch (const plink::FolderError& e) {
    std::fprintf(stderr, "plinkerton: %s", e.what());
    return kFailure;
  }
  std::string noPlace;
  folders.save = plink::SaveFilePlace(folders, Variable("XDG_DATA_HOME"), Variable("HOME"), &noPlace);
  if (!noPlace.empty()) std::fprintf(stderr, "plinkerton: %s\n", noPlace.c_str());
  plink::RemoveStaleTemporaries(folders.save);  // left by a run that crashed while saving

  // The input file is read as it is played; a malformed line is found before play starts.
  std::unique_ptr<plink::InputFile> replay;
  if (!options.replayFile.empty()) {
    try {
      replay = std::make_unique<plink::InputFile>(options.replayFile);
      replay->Check();
    } catch (const plink::InputScriptError& e) {
      std::fprintf(stderr, "plinkerton: %s\n", e.what());
      return kUsageError;
    }
  }

  try {
    if (options.headless) return RunHeadless(folders, *replay, options.recordFile, options.replayFile);
    return RunLive(folders, std::move(replay), options.recordFile);
  } catch (const plink::OutputError& e) {  // the recording cannot be opened
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    return kUsageError;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    return kFailure;
  }
}
