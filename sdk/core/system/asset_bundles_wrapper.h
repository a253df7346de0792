#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace sdk {

// Reads packed asset files from the content's "AssetBundles/" folder. A package is its file's bytes, and there is none
// when the file cannot be read. The forms with a callback read on a worker.
class AssetBundlesWrapper {
 public:
  using Package = std::optional<std::string>;

  // From this platform's own folder.
  static void LoadAssetBundle(const std::string& _name, engine::Callback<const Package&> _onLoaded);
  static Package LoadAssetBundleSync(const std::string& _name);

  static void GetAssetBundle(const std::string& _folder, const std::string& _name,
                             engine::Callback<const Package&> _onLoaded);
  static Package GetAssetBundleSync(const std::string& _folder, const std::string& _name);
};

}  // namespace sdk
