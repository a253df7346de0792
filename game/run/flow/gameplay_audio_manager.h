#pragma once

#include <memory>

namespace Prototypes::Duvodoved::Gameplay {

class StageSettings;

// Posts the stage's theme-music events. Without a stage it is silent.
class GameplayAudioManager {
 public:
  explicit GameplayAudioManager(std::shared_ptr<StageSettings> _stageSettings = {})
      : stageSettings(std::move(_stageSettings)) {}

  void PlayThemeMusic() const;
  void PauseThemeMusic() const;
  void ResumeThemeMusic() const;
  void StopThemeMusic() const;

 private:
  std::shared_ptr<StageSettings> stageSettings;
};

}  // namespace Prototypes::Duvodoved::Gameplay
