/*
 * Keeps one temporary folder for the process, made at the first call and removed at normal exit.
 */
#include "tests/fuzz/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so the path is taken from pattern afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& FreshScratchFolder() {
  static const ScratchFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(entry);
  return folder.path;
}
