#pragma once

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/scene/component.h"
#include "platform/text/uri.h"
#include "sdk/core/deep_links/deep_link_config.h"
#include "sdk/core/deep_links/deep_link_controller.h"

namespace sdk {

// Reads a link's parameters as the router hands them to its controllers.
struct UriExtensions {
  // The name=value pairs of the path and query, still encoded. Pairs without a value are left out, and of two with one
  // name the first wins.
  static std::map<std::string, std::string> ParseQueryString(const platform::Uri& _uri);
};

// Routes the link that launched the app, and any that reach it later, to the game's controllers. A link that is
// malformed, not enabled or without a route is dropped in silence.
class DeepLinkingManager : public engine::Component {
 public:
  static engine::Ref<DeepLinkingManager> Instance() { return instance; }

  // The launch link is handled when the router wakes, so only the controllers listed in the scene see it.
  void RegisterController(engine::Ref<engine::Tracked> _controller);

 private:
  void OnCreate() override;
  void OnDeepLinkActivated(const std::string& _url);
  void CollectEnabledLinks();

  static inline engine::Ref<DeepLinkingManager> instance;
  std::shared_ptr<DeepLinkConfigObject> deep_link_config;
  std::vector<engine::Ref<engine::Component>> controllers;

  std::vector<DeepLinkData> enabled_deep_links;
  std::unordered_set<engine::Ref<engine::Tracked>> deep_link_controller_instances;
  std::map<DLControllerAttribute, std::vector<DLRoute>> controller_routes;
  BOOST_DESCRIBE_CLASS(DeepLinkingManager, (engine::Component), (), (), (deep_link_config, controllers))
};

}  // namespace sdk
