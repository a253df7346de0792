#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/core/analytics/fps_tracker_controller.h"

namespace engine {
class Label;
}

namespace sdk {

// Measures the frame rate at one place in the game and reports it, once in the life of an install. While the developer
// console is open, the result is shown on the screen instead.
class SceneFPSTracker : public engine::Component {
 public:
  // Seconds.
  static constexpr float DEFAULT_DELAY = 5;
  static constexpr float DEFAULT_MEASURE_DURATION = 10;
  static constexpr float DEFAULT_TEXT_SHOW_DURATION = 10;
  static constexpr char DEFAULT_CATEGORY[] = "FPS";

  static engine::Ref<SceneFPSTracker> Instance() { return instance; }

  void StartMeasuring(float _delay = DEFAULT_DELAY) { StartRoutine(BeginAfter(_delay)); }
  void StartMeasuring(float _delay, std::string _location);
  void StopMeasuring(bool _shouldTrack);

  // The name "default" stands for the running scene's.
  std::string GetTrackingLocation() const;
  std::string GetFormattedSaveKey() const { return "tracked FPS_" + GetTrackingLocation(); }
  bool IsAlreadyTracked() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

  engine::Routine BeginAfter(float _delay);
  void TryTrackEvent();
  engine::Routine ShowText(std::string _text);

  static inline engine::Ref<SceneFPSTracker> instance;
  bool autoStart = true;
  std::string locationName = "default";

  FrameCount measured;
  bool measuringInProgress = false;
  engine::Ref<engine::Label> debugText;
  BOOST_DESCRIBE_CLASS(SceneFPSTracker, (engine::Component), (), (), (autoStart, locationName))
};

}  // namespace sdk
