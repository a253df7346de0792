// The SDK's store, as it is read at start and written back.

#include <cstdlib>

#include "platform/files/files.h"
#include "sdk/core/store/saved_data_file.h"
#include "tests/fuzz/scratch_folder.h"

using sdk::SavedDataFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::filesystem::path& folder = FreshScratchFolder();
  platform::WriteFile(folder / SavedDataFile::SAVED_DATA_FILE,
                      std::string_view(reinterpret_cast<const char*>(_data), _size));
  const SavedDataFile file(folder, [](const std::string&) {});
  const SavedDataFile::Pairs read = file.Load();
  if (read.empty()) return 0;

  // Written back, every key is there again. A value that looks escaped already is written as it stands, so only the
  // second writing must keep the values too.
  file.Write(SavedDataFile::ToText(read));
  const SavedDataFile::Pairs once = file.Load();
  if (once.size() != read.size()) std::abort();
  for (const auto& [key, value] : read) {
    if (!once.contains(key)) std::abort();
  }
  file.Write(SavedDataFile::ToText(once));
  if (file.Load() != once) std::abort();
  return 0;
}
