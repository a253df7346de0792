#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "sdk/core/runtime/package_version.h"

namespace sdk {

// How the SDK's modules bring their pages and version lists into the developer console. The console fills these in
// when it is created and owns them, so without one they test false and do nothing.
struct ConsolePort {
  static constexpr char PAGE_FOLDER[] = "templates/console/";

  // Null when the content has no such page.
  static engine::Ref<engine::Object> TryLoadPage(const std::string& _name);

  // With the tab's name and the template of its page.
  static inline engine::Callback<const std::string&, engine::Ref<engine::Object>> AddTab;
  static inline engine::Callback<const std::string&> RemoveTab;
  static inline engine::Callback<const std::vector<PackageVersion>&> AddSDKVersion;
};

}  // namespace sdk
