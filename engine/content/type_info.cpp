/*
 * Reads, copies and converts objects through type-erased field tables. Each step from a class to
 * its base goes through the base's address function, so a `void*` has to point at exactly the part
 * that the TypeInfo in hand describes. ReadRecord and CopyRecord build on this: they choose the
 * concrete type, create it, fill it and hand out its base part.
 */
#include "engine/content/type_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// A class's own fields come before those of its bases, so a field hides an inherited one of the
// same name.
bool TryReadField(const TypeInfo& _type, const ContentNode& _entry, void* _record, const ReadScope& _scope) {
  for (const TypeInfo::Field& field : _type.fields) {
    if (field.name != _entry.GetKey()) continue;
    field.read(_entry, field.address(_record), _scope);
    return true;
  }
  return std::ranges::any_of(_type.bases, [&](const TypeInfo::Base& _base) {
    return TryReadField(*_base.info, _entry, _base.address(_record), _scope);
  });
}

void ListFields(const TypeInfo& _type, std::vector<std::string_view>& _names) {
  for (const TypeInfo::Field& field : _type.fields) _names.push_back(field.name);
  for (const TypeInfo::Base& base : _type.bases) ListFields(*base.info, _names);
}

}  // namespace

void TypeInfo::ReadFields(const ContentNode& _map, void* _record, const ReadScope& _scope,
                          std::string_view _skippedKey) const {
  for (const ContentNode& entry : _map.AsMap()) {
    // The fields are tried first, so a class with a field called "type" still receives it; the
    // skipped key is only excused when no field took it.
    if (TryReadField(*this, entry, _record, _scope) || entry.GetKey() == _skippedKey) continue;
    std::vector<std::string_view> names;
    ListFields(*this, names);
    entry.Fail(
        fmt::format("{} has no field '{}' (it has: {})", TypeName(*type), entry.GetKey(), fmt::join(names, ", ")));
  }
}

void TypeInfo::CopyFields(const void* _from, void* _to, const Counterparts& _counterparts) const {
  void* from = const_cast<void*>(_from);  // One address function serves both sides.
  for (const Base& base : bases) base.info->CopyFields(base.address(from), base.address(_to), _counterparts);
  for (const Field& field : fields) field.copy(field.address(from), field.address(_to), _counterparts);
}

// Types are compared by address, so this relies on one TypeInfo per class.
bool TypeInfo::IsA(const TypeInfo& _base) const {
  return this == &_base || std::ranges::any_of(bases, [&](const Base& _each) { return _each.info->IsA(_base); });
}

void* TypeInfo::Upcast(void* _record, const TypeInfo& _base) const {
  if (this == &_base) return _record;
  for (const Base& base : bases) {
    // Null only means that this branch lacks `_base`; the next one may still have it.
    if (void* part = base.info->Upcast(base.address(_record), _base)) return part;
  }
  return nullptr;
}

std::shared_ptr<void> ReadRecord(const ContentNode& _node, const TypeInfo& _base, const ReadScope& _scope) {
  if (_node.IsEmpty()) return nullptr;
  // A plain text names a data asset; a map is a record written in place.
  if (_node.GetKind() == ContentNode::Kind::Scalar) return Content::LoadData(_node.AsText(), _base, _node);

  const TypeInfo& type = TypeRegistry::ChooseRecordType(_node, _base);
  const std::shared_ptr<void> record = type.createRecord();
  type.ReadFields(_node, record.get(), _scope, "type");
  // Shares ownership of the whole record but points at its `_base` part, whose address may differ.
  return {record, type.Upcast(record.get(), _base)};
}

std::shared_ptr<void> CopyRecord(const void* _whole, const std::type_info& _type, const TypeInfo& _base,
                                 const Counterparts& _counterparts) {
  // `_whole` must be the start of an object of exactly `_type`. Only a type other than `_base` has
  // to be registered.
  const TypeInfo& type = _type == *_base.type ? _base : *TypeRegistry::Get(_type).info;
  const std::shared_ptr<void> copy = type.createRecord();
  type.CopyFields(_whole, copy.get(), _counterparts);
  return {copy, type.Upcast(copy.get(), _base)};
}

}  // namespace engine
