/*
 * Declares the singleton through which the menu's features reach the shared popups. The show
 * methods pass their settings on unread, so a caller must build the type that the popup in
 * question expects; the popup itself checks it. References are set from outside, and only the
 * button index is made at run time.
 */
#pragma once

#include <optional>
#include <string_view>

#include "game/framework/core/singleton.h"
#include "game/framework/ui/popups/popup_base.h"
#include "game/menu/popups/buttons_holder.h"
#include "game/menu/rewards/reward_data.h"

namespace Prototypes::MainMenu {

// Declared but not included: a Ref needs no more. Calls on these three need the full types, so
// they sit in the source file.
class ProductInfoPopup;
class RewardsPopup;
class UnlockedPopup;

// The one door from the menu's features to its shared popups and its two bars. It also finds, for the tutorials, the
// buttons below it.
class MainMenuUI : public Singleton<MainMenuUI> {
 public:
  void ShowRewardsPopup(const SettingsBase& _settings);
  void ShowRewardsPopup(RewardList _rewards, Callback<> _onExitStarted);
  void ShowUnlockedPopup(const SettingsBase& _settings);
  // For callers that need more than a show, such as AddToOnCloseStarted.
  UnlockedPopup& GetUnlockedPopup() const { return *unlockedPopup; }
  void ShowProductInfoPopup(const SettingsBase& _settings);
  // Called through a PopupBase, so the default settings come from its declaration and not from
  // that of an override.
  void ShowNetworkErrorPopup() { networkErrorPopup->ShowPopup(); }
  void ShowDailyBonusPopup(const SettingsBase& _settings) { dailyBonusPopup->ShowPopup(_settings); }
  void ShowPreRegistrationGiftPopup(const SettingsBase& _settings) { preRegistrationGiftPopup->ShowPopup(_settings); }
  void ShowContinueStagePopup(const SettingsBase& _settings) { continueStagePopup->ShowPopup(_settings); }
  void ShowForceEquipEquipmentPopup(const SettingsBase& _settings) { forceEquipEquipmentPopup->ShowPopup(_settings); }
  void HideForceEquipEquipmentPopup() { forceEquipEquipmentPopup->HidePopup(); }

  // Both bars.
  void SetAdditionalUIState(bool _shown);
  void SetBottomUIState(bool _shown);
  // Static, as it uses no field of this class. The defaults let a caller switch the background off
  // with the first argument alone.
  static void SetPopupsBackgroundState(bool _onScreen, Ref<Transform> _parent = {}, Callback<> _onBackgroundClick = {},
                                       int _siblingIndex = 0);

  // Only buttons that were active on the first frame are known. Empty, with an error in the log, for any other.
  Ref<ButtonBase> TryGetButtonByIdentifier(std::string_view _identifier);
  Ref<Object> GetBottomBar() const { return bottomBar; }
  Transform& GetPopupsParent() const { return *popupsParent; }

 private:
  // Builds the index now, so that later lookups find the buttons of this frame and not those of
  // whenever the first lookup happens.
  void OnFirstFrame() override { GetButtonsHolder(); }
  const ButtonsHolder& GetButtonsHolder();

  Ref<Object> topBars;
  Ref<Object> bottomBar;
  Ref<Transform> popupsParent;
  Ref<RewardsPopup> rewardsPopup;
  Ref<UnlockedPopup> unlockedPopup;
  // PopupBase is enough where only show and hide are called, and spares this header the concrete
  // type.
  Ref<PopupBase> dailyBonusPopup;
  Ref<ProductInfoPopup> productInfoPopup;
  Ref<PopupBase> networkErrorPopup;
  Ref<PopupBase> continueStagePopup;
  Ref<PopupBase> forceEquipEquipmentPopup;
  Ref<PopupBase> preRegistrationGiftPopup;
  // Optional because it is built from GetObject() at run time, not in the constructor.
  std::optional<ButtonsHolder> buttonsHolder;
  BOOST_DESCRIBE_CLASS(MainMenuUI, (Singleton), (), (),
                       (topBars, bottomBar, popupsParent, rewardsPopup, unlockedPopup, dailyBonusPopup,
                        productInfoPopup, networkErrorPopup, continueStagePopup, forceEquipEquipmentPopup,
                        preRegistrationGiftPopup))
};

}  // namespace Prototypes::MainMenu
