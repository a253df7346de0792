/*
 * Holds the registered classes in two indexes: one by type, which owns the entries, and one by
 * name, which points into it. Add fills both. Several classes may share a name, so a lookup by
 * name also tests whether each candidate fits.
 */
#include "engine/content/type_registry.h"

#include <fmt/format.h>

#include <typeindex>

#include "engine/core/traced_error.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// Growing this map does not move its entries, which the pointers in `byName` depend on.
std::unordered_map<std::type_index, RegisteredType> byType;
std::multimap<std::string, const RegisteredType*, std::less<>> byName;

template <class Predicate>
const RegisteredType* FindByName(std::string_view _name, Predicate _fits) {
  for (auto [each, end] = byName.equal_range(_name); each != end; ++each) {
    if (_fits(*each->second)) return each->second;
  }
  return nullptr;
}

}  // namespace

void TypeRegistry::Add(std::string _name, RegisteredType _type) {
  const std::type_info& type = *_type.info->type;
  // Registering a class again changes nothing, even under another name.
  if (byType.contains(type)) return;
  if (_name.empty()) _name = TypeName(type);
  if (_type.createComponent && FindComponent(_name)) throw TracedError("Two components are registered as " + _name);
  byName.emplace(std::move(_name), &byType.emplace(type, _type).first->second);
}

const RegisteredType& TypeRegistry::Get(const std::type_info& _type) {
  const auto found = byType.find(_type);
  if (found == byType.end()) throw TracedError(FullTypeName(_type) + " is not registered, so it cannot be copied");
  return found->second;
}

const RegisteredType* TypeRegistry::FindComponent(std::string_view _name) {
  return FindByName(_name, [](const RegisteredType& _type) { return _type.createComponent != nullptr; });
}

const TypeInfo& TypeRegistry::ChooseRecordType(const ContentNode& _map, const TypeInfo& _base) {
  const ContentNode* name = _map.Find("type");
  // When `_base` has a field called "type", the key is ordinary data and does not choose a class.
  const bool isOwnField = std::ranges::count(_base.fields, "type", &TypeInfo::Field::name) > 0;
  if (!name || isOwnField) {
    if (!_base.createRecord) _map.Fail(fmt::format("say with 'type:' which kind of {} this is", TypeName(*_base.type)));
    return _base;
  }

  // Testing against `_base` is what lets unrelated records share a name: the field's type decides
  // between them.
  const RegisteredType* type = FindByName(
      name->AsText(), [&](const RegisteredType& _type) { return _type.info->createRecord && _type.info->IsA(_base); });
  if (!type) name->Fail(fmt::format("'{}' is not a known kind of {}", name->AsText(), TypeName(*_base.type)));
  return *type->info;
}

}  // namespace engine
