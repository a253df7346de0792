#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable form of a compiler symbol; the symbol itself when it has none.
std::string Demangle(const char* _symbol);

// With namespaces, as in "engine::Transform".
std::string FullTypeName(const std::type_info& _type);

// Without namespaces or outer classes, as in "Transform".
std::string TypeName(const std::type_info& _type);

}  // namespace engine
