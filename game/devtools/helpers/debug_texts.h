#pragma once

#include "game/framework/foundation.h"
#include "sdk/core/analytics/fps_tracker_controller.h"

namespace engine {
class Label;
}

// The run's three debug texts. Each hides itself on its first frame unless Config::DEBUG is on.
namespace Prototypes {

// Shows the frame rate.
class FPSLogger : public Component {
 public:
  float GetFps() const { return fps.fps; }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  Ref<Label> fpsText;
  // Readings a second.
  float fpsUpdateRate = 1;

  sdk::FrameRateWindow fps;
  BOOST_DESCRIBE_CLASS(FPSLogger, (Component), (), (), (fpsText, fpsUpdateRate))
};

}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class EnemySpawnController;
struct SpawnerSettings;

// Shows how many enemies are on the field.
class ActiveEnemiesAmount : public Component {
  void OnFirstFrame() override;
  void OnUpdate() override;

  Ref<EnemySpawnController> enemySpawnController;
  Ref<Label> activeEnemiesAmountText;
  int previousAmount = 0;
  BOOST_DESCRIBE_CLASS(ActiveEnemiesAmount, (Component), (), (), (enemySpawnController, activeEnemiesAmountText))
};

// Shows the name of the running spawn phase.
class ScenarioName : public Component {
  void OnFirstFrame() override;
  void ShowPhase(const SpawnerSettings& _phase);

  Ref<Label> scenarioNameText;
  BOOST_DESCRIBE_CLASS(ScenarioName, (Component), (), (), (scenarioNameText))
};

}  // namespace Prototypes::Duvodoved::Gameplay
