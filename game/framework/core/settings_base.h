#pragma once

#include "engine/core/type_name.h"
#include "game/framework/foundation.h"

namespace Prototypes {

// Base of the records handed to an Init or a ShowPopup. The receiver finds its own kind with ToTypeConverter and copies
// what it keeps.
struct SettingsBase {
  virtual ~SettingsBase() = default;
  BOOST_DESCRIBE_CLASS(SettingsBase, (), (), (), ())
};

// Checked conversions that say so in the log when they fail.
struct ToTypeConverter {
  // Null when the value is absent or not a T.
  template <class T, class From>
  static auto* TryConvertToType(From* _classToConvert, bool _throwError = true) {
    auto* converted = dynamic_cast<std::conditional_t<std::is_const_v<From>, const T, T>*>(_classToConvert);
    if (!converted && _throwError) {
      Log::Error(fmt::format("Can't convert class {}, to type {}",
                             _classToConvert ? FullTypeName(typeid(*_classToConvert)) : "", TypeName(typeid(T))));
    }
    return converted;
  }

  template <class T>
  static const T* TryConvertToType(const SettingsBase& _settings, bool _throwError = true) {
    return TryConvertToType<T>(&_settings, _throwError);
  }
};

}  // namespace Prototypes
