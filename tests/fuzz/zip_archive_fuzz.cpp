// An archive that a snapshot host sent, unpacked into the staging folder: whatever it holds, nothing lands outside.

#include <cstdlib>
#include <sstream>

#include "sdk/devtools/zip/zip_utils.h"
#include "tests/fuzz/scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const fs::path& folder = FreshScratchFolder();
  const fs::path destination = folder / "staging" / "snapshot";
  std::istringstream stream(std::string(reinterpret_cast<const char*>(_data), _size));
  sdk::ZipUtils::Extract(stream, destination);

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path() == folder / "staging") continue;
    if (!entry.path().native().starts_with(destination.native())) std::abort();
    if (entry.is_symlink()) std::abort();
  }
  return 0;
}
