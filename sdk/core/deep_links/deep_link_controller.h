#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/callback.h"
#include "platform/text/enum_names.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace sdk {

// The links that a controller serves: scheme://authority/...
struct DLControllerAttribute {
  std::string scheme = "enginedl";
  std::string authority;

  auto operator<=>(const DLControllerAttribute&) const = default;
};

// One route of a controller and the method that answers it. The names say which query parameter fills each of the
// method's own: `DLRoute("gift", this, &Shop::OpenGift, {"count", "kinds"})`. A parameter may be a text, a number, a
// flag, a described enumeration, or a vector of these with ";" between its elements.
class DLRoute {
 public:
  // Decoded values by name.
  using Query = std::map<std::string, std::string>;

  template <class Controller, class... Parameters>
  DLRoute(std::string _route, Controller* _controller, void (Controller::*_method)(Parameters...),
          std::array<std::string, sizeof...(Parameters)> _names = {})
      : route(std::move(_route)), method(_controller, [=](const Query& _query) {
          const auto call = [&](const auto&... _name) {
            (_controller->*_method)(Argument<std::remove_cvref_t<Parameters>>(_query, _name)...);
          };
          std::apply(call, _names);
        }) {}

  std::string route;
  engine::Callback<const Query&> method;

 private:
  // A value that is missing, or cannot be converted, leaves the default.
  template <class T>
  static T Argument(const Query& _query, const std::string& _name) {
    const auto found = _query.find(_name);
    if (found == _query.end()) return T();
    const std::optional<T> value = Convert<T>(found->second);
    if (!value) LogConversionError(_name, typeid(T), found->second);
    return value.value_or(T());
  }

  template <class T>
  static std::optional<T> Convert(const std::string& _text) {
    if constexpr (std::is_same_v<T, std::string>) {
      return _text;
    } else if constexpr (std::is_same_v<T, bool>) {
      return platform::ParseBool(_text);
    } else if constexpr (std::is_enum_v<T>) {
      const auto number = Convert<std::underlying_type_t<T>>(_text);
      return number ? static_cast<T>(*number) : platform::ParseEnum<T>(_text);
    } else if constexpr (std::is_integral_v<T>) {
      const std::optional<int64_t> number = platform::ParseInt64(_text);
      return number && std::in_range<T>(*number) ? std::optional<T>(*number) : std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
      return platform::ParseDouble(_text);
    } else {
      T elements;
      for (const std::string& piece : platform::Split(_text, ";")) {
        const auto element = Convert<typename T::value_type>(piece);
        if (!element) return std::nullopt;
        elements.push_back(*element);
      }
      return elements;
    }
  }

  static void LogConversionError(const std::string& _name, const std::type_info& _type, const std::string& _text);
};

// What a component, or any other tracked object, implements in order to receive deep links.
class IDeepLinkController {
 public:
  virtual ~IDeepLinkController() = default;
  virtual DLControllerAttribute GetDLControllerAttribute() const = 0;
  // Of two routes with one name, the first is used.
  virtual std::vector<DLRoute> GetDLRoutes() = 0;
};

}  // namespace sdk
