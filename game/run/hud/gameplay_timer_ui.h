#pragma once

#include <string>

#include "game/framework/foundation.h"
#include "game/framework/time/ticked_timers.h"

namespace engine {
class Label;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// The clock at the top of the screen. It keeps its last text while its timer is not working.
class GameplayTimerUI : public Component {
 public:
  void SetTimer(Ref<IPausableTimer> _timer) { timer = _timer; }
  void ForceSetTime(float _seconds);
  // Minutes and seconds; the hours are dropped.
  static std::string FormatTime(float _seconds);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Label> m_text;
  Ref<IPausableTimer> timer;
  BOOST_DESCRIBE_CLASS(GameplayTimerUI, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
