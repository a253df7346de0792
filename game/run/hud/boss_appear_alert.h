#pragma once

#include <optional>

#include "game/framework/time/on_complete_timer.h"
#include "game/framework/time/ticked_timers.h"
#include "game/framework/ui/popups/popup_animation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Warns that a boss is about to come: once for each run of the countdown, and gone two seconds before it ends.
class BossAppearAlert : public Component {
 public:
  void SetNextBossAppearsTimer(Ref<IPausableTimer> _timer) { untilNextBossTimer = _timer; }

 private:
  void OnUpdate() override;
  void ShowAlert();
  void HideAlert();

  float alertTime = 0;
  Ref<Object> graphics;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  TimerHandle alertTimer;
  Ref<IPausableTimer> untilNextBossTimer;
  std::optional<Duration> lastBossDetectedTime;  // What the countdown read at the alert; none until then.
  BOOST_DESCRIBE_CLASS(BossAppearAlert, (Component), (), (), (alertTime, graphics, showHideAnimation))
};

}  // namespace Prototypes::Duvodoved::Gameplay
