/*
 * Finds a package by folder and name among the content files and reads it whole, either on the
 * calling thread or on a worker. The short forms only fill in the platform's folder and pass the
 * call on.
 */
#include "sdk/core/system/asset_bundles_wrapper.h"

#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "platform/tasks/workers.h"
#include "sdk/core/runtime/waits.h"

namespace sdk {
namespace {

constexpr char PLATFORM_FOLDER[] = "CustomPlatform";

// A name that is not found becomes an empty path rather than an error, which leaves it to the read
// to return nothing.
std::filesystem::path Locate(const std::string& _folder, const std::string& _name) {
  return engine::ContentFiles::Find("AssetBundles/" + _folder + "/" + _name).value_or("");
}

}  // namespace

void AssetBundlesWrapper::LoadAssetBundle(const std::string& _name, engine::Callback<const Package&> _onLoaded) {
  GetAssetBundle(PLATFORM_FOLDER, _name, std::move(_onLoaded));
}

AssetBundlesWrapper::Package AssetBundlesWrapper::LoadAssetBundleSync(const std::string& _name) {
  return GetAssetBundleSync(PLATFORM_FOLDER, _name);
}

void AssetBundlesWrapper::GetAssetBundle(const std::string& _folder, const std::string& _name,
                                         engine::Callback<const Package&> _onLoaded) {
  // Shared by the worker, which fills it, and the callback, which reads it once the task is done.
  // It outlives this call, and that order makes a lock unnecessary.
  const auto package = std::make_shared<Package>();
  const platform::Task reading =
      platform::Workers::Run([package, file = Locate(_folder, _name)] { *package = platform::TryReadFile(file); });
  WhenDone(reading, [package, _onLoaded] { _onLoaded(*package); });
}

AssetBundlesWrapper::Package AssetBundlesWrapper::GetAssetBundleSync(const std::string& _folder,
                                                                     const std::string& _name) {
  return platform::TryReadFile(Locate(_folder, _name));
}

}  // namespace sdk
