#pragma once

#include "game/run/tutorials/action_detectors.h"

namespace Prototypes::Duvodoved::Gameplay {
class Player;
}  // namespace Prototypes::Duvodoved::Gameplay

namespace Prototypes::Duvodoved {

// Notices a hero who has stood still for a while, and who then walks again.
class PlayerNoMovementDetector : public TimerActionDetector {
 public:
  struct NoMovementDetectorSettings : TimerSettings {
    Ref<Gameplay::Player> Player;
  };

  void Init(const SettingsBase& _settingsBase) override;
  std::string GetDebugIdentifier() const override { return "Player no movement detector"; }

 private:
  bool IsOppositeActionDetected() override;

  Ref<Gameplay::Player> player;
};

// Adds up the time for which the hero walks outside pauses, and says once when that is enough.
class PlayerRequiredMovementTimeDetector : public UpdatableClassBase {
 public:
  struct Settings : SettingsBase {
    Ref<Gameplay::Player> Player;
    float RequiredMovementTime = 0;  // Seconds; even 0 takes a step.
    Callback<> OnRequiredTimeDetected;
  };

  void Init(const SettingsBase& _settingsBase) override;
  void Update() override;
  std::string GetDebugIdentifier() const override { return "Player required movement time detector"; }

 private:
  Settings settings;
  Duration movementTime;
};

}  // namespace Prototypes::Duvodoved
