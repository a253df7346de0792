#pragma once

#include <optional>
#include <string>

#include "game/framework/foundation.h"
#include "platform/time/date_time.h"

namespace engine {
class Label;
}

namespace Prototypes {

// Counts down to the trusted date's next midnight, after the authored text of the label on its object, if there is one.
// Without a trusted date it stays idle. A midnight that passes while it is disabled is not announced.
class NextDayTimer : public Component {
 public:
  // In seconds.
  static std::optional<double> TryGetTimeUntilNextDay();

  void OnNextDayDetected() { NextDayDetected.Raise(); }

  Event<> NextDayDetected;

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnUpdate() override;

  // Kept as a date rather than counted down, so that listeners are sure to see the new day on the trusted clock.
  std::optional<platform::DateTime> nextMidnight;
  Ref<Label> timerTextComponent;
  std::string originalTextComponentText;
  BOOST_DESCRIBE_CLASS(NextDayTimer, (Component), (), (), ())
};

}  // namespace Prototypes
