#include "engine/core/ref.h"

#include <fmt/format.h>

#include "engine/core/traced_error.h"
#include "engine/core/type_name.h"

namespace engine {

void ThrowDeadRef(const std::type_info& _pointerType, bool _wasSet) {
  std::string type = FullTypeName(_pointerType);
  type.pop_back();  // The "*"; the pointed-to type itself may be incomplete where the Ref is used.
  throw TracedError(fmt::format("Used a reference to {} that {}", type, _wasSet ? "was destroyed" : "is not set"));
}

}  // namespace engine
