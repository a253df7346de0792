#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/core/event.h"

namespace sdk {

// The names are part of saved keys.
enum class IndicatorType { Music, Sounds, Vibration, Notifications };
BOOST_DESCRIBE_ENUM(IndicatorType, Music, Sounds, Vibration, Notifications)

// One on/off setting of the app, kept in the SDK's store along with whether it is available at all. It reads the store
// once, and writes to it and raises an event only on a change.
class IndicatorController {
 public:
  enum IndicatorSaveFlags { enabled = 1, value = 2 };
  static constexpr int DEFAULT_STATE = enabled | value;
  static constexpr char INDICATOR_SAVE_PREFIX[] = "QuorIndicator_";

  explicit IndicatorController(IndicatorType _type, int _default_state = DEFAULT_STATE);

  bool IsEnabled() const { return state & enabled; }
  void SetEnabled(bool _enabled);
  bool GetValue() const { return state & value; }
  void SetValue(bool _value);

  engine::Event<bool> OnValueChanged;
  engine::Event<bool> OnEnabledChanged;

 private:
  // Whether the bit changed.
  bool SetFlag(IndicatorSaveFlags _flag, bool _on);

  std::string saved_data_key;
  int state;
};

// Holds the four indicators, from the first time that one is asked for.
class IndicatorManager {
 public:
  // Throws std::out_of_range for a value that names no indicator.
  static IndicatorController& GetController(IndicatorType _type);
};

}  // namespace sdk
