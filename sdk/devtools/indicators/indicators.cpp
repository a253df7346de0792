/*
 * Keeps each indicator's two flags as bits of one saved integer. Both setters go through SetFlag,
 * which saves a change before the setter raises its event, so listeners already find the new
 * state.
 */
#include "sdk/devtools/indicators/indicators.h"

#include <map>
#include <stdexcept>

#include "platform/text/enum_names.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {

// The key is declared before the state, so it is ready when the state is read with it.
IndicatorController::IndicatorController(IndicatorType _type, int _default_state)
    : saved_data_key(INDICATOR_SAVE_PREFIX + platform::EnumName(_type)),
      state(SavedData::GetInt(saved_data_key, _default_state)) {}

void IndicatorController::SetEnabled(bool _enabled) {
  if (SetFlag(enabled, _enabled)) OnEnabledChanged.Raise(_enabled);
}

void IndicatorController::SetValue(bool _value) {
  if (SetFlag(value, _value)) OnValueChanged.Raise(_value);
}

bool IndicatorController::SetFlag(IndicatorSaveFlags _flag, bool _on) {
  if (static_cast<bool>(state & _flag) == _on) return false;
  // The bit is known to differ here, so flipping it sets it: 3 with value turned off becomes 1.
  state ^= _flag;
  SavedData::SetInt(saved_data_key, state);
  return true;
}

IndicatorController& IndicatorManager::GetController(IndicatorType _type) {
  using enum IndicatorType;
  static std::map<IndicatorType, IndicatorController> indicators{
      {Music, IndicatorController(Music)},
      {Sounds, IndicatorController(Sounds)},
      {Vibration, IndicatorController(Vibration, IndicatorController::value)},
      {Notifications, IndicatorController(Notifications)}};
  const auto found = indicators.find(_type);
  if (found == indicators.end()) throw std::out_of_range("Indicator not added to list");
  return found->second;
}

}  // namespace sdk
