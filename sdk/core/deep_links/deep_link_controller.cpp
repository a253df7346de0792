/*
 * Reports a link parameter whose text does not fit its type. It only logs: DLRoute::Argument then
 * passes the type's default, and the route's method still runs.
 */
#include "sdk/core/deep_links/deep_link_controller.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "sdk/core/runtime/sdk_debug.h"

namespace sdk {

void DLRoute::LogConversionError(const std::string& _name, const std::type_info& _type, const std::string& _text) {
  SDKDebug::Log(
      SDKDebug::ServiceName::DeepLinking,
      fmt::format("[DeepLinking] Error! Provided parameter {0} cannot be converted to {1}. \nFull message: {2}", _name,
                  engine::FullTypeName(_type), "'" + _text + "' is not a value of that type."));
}

}  // namespace sdk
