#pragma once

#include "engine/audio/audio_names.h"
#include "game/framework/core/singleton.h"
#include "game/menu/equipment/items/equipment_data.h"
#include "game/menu/screens/screens_changer.h"
#include "game/menu/stages/stage_unlock_announcements.h"
#include "game/meta/analytics/unused_possibilities.h"

namespace Prototypes::Equipment {
class EquipmentButton;
class EquipmentInfoPopup;
class EquipmentSlot;
}  // namespace Prototypes::Equipment

namespace Prototypes::MainMenu {

class MainMenuUI;

// The manager of the menu scene. It switches the tabs, makes the offers with which every visit begins, and is the only
// way from the menu into a run. The run is handed nothing: it reads the stage, the items and the wallet from the save.
class MainMenuManager : public Singleton<MainMenuManager> {
 public:
  static MainMenuUI& UIManager() { return *Instance()->uiManager; }
  const std::shared_ptr<StageSettings>& GetStageSettings() const { return stageSettings; }
  MainMenuStageUnlockDetector& GetStageUnlockDetector() { return *stageUnlockDetector; }

  void OpenScreen(ScreenType _screenType) { screensChanger->OpenScreen(_screenType); }
  Ref<Screen> GetScreen(ScreenType _screenType) const { return screensChanger->GetScreenByType(_screenType); }
  ScreenType GetActiveScreen() const { return screensChanger->GetActiveScreen(); }

  // For the tutorials. Each is empty, with an error in the log, unless the equipment tab is the active one.
  Ref<Equipment::EquipmentButton> GetFirstEquipmentScreenCollectionButton() const;
  Ref<Equipment::EquipmentSlot> GetPrimaryWeaponEquipmentSlotButton() const;
  Ref<Equipment::EquipmentInfoPopup> GetEquipmentScreenInfoPopup() const;

  void AddOnNewScreenOpenedListener(Callback<ScreenType> _listener);
  void RemoveOnNewScreenOpenedListener(Owner _listener) { screensChanger->OnNewScreenOpened.Remove(_listener); }
  static constexpr float GetChangeScreenAnimationTime() { return ScreensChanger::GetChangeScreenAnimationTime(); }

  void StartGameplay();

  // The items join the collection at once; the callback runs as their popup starts to close.
  void GiveAfterStageRewards(const Equipment::EquipmentList& _rewardsData, Callback<> _onComplete);
  void TryGiveLoginReward(Callback<> _onComplete);
  void TryGivePreRegistrationReward(Callback<> _onComplete = {});

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  // Each step goes on only from the callback of the one before.
  void StartMainMenuSquence();
  void MakeVisitOffer();

  Ref<MainMenuUI> uiManager;
  std::shared_ptr<StageSettings> stageSettings;
  std::vector<ScreenByType> screensByType;
  AudioEvent playMenuMusic;
  AudioEvent stopMenuMusic;
  AudioState musicState;
  std::optional<ScreensChanger> screensChanger;
  std::optional<MainMenuStageUnlockDetector> stageUnlockDetector;
  UnusedPossibilitiesTrackingController unusedPossibilitiesTracker;
  BOOST_DESCRIBE_CLASS(MainMenuManager, (Singleton), (), (),
                       (uiManager, stageSettings, screensByType, playMenuMusic, stopMenuMusic, musicState))
};

}  // namespace Prototypes::MainMenu
