#pragma once

#include <string>

#include "engine/audio/audio_names.h"
#include "game/framework/core/settings_base.h"
#include "game/framework/foundation.h"
#include "game/framework/time/ticked_timers.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Prototypes::MainMenu {
class RewardsPopup;
class UnlockedPopup;
}  // namespace Prototypes::MainMenu

namespace Prototypes::Duvodoved::Gameplay {

class BossAppearAlert;
class GameplayTimerUI;
class HealthBar;
class LevelUpPopup;
class LuckySpinPopup;
class PausePopup;
class PlayerLevelBar;
class ResultsPopup;
class RevivalPopup;
class StageProgressBar;
class UIInfoText;

// The one door from a run to its interface. Each operation goes to one widget or popup, so that nobody else holds a
// reference to them. Whoever opens a popup pauses and resumes the run.
class UIManager : public Component {
 public:
  // Listeners add up.
  void SetOnPauseButtonClickListener(Callback<> _onPauseClicked);
  void SetPauseButtonInteractable(bool _interactable);

  void ShowPausePopup(const SettingsBase& _settings);
  void DeactivatePausePopupHomeButton();
  void ShowLevelUpPopup(const SettingsBase& _settings);
  void ShowRevivalPopup(const SettingsBase& _settings);
  void ShowResultsPopup(bool _win, const SettingsBase& _settings);
  void ShowUnlockedPopup(const SettingsBase& _settings);
  void ShowLuckySpinPopup(const SettingsBase& _settings);
  void ShowRewardsPopup(const SettingsBase& _settings);

  void ShowInfoText(std::string _text);
  void SetTopUITimer(Ref<IPausableTimer> _timer);
  BossAppearAlert& GetBossAppearAlert() const { return *bossAppearAlert; }
  // The boss's bar covers the level bar until ShowPlayerLevelBar.
  HealthBar& ActivateBossHealthBar(float _maxValue);
  void ShowPlayerLevelBar();
  StageProgressBar& GetStageProgressBar() const { return *stageProgressBar; }
  // Of the whole interface, popups included.
  void SetCanvasGroupAlpha(float _alpha);

 private:
  Ref<Button> pauseButton;
  Ref<GameplayTimerUI> gameplayTimer;
  Ref<CanvasGroup> canvasGroup;
  Ref<LevelUpPopup> levelUpPopup;
  Ref<ResultsPopup> gameOverPopup;
  Ref<ResultsPopup> winPopup;
  Ref<PausePopup> pausePopup;
  Ref<UIInfoText> infoText;
  Ref<Prototypes::MainMenu::UnlockedPopup> unlockedPopup;
  Ref<LuckySpinPopup> luckySpinPopup;
  Ref<Prototypes::MainMenu::RewardsPopup> rewardsPopup;
  Ref<BossAppearAlert> bossAppearAlert;
  Ref<RevivalPopup> revivalPopup;
  Ref<PlayerLevelBar> playerLevelBar;
  Ref<HealthBar> bossHealthBar;
  Ref<StageProgressBar> stageProgressBar;
  AudioEvent winPopupOpenSFX;
  AudioEvent gameOverPopupOpenSFX;
  BOOST_DESCRIBE_CLASS(UIManager, (Component), (), (),
                       (pauseButton, gameplayTimer, canvasGroup, levelUpPopup, gameOverPopup, winPopup, pausePopup,
                        infoText, unlockedPopup, luckySpinPopup, rewardsPopup, bossAppearAlert, revivalPopup,
                        playerLevelBar, bossHealthBar, stageProgressBar, winPopupOpenSFX, gameOverPopupOpenSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
