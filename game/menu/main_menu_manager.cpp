/*
 * Starts the menu scene and links its tabs, offers and runs. The first frame initialises the tabs,
 * opens the lobby and starts a chain of callbacks: an offer to continue the previous stage, then
 * news of unlocked stages, then one offer chosen by the player's progress. StartGameplay leaves
 * the chain and the menu for a run. The screen changer and the unlock detector are built in
 * OnCreate, so calls that use them must come after it.
 */
#include "game/menu/main_menu_manager.h"

#include "game/framework/audio/audio_manager.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/shell/internet_connectivity.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/menu/daily_bonus/daily_login_bonus_manager.h"
#include "game/menu/equipment/collection/equipment_button.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/equipment/screen/equipment_screen.h"
#include "game/menu/gift/pre_registration_reward_handler.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/run/resume/continue_offer.h"
#include "game/run/tutorials/tutorials_manager.h"

namespace Prototypes::MainMenu {
namespace {

// The refusal is the start of the logged error, naming what the caller couldn't return. The result
// is also null if the active screen isn't an EquipmentScreen, so callers test it either way.
const Equipment::EquipmentScreen* FindActiveEquipmentTab(const MainMenuManager& _menu, const std::string& _refusal) {
  if (_menu.GetActiveScreen() == ScreenType::Equipment) {
    return dynamic_cast<Equipment::EquipmentScreen*>(_menu.GetScreen(ScreenType::Equipment).Get());
  }
  Logger::LogError(_refusal + ", equipment screen is not active");
  return nullptr;
}

}  // namespace

void MainMenuManager::OnCreate() {
  Singleton::OnCreate();
  // A second manager that isn't the instance stops here and builds neither helper.
  if (!IsInstance()) return;
  screensChanger.emplace(screensByType);
  stageUnlockDetector.emplace(uiManager, stageSettings);
}

void MainMenuManager::OnFirstFrame() {
  // Every tab is initialised before the first one opens, so OpenScreen can count on Init having
  // run.
  for (const ScreenByType& tab : screensByType) tab.screen->Init();
  OpenScreen(ScreenType::Lobby);
  GlobalUIManager::Instance()->FadeTransitionScreen(TransitionScreenFadeType::FadeOut);
  StartMainMenuSquence();
  AudioManager::PostEvent(playMenuMusic);
  AudioManager::SetStateValue(musicState);
}

void MainMenuManager::StartMainMenuSquence() {
  const auto answered = [this](bool _continueStage) {
    // Continuing goes straight to the run, and this visit makes no further offers.
    if (_continueStage) return StartGameplay();
    stageUnlockDetector->TryDetectNewStagesUnlock({this, &MainMenuManager::MakeVisitOffer});
  };
  Duvodoved::MainMenu::ContinuePreviousStageHandler::TryOffer(*uiManager, {this, answered});
}

// Takes one branch per visit. With the kingdom tutorial done but the equipment one not, only the
// latter starts, and no reward is tried. Both rewards in the last branch need a connection; the
// present before the kingdom tutorial doesn't.
void MainMenuManager::MakeVisitOffer() {
  using Tutorial::TutorialsManager;
  using enum Tutorial::TutorialType;
  if (!TutorialsManager::IsTutorialCompleted(KingdomTutorial)) {
    // If the present was given on an earlier visit, the callback runs at once, so the tutorial
    // still starts.
    TryGivePreRegistrationReward({this, [] { TutorialsManager::Instance()->StartTutorial(KingdomTutorial); }});
  } else if (!TutorialsManager::IsTutorialCompleted(MainMenuEquipment)) {
    TutorialsManager::Instance()->StartTutorial(MainMenuEquipment);
  } else if (!InternetConnectivity::IsInternetAvailable()) {
    uiManager->ShowNetworkErrorPopup();
  } else {
    TryGiveLoginReward({this, [this] { TryGivePreRegistrationReward(); }});
  }
}

void MainMenuManager::TryGiveLoginReward(Callback<> _onComplete) {
  DailyLoginBonusManager::Instance()->TryGiveLoginReward(std::move(_onComplete));
}

void MainMenuManager::TryGivePreRegistrationReward(Callback<> _onComplete) {
  PreRegistrationRewardHandler::Instance()->TryGivePreRegistrationReward(std::move(_onComplete));
}

void MainMenuManager::GiveAfterStageRewards(const Equipment::EquipmentList& _rewardsData, Callback<> _onComplete) {
  RewardList rows;
  for (const Equipment::EquipmentPtr& item : _rewardsData) {
    rows.push_back(std::make_shared<EquipmentRewardData>(item));
    // Each item gets a row of its own with the count 1, so two equal swords make two rows, not one
    // row of 2.
    rows.back()->Text = std::to_string(1);
  }
  uiManager->ShowRewardsPopup(std::move(rows), std::move(_onComplete));
  // Goes over the caller's list, since the rows have been moved into the popup.
  for (const Equipment::EquipmentPtr& item : _rewardsData) {
    Equipment::EquipmentManager::Instance()->AddEquipmentToCollection(item->UniqueEquipmentData);
  }
}

void MainMenuManager::AddOnNewScreenOpenedListener(Callback<ScreenType> _listener) {
  screensChanger->OnNewScreenOpened.Add(std::move(_listener));
}

Ref<Equipment::EquipmentButton> MainMenuManager::GetFirstEquipmentScreenCollectionButton() const {
  const auto* tab = FindActiveEquipmentTab(*this, "Can't return first equipment screen collection button");
  // A null tab is passed on as an empty reference, so the tutorial asking for the button must
  // check it.
  return tab ? tab->GetFirstEquipmentButton() : nullptr;
}

Ref<Equipment::EquipmentSlot> MainMenuManager::GetPrimaryWeaponEquipmentSlotButton() const {
  const auto* tab = FindActiveEquipmentTab(*this, "Can't return primary weapon equipment slot");
  return tab ? tab->GetEquipmentSlot(Equipment::EquipmentSlotType::Weapon) : nullptr;
}

Ref<Equipment::EquipmentInfoPopup> MainMenuManager::GetEquipmentScreenInfoPopup() const {
  const auto* tab = FindActiveEquipmentTab(*this, "Can return equipment screen info popup");
  return tab ? tab->GetEquipmentInfoPopup() : nullptr;
}

void MainMenuManager::StartGameplay() {
  // A second tap during the fade would report the same run twice.
  if (GameManager::Instance()->IsSceneChangeInProgress()) return;
  AudioManager::PostEvent(stopMenuMusic);
  // Recorded before the scene change is requested, while the menu is still in place.
  unusedPossibilitiesTracker.TrackPossibilities();
  GameManager::Instance()->ChangeScene(SceneType::Gameplay);
}

}  // namespace Prototypes::MainMenu
