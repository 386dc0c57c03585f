// Generates the whole Data folder and the built-in pictures.
#pragma once

#include <string>
#include <vector>

namespace plink::art {

/// The names of the generator's jobs, in the order they are started: "background N" for
/// each place with its people, "boss N", "ui N", "hud N" and "sounds".
std::vector<std::string> JobNames();

/// Writes root/Data (pictures, scene part files, sounds) and root/assets, using up to
/// `threads` workers. With `only`, runs just the jobs of those names (each writes the
/// same files as in a whole run). Never touches the save file. Throws on any failure,
/// and when a name in `only` is no job's.
void GenerateAll(const std::string& root, int threads, const std::vector<std::string>& only = {});

}  // namespace plink::art
