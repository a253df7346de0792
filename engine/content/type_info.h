#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/core/tracked.h"

namespace engine {

// Where the references in the fields being read are looked up. This base knows only templates, which is all that a
// data asset can refer to.
class ReadScope {
 public:
  // Which of an object and its components a reference wants.
  struct Wanted {
    const std::type_info& type;
    bool (*matches)(Tracked&);
  };

  virtual ~ReadScope() = default;
  virtual Tracked& Resolve(const ContentNode& _reference, const Wanted& _wanted) const;
};

// From the handle key of each original to its copy, while an object is being cloned.
using Counterparts = std::unordered_map<std::uint64_t, Tracked*>;

// A described class with its types erased, so that the code which walks field lists is compiled once.
struct TypeInfo {
  struct Field {
    std::string_view name;
    void* (*address)(void*);
    void (*read)(const ContentNode&, void*, const ReadScope&);
    void (*copy)(const void*, void*, const Counterparts&);
  };

  struct Base {
    const TypeInfo* info;
    void* (*address)(void*);
  };

  // `_skippedKey` is a key of the map that is no field, such as "type".
  void ReadFields(const ContentNode& _map, void* _record, const ReadScope& _scope,
                  std::string_view _skippedKey = {}) const;
  void CopyFields(const void* _from, void* _to, const Counterparts& _counterparts) const;

  bool IsA(const TypeInfo& _base) const;
  // The record's `_base` part; null when it has none.
  void* Upcast(void* _record, const TypeInfo& _base) const;

  const std::type_info* type;
  std::vector<Base> bases;
  std::vector<Field> fields;
  // Null for an abstract class and for a component.
  std::shared_ptr<void> (*createRecord)() = nullptr;
};

// The records behind shared_ptr fields. Each returns the address of the `_base` part.
std::shared_ptr<void> ReadRecord(const ContentNode& _node, const TypeInfo& _base, const ReadScope& _scope);
std::shared_ptr<void> CopyRecord(const void* _whole, const std::type_info& _type, const TypeInfo& _base,
                                 const Counterparts& _counterparts);

}  // namespace engine
