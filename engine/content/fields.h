/*
 * Reads described fields from content and copies them into clones, with the way to do it chosen
 * per type at compile time. FieldCodec pairs a Read with a Copy; its container versions call the
 * codec of what they hold, and simple values end in ReadPlain. TypeOf builds one TypeInfo per
 * described class, whose type-erased functions lead back into FieldCodec, so nested records are
 * handled through a TypeInfo of their own. Copy passes the counterparts down so that references
 * can be turned to the clones.
 */
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/type_info.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// How each kind of described field is read from content and copied into a clone. A value type of your own joins in by
// having `static T FromContent(const ContentNode&)`; it is then copied by assignment.
namespace engine {

// A declaration is enough for the is_base_of test in DescribeType, which needs only the derived
// class to be complete.
class Component;

template <class T>
const TypeInfo& TypeOf();

template <class T>
concept ReadsItself = requires(const ContentNode& _node) {
  T::FromContent(_node);
};

// FromContent wins over a description, so a type that has both is treated as a plain value.
template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value && !ReadsItself<T>;

void ReadPlain(const ContentNode& _node, bool& _value);
void ReadPlain(const ContentNode& _node, float& _value);
void ReadPlain(const ContentNode& _node, double& _value);
void ReadPlain(const ContentNode& _node, std::string& _value);
// One number stands for all axes; a Vec3 given two keeps its z.
void ReadPlain(const ContentNode& _node, Vec2& _value);
void ReadPlain(const ContentNode& _node, Vec3& _value);
void ReadPlain(const ContentNode& _node, Color& _value);
void ReadPlain(const ContentNode& _node, Curve& _value);

// The index of the node's text among `_names`.
size_t ReadChoice(const ContentNode& _node, const std::vector<std::string_view>& _names);

template <class T>
struct FieldCodec {
  static void Read(const ContentNode& _node, T& _value, const ReadScope& _scope) {
    if constexpr (ReadsItself<T>) {
      _value = T::FromContent(_node);
    } else if constexpr (std::is_enum_v<T>) {
      // The two lists are filled side by side, so the index of a name is also the index of its
      // value.
      std::vector<std::string_view> names;
      std::vector<T> values;
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto _enumerator) {
        names.push_back(_enumerator.name);
        values.push_back(_enumerator.value);
      });
      _value = values[ReadChoice(_node, names)];
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      // AsInteger works in long long, so the top is capped there, which matters for unsigned
      // 64-bit fields. An unsigned 8-bit field takes 0 to 255, and 256 fails instead of wrapping
      // to 0.
      constexpr auto MAX = std::min<unsigned long long>(std::numeric_limits<T>::max(), ~0ull >> 1);
      _value = static_cast<T>(_node.AsInteger(std::numeric_limits<T>::min(), MAX));
    } else if constexpr (DescribedRecord<T>) {
      TypeOf<T>().ReadFields(_node, &_value, _scope);
    } else {
      ReadPlain(_node, _value);
    }
  }

  static void Copy(const T& _from, T& _to, const Counterparts& _counterparts) {
    if constexpr (DescribedRecord<T>) {
      TypeOf<T>().CopyFields(&_from, &_to, _counterparts);
    } else {
      _to = _from;
    }
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const ContentNode& _node, Ref<T>& _value, const ReadScope& _scope) {
    const ReadScope::Wanted wanted{typeid(T), [](Tracked& _each) { return dynamic_cast<T*>(&_each) != nullptr; }};
    _value = _node.IsEmpty() ? nullptr : dynamic_cast<T*>(&_scope.Resolve(_node, wanted));
  }

  static void Copy(const Ref<T>& _from, Ref<T>& _to, const Counterparts& _counterparts) {
    // A reference to an object that was cloned too is turned to the clone; any other keeps
    // pointing at the original.
    const auto copy = _counterparts.find(_from.GetHandle().GetKey());
    _to = copy == _counterparts.end() ? _from : Ref<T>(dynamic_cast<T*>(copy->second));
  }
};

// A data asset is shared among clones; any other record belongs to its holder, and each clone gets its own.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  using Record = std::remove_const_t<T>;

  static void Read(const ContentNode& _node, std::shared_ptr<T>& _value, const ReadScope& _scope) {
    _value = std::static_pointer_cast<T>(ReadRecord(_node, TypeOf<Record>(), _scope));
  }

  static void Copy(const std::shared_ptr<T>& _from, std::shared_ptr<T>& _to, const Counterparts& _counterparts) {
    // This is already the result for a data asset or a null pointer; any other record is replaced
    // by its copy below.
    _to = _from;
    if constexpr (!std::is_base_of_v<DataAsset, T>) {
      const T* record = _from.get();
      if (!record) return;
      const void* whole = record;
      // CopyRecord is told the actual type, so it needs the address of the whole object, which can
      // differ from that of its T part.
      if constexpr (std::is_polymorphic_v<T>) whole = dynamic_cast<const void*>(record);
      _to = std::static_pointer_cast<T>(CopyRecord(whole, typeid(*record), TypeOf<Record>(), _counterparts));
    }
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const ContentNode& _node, std::optional<T>& _value, const ReadScope& _scope) {
    _value.reset();
    // The value is made anew before reading, so it starts from its type's defaults and not from
    // what the optional held.
    if (!_node.IsEmpty()) FieldCodec<T>::Read(_node, _value.emplace(), _scope);
  }

  static void Copy(const std::optional<T>& _from, std::optional<T>& _to, const Counterparts& _counterparts) {
    _to.reset();
    if (_from) FieldCodec<T>::Copy(*_from, _to.emplace(), _counterparts);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const ContentNode& _node, std::vector<T>& _value, const ReadScope& _scope) {
    // A list replaces what the field held, defaults included; nothing is appended.
    _value.clear();
    for (const ContentNode& item : _node.AsList()) FieldCodec<T>::Read(item, _value.emplace_back(), _scope);
  }

  static void Copy(const std::vector<T>& _from, std::vector<T>& _to, const Counterparts& _counterparts) {
    _to.clear();
    _to.reserve(_from.size());
    for (const T& item : _from) FieldCodec<T>::Copy(item, _to.emplace_back(), _counterparts);
  }
};

template <class T, size_t SIZE>
struct FieldCodec<std::array<T, SIZE>> {
  static void Read(const ContentNode& _node, std::array<T, SIZE>& _value, const ReadScope& _scope) {
    if (_node.AsList().size() != SIZE) _node.Fail("expected a list of " + std::to_string(SIZE));
    for (size_t i = 0; i < SIZE; ++i) FieldCodec<T>::Read(_node.AsList()[i], _value[i], _scope);
  }

  static void Copy(const std::array<T, SIZE>& _from, std::array<T, SIZE>& _to, const Counterparts& _counterparts) {
    for (size_t i = 0; i < SIZE; ++i) FieldCodec<T>::Copy(_from[i], _to[i], _counterparts);
  }
};

template <class Key, class T, class Order>
struct FieldCodec<std::map<Key, T, Order>> {
  using Map = std::map<Key, T, Order>;

  static void Read(const ContentNode& _node, Map& _value, const ReadScope& _scope) {
    _value.clear();
    for (const ContentNode& entry : _node.AsMap()) {
      Key key{};
      // Keys go through a codec as well, so an enum or a number can be a key and is checked like a
      // value.
      FieldCodec<Key>::Read(entry.KeyAsValue(), key, _scope);
      FieldCodec<T>::Read(entry, _value[key], _scope);
    }
  }

  static void Copy(const Map& _from, Map& _to, const Counterparts& _counterparts) {
    _to.clear();
    for (const auto& [key, value] : _from) FieldCodec<T>::Copy(value, _to[key], _counterparts);
  }
};

namespace detail {

// Gives the codecs one signature, so a TypeInfo can hold them for fields of different types. The
// pointer must lead to a T exactly, since the cast from void checks nothing.
template <class T>
void ReadErased(const ContentNode& _node, void* _value, const ReadScope& _scope) {
  FieldCodec<T>::Read(_node, *static_cast<T*>(_value), _scope);
}

template <class T>
void CopyErased(const void* _from, void* _to, const Counterparts& _counterparts) {
  FieldCodec<T>::Copy(*static_cast<const T*>(_from), *static_cast<T*>(_to), _counterparts);
}

template <class T, class Member>
TypeInfo::Field DescribeField() {
  using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
  // The member pointer is part of the type Member, so the lambda captures nothing.
  return {Member::name, [](void* _record) -> void* { return &(static_cast<T*>(_record)->*Member::pointer); },
          ReadErased<Value>, CopyErased<Value>};
}

// An interface may be listed as a base without being described itself.
template <class T, class Base>
void AddBase(TypeInfo& _info) {
  if constexpr (boost::describe::has_describe_members<Base>::value) {
    // The cast goes through T because a second base may lie at another address, which a void
    // pointer can't tell.
    _info.bases.push_back(
        {&TypeOf<Base>(), [](void* _record) -> void* { return static_cast<Base*>(static_cast<T*>(_record)); }});
  }
}

template <class T, template <class...> class List, class... Bases, template <class...> class Members, class... Fields>
TypeInfo DescribeType(List<Bases...>, Members<Fields...>) {
  // Holds only the fields that T itself declares, as describe_members leaves out inherited ones
  // unless asked; those are described by the bases.
  TypeInfo info{&typeid(T), {}, {DescribeField<T, Fields>()...}};
  (AddBase<T, typename Bases::type>(info), ...);
  // Components, abstract classes and types without a default constructor get no createRecord. For
  // the others, the shared_ptr to void still destroys a T, because make_shared fixed that when it
  // made the record.
  if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Component, T>) {
    info.createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  using namespace boost::describe;
  static_assert(has_describe_members<T>::value, "The class needs a BOOST_DESCRIBE_CLASS of its own");
  // Built on the first call and kept until the program ends, so its address can be stored, as
  // AddBase does. Building it only names the codecs of the fields and runs none, so a record that
  // holds a list of its own type causes no endless recursion.
  static const TypeInfo info =
      detail::DescribeType<T>(describe_bases<T, mod_any_access>(), describe_members<T, mod_any_access>());
  return info;
}

// Reads a value that stands alone, as in a FromContent function or a settings file. Fields that the node leaves out
// keep what they hold.
template <class T>
void ReadValue(const ContentNode& _node, T& _value) {
  FieldCodec<T>::Read(_node, _value, ReadScope());
}

}  // namespace engine
