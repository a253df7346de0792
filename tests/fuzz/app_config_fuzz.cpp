// The configuration that a host, the cached copy or the packaged one holds, and what the SDK makes of it at once.

#include "platform/files/folders.h"
#include "sdk/core/config/app_config.h"
#include "tests/fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  platform::Folders::SetPersistentData(FreshScratchFolder());
  if (!sdk::AppConfig::InitData(std::string(reinterpret_cast<const char*>(_data), _size))) return 0;
  sdk::AppConfig::production_app_id();
  sdk::AppConfig::account();
  return 0;
}
