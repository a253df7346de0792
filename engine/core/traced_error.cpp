#include "engine/core/traced_error.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>

#include "engine/core/type_name.h"

namespace engine {

TracedError::TracedError(const std::string& _message) : std::logic_error(_message) {
  std::array<void*, 12> frames{};
  const int count = backtrace(frames.data(), frames.size());
  for (int i = 1; i < count; ++i) {
    // A call that never returns may be its function's last instruction, so the return address lies just past it.
    const char* call = static_cast<const char*>(frames[i]) - 1;
    Dl_info symbol{};
    if (dladdr(call, &symbol) && symbol.dli_sname) trace += Demangle(symbol.dli_sname) + '\n';
  }
}

}  // namespace engine
