/*
 * Decides which controller method answers a link. On creation the manager gathers the links
 * enabled for the current platform, registers the scene's controllers, subscribes to later links
 * and then handles the launch link. Each link must pass two independent checks, the enabled list
 * and the routes registered for its scheme and authority, before its parameters are decoded and
 * one route is called.
 */
#include "sdk/core/deep_links/deep_linking_manager.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/application.h"
#include "engine/core/type_name.h"
#include "platform/text/percent_encoding.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/system/system_utils.h"

namespace sdk {
namespace {

void Log(std::string _message) { SDKDebug::Log(SDKDebug::ServiceName::DeepLinking, std::move(_message)); }

std::string_view WithoutOuterSlashes(std::string_view _route) {
  // For a route that is empty or all slashes the search returns npos, which min cuts to the whole
  // length. On the next line npos + 1 wraps to 0, so the result is empty. "/shop/gift/" becomes
  // "shop/gift".
  _route.remove_prefix(std::min(_route.find_first_not_of('/'), _route.size()));
  return _route.substr(0, _route.find_last_not_of('/') + 1);
}

bool IsRouteOf(const platform::Uri& _uri, std::string_view _route) {
  return WithoutOuterSlashes(_route) == WithoutOuterSlashes(_uri.path);
}

bool IsParameterName(std::string_view _name) {
  const auto isAllowed = [](unsigned char _symbol) {
    return std::isalnum(_symbol) || _symbol == '_' || _symbol == '.';
  };
  return !_name.empty() && _name.front() != '.' && std::ranges::all_of(_name, isAllowed);
}

}  // namespace

std::map<std::string, std::string> UriExtensions::ParseQueryString(const platform::Uri& _uri) {
  // Turning "?" into "&" leaves a single separator. "/gift" with "?count=2&count=5" splits into
  // "/gift", "count=2" and "count=5"; the loop skips the first piece, which is the path, and count
  // ends up as "2".
  const std::vector<std::string> pairs = platform::Split(platform::ReplaceAll(_uri.path + _uri.query, "?", "&"), "&");
  std::map<std::string, std::string> values;
  for (const std::string& pair : std::span(pairs).subspan(1)) {
    const std::string name = pair.substr(0, pair.find('='));
    // The size test rejects both "count" and "count=". Only the first "=" separates, so "a=b=c"
    // gives a the value "b=c".
    if (IsParameterName(name) && pair.size() > name.size() + 1) values.try_emplace(name, pair.substr(name.size() + 1));
  }
  return values;
}

void DeepLinkingManager::OnCreate() {
  // A second manager destroys itself before it subscribes, so that no link is handled twice.
  if (instance) return GetObject().Destroy();
  instance = this;
  GetObject().KeepAcrossScenes();
  SDKDebug::InitDebugService(SDKDebug::ServiceName::DeepLinking);
  CollectEnabledLinks();
  for (const engine::Ref<engine::Component>& controller : controllers) RegisterController(controller);
  engine::Application::OnLinkOpened.Add(this, &DeepLinkingManager::OnDeepLinkActivated);
  // Must come last: links are not queued, so the launch link finds only what has been collected
  // and registered by now.
  OnDeepLinkActivated(engine::Application::GetLink());
}

void DeepLinkingManager::CollectEnabledLinks() {
  if (!deep_link_config) return;
  const std::string current_platform = PlatformUtils::GetCurrentPlatformName("unknown");
  for (const PlatformDeepLinkData& links : deep_link_config->platform_deep_link_data) {
    if (!links.enabled || links.platform != current_platform) continue;
    std::ranges::copy_if(links.deep_links, std::back_inserter(enabled_deep_links), &DeepLinkData::enabled);
  }
}

void DeepLinkingManager::RegisterController(engine::Ref<engine::Tracked> _controller) {
  if (!_controller) return Log("[DeepLinking] Error! Cannot register a null controller");
  engine::Tracked& tracked = *_controller;
  const std::string type = engine::TypeName(typeid(tracked));
  // The set stops a repeated registration from appending the same routes again.
  if (!deep_link_controller_instances.insert(_controller).second) {
    return Log(fmt::format("[DeepLinking] Warning! Deep link controller of type '{0}' already registered", type));
  }
  auto* controller = dynamic_cast<IDeepLinkController*>(&tracked);
  if (!controller) {
    return Log(fmt::format("[DeepLinking] Error! Cannot register controller. Class '{0}' is missing {1}", type,
                           "DLControllerAttribute"));
  }
  // Controllers with equal scheme and authority share one list, and the one registered earlier is
  // tried first. Routes are copied once, so later changes to a controller's routes go unnoticed.
  std::ranges::copy(controller->GetDLRoutes(),
                    std::back_inserter(controller_routes[controller->GetDLControllerAttribute()]));
}

void DeepLinkingManager::OnDeepLinkActivated(const std::string& _url) {
  const std::optional<platform::Uri> uri = platform::Uri::TryParse(_url);
  if (!uri) return;
  const bool isEnabled = std::ranges::any_of(enabled_deep_links, [&](const DeepLinkData& _link) {
    return _link.scheme == uri->scheme && _link.authority == uri->authority && IsRouteOf(*uri, _link.route);
  });
  const auto routes = controller_routes.find({uri->scheme, uri->authority});
  if (!isEnabled || routes == controller_routes.end()) return;

  DLRoute::Query query = UriExtensions::ParseQueryString(*uri);
  // Decoding has to follow the splitting: "a%26b" becomes "a&b" here, whereas decoded earlier it
  // would have been cut in two.
  for (auto& [name, value] : query) value = platform::PercentDecode(value);
  for (const DLRoute& route : routes->second) {
    if (route.method && IsRouteOf(*uri, route.route)) return route.method(query);
  }
}

}  // namespace sdk
