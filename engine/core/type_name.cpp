/*
 * Turns compiler symbols into readable names and cuts the scopes off them.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* _symbol) {
  // The demangler allocates its result with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(_symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : _symbol;
}

std::string FullTypeName(const std::type_info& _type) { return Demangle(_type.name()); }

std::string TypeName(const std::type_info& _type) {
  const std::string name = FullTypeName(_type);
  // Searching back from the first '<' spares scopes inside template arguments: a::B<c::D> gives
  // B<c::D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
