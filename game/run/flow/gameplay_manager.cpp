/*
 * Carries a run from its first frame to the results popup. OnFirstFrame prepares stage, player,
 * environment, spawners and timers in that order, since later steps read what earlier ones made,
 * and hands a saved record to those that can resume from it. After that the class mostly reacts:
 * completed goals, the player's death and the pause popup lead to three endings, which meet in
 * TryEndRun so that only one takes effect. Whatever an ending reports from the statistics must be
 * read before ShowResults clears them.
 */
#include "game/run/flow/gameplay_manager.h"

#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/arena/arena_controller.h"
#include "game/combat/player/gameplay_player_manager.h"
#include "game/combat/player/player.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/combat/world/environment_manager.h"
#include "game/devtools/helpers/debug_bosses_rewards_giver.h"
#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/audio/audio_system.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/resume/stage_progress_saver.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "game/run/stages/stage_manager.h"
#include "game/run/stages/stage_settings.h"
#include "game/run/statistics/gameplay_timers_controller.h"
#include "game/run/statistics/statistics_manager.h"
#include "game/run/tutorials/in_run/gameplay_tutorials.h"
#include "game/run/tutorials/in_run/start_detectors.h"
#include "game/run/tutorials/tutorials_manager.h"
#include "game/run/ui/pause_popup.h"
#include "game/run/ui/results_popup.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

using Tutorial::TutorialType;

constexpr char PAUSE_POPUP_PAUSE[] = "Pause popup";

void TrackTutorialStage(std::string _action, std::string _label = {}, std::optional<double> _value = {}) {
  AnalyticsManager::GetTracker<TutorialsTracker>().TrackEvent(TutorialsTracker::TutorialType::GameIntro,
                                                              std::move(_action), std::move(_label), _value);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// behind its unique_ptr members, and deleting through a unique_ptr needs the complete type.
GameplayManager::GameplayManager() = default;

GameplayManager::~GameplayManager() = default;

Ref<Player> GameplayManager::GetPlayer() const { return playerManager->GetPlayer(); }

Ref<Transform> GameplayManager::GetEnvironmentParent() const { return environmentManager->GetEnvironmentParent(); }

Ref<StageGoalsController> GameplayManager::GetStageGoalsController() {
  return Instance()->stageManager->GetStageGoalsController();
}

std::shared_ptr<StageSettings> GameplayManager::GetCurrentStageSettings() const {
  return stageManager->GetStageSettings();
}

ArenaController* GameplayManager::GetArenaController() { return Instance()->environmentManager->GetArenaController(); }

bool GameplayManager::IsTutorialWorking(TutorialType _type) const {
  return tutorialStartDetectorsHolder && tutorialStartDetectorsHolder->IsTutorialWorking(_type);
}

void GameplayManager::OnFirstFrame() {
  const std::optional<StageProgressData> saved = StageProgressSaver::TryLoadStageProgress();
  // Points into the local saved record, so it is valid in this function alone; null means a fresh
  // run.
  const StageProgressData* record = saved ? &*saved : nullptr;
  // An ended run leaves the shared Pauser paused. This manager's gameplayPauser starts empty and
  // knows of no such pause, so it is lifted directly.
  Pauser::Instance().PauseRequest(false);

  stageManager->PrepareStage(record);
  const std::shared_ptr<StageSettings> stage = GetCurrentStageSettings();
  if (!stage) {
    // There is nothing to play. The change that brought this scene has to finish before the next can start.
    PauseGame("No stage");
    WaitAndDo::Instance().Wait(0, {this, &GameplayManager::ReturnToMainMenu});
    return;
  }
  GetStageGoalsController()->OnAllGoalsCompleted.Add(this, &GameplayManager::LevelEndDetected);
  StartTutorials();

  // The player comes before the environment, which takes a reference to it, and the spawners
  // before the timers, which are built from the spawners' next start timer.
  playerManager->Prepare(record);
  playerManager->PlayerDead.Add(this, &GameplayManager::PlayerDead);
  environmentManager->PrepareEnvironment(*GetPlayer(), stage->backgroundPrefab);
  spawnController->Init(stage->spawnSettings, record);
  gameplayTimersController =
      std::make_unique<GameplayTimersController>(*uiManager, spawnController->GetNextSettingsStartTimer());
  if (record) gameplayTimersController->GetInStageTimer().SetTime(record->InStageTimer);
  statisticsManager->Prepare(record);

  uiManager->SetOnPauseButtonClickListener({this, &GameplayManager::PausePopupRequest});
  GlobalUIManager::Instance()->FadeTransitionScreen(TransitionScreenFadeType::FadeOut);
  AudioSystem::Instance()->PlayMusic(AudioSystem::Instance()->GetSound(SoundType::Soundtrack));
  if (StageSaver::IsStageCompleted(stage->stageType)) TrackStageEvent("StageReplayed");

  gameplayAudioManager = GameplayAudioManager(stage);
  gameplayAudioManager.PlayThemeMusic();
  // Pausing the music is left to ShowPausePopup, so other pauses let it play on. Resuming hangs on
  // the end of the pause, whichever source goes last.
  gameplayPauser.PauseStateChanged.Add(this, [this](bool _paused) {
    if (!_paused) gameplayAudioManager.ResumeThemeMusic();
  });

  // The flag goes up before the callbacks run, so one that calls WhenRunStarted again is served at
  // once. The exchange empties the event first, so the list being raised is no longer the member.
  hasStarted = true;
  std::exchange(onRunStarted, {}).Raise();
}

void GameplayManager::StartTutorials() {
  tutorialStartDetectorsHolder = std::make_unique<GameplayTutorialsStartDetectorsHolder>();
  for (const TutorialType type : tutorialStartDetectorsHolder->GetTutorialsToStart(*GetCurrentStageSettings())) {
    if (type == TutorialType::FirstStageGameplayTutorial) TrackTutorialStage("TutorialStageStarted");
    const auto tutorial = Tutorial::TutorialsManager::Instance()->StartTutorial(type).As<GameplayTutorials>();
    // Whatever is not a GameplayTutorials is not kept, and so hears nothing of the stage's end
    // from LevelEndDetected.
    if (tutorial) activeTutorials.push_back(tutorial);
  }
}

void GameplayManager::WhenRunStarted(Callback<> _callback) {
  if (hasStarted) return _callback();
  onRunStarted.Add(std::move(_callback));
}

void GameplayManager::PausePopupRequest() {
  if (!Pauser::Instance().IsGamePaused()) ShowPausePopup();
}

void GameplayManager::ShowPausePopup() {
  PauseGame(PAUSE_POPUP_PAUSE);
  gameplayAudioManager.PauseThemeMusic();

  PausePopup::Settings settings;
  settings.CurrentAbilities = abilitiesController->GetCurrentAbilities();
  settings.OnContinueButtonClicked = {this, [this] { ResumeGame(PAUSE_POPUP_PAUSE); }};
  settings.OnToMainMenuButtonClicked = {this, &GameplayManager::UserGameEndRequest};
  uiManager->ShowPausePopup(settings);
}

void GameplayManager::PrepareArena(BorderSettings& _borderSettings) {
  EnemySpawnController& enemies = *spawnController->GetEnemySpawnController();
  // Spawning stops before the kill, so that no new enemies fill the field just cleared for the
  // arena.
  enemies.SetForceStopEnemiesSpawn(true);
  enemies.KillAllEnemies();
  gameplayTimersController->ForcePauseAllTimers();
  GetArenaController()->CreateArena(_borderSettings);
}

void GameplayManager::DestroyArena() {
  spawnController->GetEnemySpawnController()->SetForceStopEnemiesSpawn(false);
  gameplayTimersController->ForceStartAllTimers();
  GetArenaController()->DestroyArena();
}

void GameplayManager::CurrencyCollected(CurrencyType _type, int _amount) {
  Currency::CurrencyManager::AddCurrency(_type, _amount);
  statisticsManager->GetCollectedRewardsStatistics().CurrencyCollected(_type, _amount);
}

void GameplayManager::EquipmentCollected(std::shared_ptr<Equipment::EquipmentData> _equipment) {
  Equipment::EquipmentManager::Instance()->AddEquipmentToCollection(_equipment->UniqueEquipmentData);
  statisticsManager->GetCollectedRewardsStatistics().EquipmentCollected(std::move(_equipment));
}

std::optional<StageProgressData> GameplayManager::TryGenerateGameplayProgressSave() const {
  StageProgressData record;
  // The stage manager decides first whether there is anything to save; then each controller adds
  // its part to the same record. OnFirstFrame hands the record back to the same controllers and
  // sets the in-stage timer from InStageTimer.
  if (!stageManager->TrySetProgressSave(record)) return std::nullopt;
  spawnController->SetProgressSave(record);
  playerManager->SetProgressSave(record);
  statisticsManager->SetProgressSave(record);
  record.InStageTimer = gameplayTimersController->GetInStageTimer().GetCurrentTime();
  return record;
}

bool GameplayManager::TryEndRun(const std::string& _pauseIdentifier) {
  // The exchange sets the flag and yields its old value: the first ending gets false, pauses and
  // goes on, while a second one, such as a death right after the level end, gets true and is
  // dropped. The pause source is not removed again, so resuming other sources cannot set the run
  // moving.
  if (std::exchange(hasEnded, true)) return false;
  PauseGame(_pauseIdentifier);
  return true;
}

void GameplayManager::LevelEndDetected() {
  if (!TryEndRun("Level End Detected")) return;
  const StageType stage = GetCurrentStageSettings()->stageType;
  const bool isFinalBossDead = statisticsManager->GetFightingStatistics().IsFinalBossDead();
  const bool isTutorialStage = IsTutorialWorking(TutorialType::FirstStageGameplayTutorial);

  // Asked before StageCompleted below, so the label tells whether the stage had been finished in
  // an earlier run.
  if (!isFinalBossDead)
    TrackStageEvent("StageTimerCompleted", StageSaver::IsStageCompleted(stage) ? "FinishedStage" : "UnfinishedStage");
  if (isTutorialStage) {
    Logger::Log("First tutorial stage end detected");
    TrackTutorialStage("TutorialStageCompleted", isFinalBossDead ? "FinalBossDefeated" : "FinalBossNotDefeated",
                       gameplayTimersController->GetInStageTimer().GetCurrentTime());
  }
  TrackCoinsCollected("StageWin");

  const bool isCompleted = isFinalBossDead || isTutorialStage;
  for (const Ref<GameplayTutorials>& tutorial : activeTutorials) {
    if (tutorial) tutorial->StageEnded(isCompleted);
  }
  if (isCompleted) StageSaver::StageCompleted(stage);
  // Asked again after the save, so the result follows the stage's record and not just this run. A
  // stage finished earlier and replayed without killing the final boss has isCompleted false, yet
  // still shows a win.
  ShowResults(StageSaver::IsStageCompleted(stage));
}

void GameplayManager::PlayerDead() {
  if (!TryEndRun("Player Dead")) return;
  TrackBossFightDeath();
  TrackCoinsCollected("StageLose");
  uiManager->SetPauseButtonInteractable(false);
  ShowResults(false);
}

void GameplayManager::UserGameEndRequest() {
  if (TryEndRun("User game end request")) ShowResults(false);
}

void GameplayManager::ReturnToMainMenu() {
  gameplayAudioManager.StopThemeMusic();
  GameManager::Instance()->ChangeScene(SceneType::MainMenu);
}

void GameplayManager::DebugForceCompleteLevel() {
  if (!hasStarted || hasEnded) return;
  // LevelEndDetected judges the win by this flag, so it has to be set before the rewards giver
  // calls back.
  statisticsManager->GetFightingStatistics().ForceSetFinalBossDefeated();
  DebugBossesRewardsGiver::GiveRemainingBossesRewards(*GetStageGoalsController(),
                                                      {this, &GameplayManager::LevelEndDetected});
}

void GameplayManager::TrackBossFightDeath() const {
  if (!GetArenaController()->IsArenaExist()) return;
  Ref<StageGoal> goal = GetStageGoalsController()->GetCurrentGoal();
  // A MultiGoal wraps the goal being played, so it is opened one level to find a boss fight
  // inside.
  if (const Ref<MultiGoal> multiGoal = goal.As<MultiGoal>()) goal = multiGoal->TryGetCurrentGoal();
  const Ref<DefeatBossGoal> fight = goal.As<DefeatBossGoal>();
  // The boss is empty once dead, so dying after it has fallen is not counted as a death in its
  // fight.
  if (fight && fight->TryGetBoss()) FightingStatistics::PlayerDiedDuringBossFight(*fight->TryGetBoss());
}

void GameplayManager::TrackStageEvent(std::string _category, std::string _label, std::optional<double> _value) const {
  AnalyticsManager::GetTracker<GameplayTracker>().TrackEvent(
      std::move(_category), StageSaver::GetStageAnalyticsTrackingName(GetCurrentStageSettings()->stageType),
      std::move(_label), _value);
}

void GameplayManager::TrackCoinsCollected(std::string _label) const {
  const int coins = statisticsManager->GetCollectedRewardsStatistics().GetCollectedCurrencyAmount(CurrencyType::Coins);
  TrackStageEvent("CoinsCollected", std::move(_label), coins);
}

void GameplayManager::ShowResults(bool _win) {
  ResultsPopup::Settings settings;
  settings.OnContinueClicked = {this, &GameplayManager::ReturnToMainMenu};
  settings.CollectedRewards = statisticsManager->GetCollectedRewardsStatistics().GetCollectedRewards();
  uiManager->ShowResultsPopup(_win, settings);
  // Cleared last, after the popup has been given the rewards.
  statisticsManager->ClearStatistics();
}

}  // namespace Prototypes::Duvodoved::Gameplay
