#pragma once

#include <optional>

#include "game/framework/pools/objects_pooler.h"
#include "game/menu/popups/main_menu_popup.h"
#include "game/menu/popups/rewards_popup_item.h"
#include "game/menu/rewards/reward_data.h"

namespace engine {
class LayoutGroup;
}  // namespace engine

namespace Prototypes {
class UIToCameraWidthResizer;
}  // namespace Prototypes

namespace Prototypes::MainMenu {

// Shows what the player was given, row after row, and then a button to take it. The rows grow along with the frame, so
// that it never shows empty; the button only once the frame stands still, so that a tap on it is never lost. Nothing
// closes it before the button is in place.
class RewardsPopup : public MainMenuPopup {
 public:
  struct Settings : SettingsBase {
    RewardList Rewards;  // Null entries get no row.
    Callback<> OnExitStarted;
  };

  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;
  void UpdateItemsLayoutGroup();

 protected:
  void StartAppearAnimation() override;
  void AppearAnimationOver() override;
  virtual void ConfirmationButtonClicked() { HidePopup(); }

  Ref<Button> confirmationButton;

 private:
  void RevealRows();
  void RowsRevealed();
  void TryShowConfirmationButton();
  void AllowClosing();
  Tween& Grow(Transform& _transform) const;
  void ReleaseRows();

  Ref<Transform> itemsParent;
  Ref<RewardsPopupItem> itemPrefab;
  Ref<LayoutGroup> itemsLayoutGroup;
  Ref<LayoutGroup> contentLayoutGroup;
  Ref<UIToCameraWidthResizer> itemsLayoutGroupWidthSetter;  // Optional.
  float itemScaleAnimationTime = 0.1f;
  float delayBetweenItemsAnim = 0.1f;
  std::optional<ObjectsPooler<RewardsPopupItem>> itemsPooler;
  Settings settings;
  ListenerToken confirmationListener = ListenerToken::None;
  bool isFrameUp = false;
  bool areRowsUp = false;
  BOOST_DESCRIBE_CLASS(RewardsPopup, (MainMenuPopup), (), (confirmationButton),
                       (itemsParent, itemPrefab, itemsLayoutGroup, contentLayoutGroup, itemsLayoutGroupWidthSetter,
                        itemScaleAnimationTime, delayBetweenItemsAnim))
};

}  // namespace Prototypes::MainMenu
