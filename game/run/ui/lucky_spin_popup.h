#pragma once

#include "game/framework/ui/popups/popup_animation.h"
#include "game/framework/ui/popups/popup_base.h"
#include "game/menu/rewards/reward_data.h"

namespace engine {
class Button;
}  // namespace engine

namespace Prototypes {
class Roulette;
}  // namespace Prototypes

namespace Prototypes::Duvodoved {
class TutorialHand;
}  // namespace Prototypes::Duvodoved

namespace Prototypes::Duvodoved::Gameplay {

// Lets the player spin the wheel for some of a pool of rewards. Whoever opened it hears what was won once the player
// has seen that in the rewards popup.
class LuckySpinPopup : public PopupBase {
 public:
  struct LuckySpinPopupSettings : SettingsBase {
    RewardList RewardsPool;
    Callback<const RewardList&> OnRewardsSelected;
  };

  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;

 private:
  void OnPopupOpened();
  void TryShotClickTutorial();
  void SpinCompleted(const RewardList& _selectedRewards);
  void ShowRewardsPopup(const RewardList& _collectedRewards, Callback<> _onComplete);
  void PopupCompleted() { luckySpinSettings.OnRewardsSelected(selectedRewardsData); }

  Ref<Roulette> roulette;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  bool showClickTutorial = false;
  Ref<TutorialHand> tutorialHand;
  Ref<Button> clickTutorialButton;
  AudioEvent onShowPopupSFX;
  LuckySpinPopupSettings luckySpinSettings;
  RewardList selectedRewardsData;
  BOOST_DESCRIBE_CLASS(LuckySpinPopup, (PopupBase), (), (),
                       (roulette, showHideAnimation, showClickTutorial, tutorialHand, clickTutorialButton,
                        onShowPopupSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
