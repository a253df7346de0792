#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace engine {

struct RegisteredType {
  const TypeInfo* info;
  // Null for a record.
  std::unique_ptr<Component> (*createComponent)() = nullptr;
};

// The classes that content can name: components, data assets, and records chosen by `type:`.
class TypeRegistry {
 public:
  // An empty name stands for the class's own. Records may share a name as long as no field could take both.
  static void Add(std::string _name, RegisteredType _type);

  // Throws for a class that was not registered.
  static const RegisteredType& Get(const std::type_info& _type);

  // Null when no component has that name.
  static const RegisteredType* FindComponent(std::string_view _name);

  // The class that `_map` names with `type:`, or else `_base` itself.
  static const TypeInfo& ChooseRecordType(const ContentNode& _map, const TypeInfo& _base);
};

// Makes a class known to content under another name than its own.
template <class T>
void RegisterTypeAs(std::string _name) {
  static_assert(std::is_default_constructible_v<T>, "Only concrete classes with a default constructor are registered");
  RegisteredType type{&TypeOf<T>()};
  if constexpr (std::is_base_of_v<Component, T>) {
    type.createComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  TypeRegistry::Add(std::move(_name), type);
}

// Makes classes known to content under their own names. Every type that their fields point at must be complete here.
template <class... Types>
void RegisterTypes() {
  (RegisterTypeAs<Types>(""), ...);
}

}  // namespace engine
