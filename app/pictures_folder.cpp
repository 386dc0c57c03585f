#include "app/pictures_folder.h"

#include <filesystem>
#include <fstream>

namespace plink {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";
/// user-dirs.dirs holds a few lines; more is not that file.
constexpr std::streamsize kLargestUserDirs = 64 * 1024;

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

/// The value of one `XDG_PICTURES_DIR="..."` line; "" for any other line.
std::string PicturesValue(std::string_view line, const std::string& home) {
  line = TrimLeft(line);
  if (!line.starts_with(kPicturesKey)) return "";
  line = TrimLeft(line.substr(kPicturesKey.size()));
  if (!line.starts_with('=')) return "";
  line = TrimLeft(line.substr(1));
  if (!line.starts_with('"')) return "";
  line.remove_prefix(1);
  std::string value;
  // Only the two forms the file may hold: under the home, or absolute.
  if (line.starts_with("$HOME") && (line.size() == 5 || line[5] == '/' || line[5] == '"')) {
    if (home.empty()) return "";
    value = home;
    line.remove_prefix(5);
  } else if (!line.starts_with('/')) {
    return "";
  }
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') return value;
    if (line[i] == '\\' && i + 1 < line.size()) ++i;  // an escaped quote, backslash or dollar
    value += line[i];
  }
  return "";  // no closing quote
}

}  // namespace

std::string PicturesInUserDirs(std::string_view text, const std::string& home) {
  std::string found;
  // The last line that sets it wins, as when the shell reads the file.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (std::string value = PicturesValue(line, home); !value.empty()) found = std::move(value);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return found;
}

std::string ScreenshotFolder(const PicturesSearch& search) {
  constexpr const char* kOwn = "plinkerton";
  if (fs::path(search.picturesVariable).is_absolute()) return (fs::path(search.picturesVariable) / kOwn).string();
  if (search.home.empty()) return "";
  const fs::path config =
      fs::path(search.configHome).is_absolute() ? fs::path(search.configHome) : fs::path(search.home) / ".config";
  std::string text;
  if (std::ifstream file(config / "user-dirs.dirs", std::ios::binary); file) {
    text.resize(kLargestUserDirs);
    file.read(text.data(), kLargestUserDirs);
    text.resize(static_cast<size_t>(file.gcount()));
  }
  const std::string named = PicturesInUserDirs(text, search.home);
  return ((named.empty() ? fs::path(search.home) / "Pictures" : fs::path(named)) / kOwn).string();
}

}  // namespace plink
