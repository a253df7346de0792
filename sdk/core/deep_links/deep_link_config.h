#pragma once

#include <string>
#include <vector>

#include "engine/content/data_asset.h"

namespace sdk {

struct DeepLinkData {
  bool enabled = false;
  std::string scheme;
  std::string authority;
  std::string route;
};
BOOST_DESCRIBE_STRUCT(DeepLinkData, (), (enabled, scheme, authority, route))

struct PlatformDeepLinkData {
  bool enabled = false;
  std::string platform;
  std::vector<DeepLinkData> deep_links;
};
BOOST_DESCRIBE_STRUCT(PlatformDeepLinkData, (), (enabled, platform, deep_links))

// Which links the app answers on which platform. Any other link is dropped, whatever the controllers offer.
class DeepLinkConfigObject : public engine::DataAsset {
 public:
  // The app's own, for whoever hands out links; the router goes by the list alone.
  std::string scheme = "enginedl";
  std::string authority = "mylink";
  std::vector<PlatformDeepLinkData> platform_deep_link_data;

  BOOST_DESCRIBE_CLASS(DeepLinkConfigObject, (engine::DataAsset), (scheme, authority, platform_deep_link_data), (), ())
};

}  // namespace sdk
