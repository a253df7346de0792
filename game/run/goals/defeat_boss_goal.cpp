/*
 * Runs a boss goal from its placement to its completion. StartFight takes the one spawned enemy as
 * the boss and lets the portal release it; its death starts the closing sequence, in which the
 * player closes the portal and a freed villager may be announced. CompleteShortly and
 * GoalCompleted then gather noted drops and pass control to the base class. SetSettings has to
 * come before the first frame, where the portal is prepared by isFinalBoss.
 */
#include "game/run/goals/defeat_boss_goal.h"

#include "game/combat/arena/arena_controller.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/player/player.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/data/data_holder.h"
#include "game/framework/input/input_manager.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/framework/time/wait_and_do.h"
#include "game/menu/popups/unlocked_popup.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/kingdom/data/kingdom_house_data.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/portal/portal.h"
#include "game/run/portal/villager_cage.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "game/run/stages/stage_settings.h"
#include "game/run/statistics/statistics_manager.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

constexpr float SECONDS_BEFORE_VILLAGER_POPUP = 2;
constexpr float SECONDS_BEFORE_COMPLETION = 1;
constexpr char VILLAGER_POPUP_PAUSE[] = "Villager popup";

}  // namespace

void DefeatBossGoal::SetSettings(const StageGoalSettings& _settings) {
  DefeatEnemyToCompleteGoal::SetSettings(_settings);
  const auto* settings = TryConvertSettings<DefeatBossGoalSettings>(_settings);
  // Settings of another type leave the flags as they are.
  if (!settings) return;
  isFinalBoss = settings->isFinalBoss;
  teleportToPlayerPosition = settings->teleportToPlayerPosition;
  if (!teleportToPlayerPosition) GetTransform().SetPosition(settings->goalPosition);
}

void DefeatBossGoal::OnFirstFrame() {
  if (isFinalBoss) portal->PrepareAsFinalBossPortal();
}

void DefeatBossGoal::StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) {
  // Read at the start and not in SetSettings, because the player moves in the meantime. The
  // position is set before the base class starts the goal there.
  if (teleportToPlayerPosition) {
    GetTransform().SetPosition(
        FromGround(ToGround(GameplayManager::Instance()->GetPlayer()->GetTransform().GetPosition())));
  }
  DefeatEnemyToCompleteGoal::StartGoal(_indicator, std::move(_onGoalCompleted));
}

void DefeatBossGoal::StartFight() {
  DefeatEnemyToCompleteGoal::StartFight();
  rewardsCollector.Init();
  // Any count but one, zero included, ends here with no boss chosen and the portal not
  // initialised.
  if (spawnedEnemies.size() != 1) {
    return Logger::LogError("Defeat boss goal: detected more than one spawned boss, only one boss is allowed");
  }
  boss = spawnedEnemies.front();
  portal->Init();
  StartBossAppearance();
  // The fight turns detection on for a final boss only; with nothing noted, GoalCompleted finishes
  // without gathering.
  if (isFinalBoss) SetDroppedRewardsDetectionState(true);
}

void DefeatBossGoal::StartBossAppearance() {
  // Has to be read before the next line overwrites it; StartClosingSequence puts it back.
  savedStageIntensity = AudioManager::GetState("Intensity");
  AudioManager::SetStateValue(intensityState);
  AudioManager::PostEvent(_bossAppearSFX);

  portal->SetColliderState(true);
  boss->PrepareForCinematicUse(true);
  // Handed to the portal to undo the two holds above. The boss may be gone by the time it runs,
  // hence the test.
  const Callback<> release(this, [this] {
    portal->SetColliderState(false);
    if (boss) boss->PrepareForCinematicUse(false);
  });
  if (isFinalBoss) {
    portal->AppearFinalBossFromPortal(boss->GetRenderers(), boss->GetTransform(), release);
  } else {
    portal->AppearFromPortal(boss->GetRenderers(), boss->GetTransform(), release);
  }
}

void DefeatBossGoal::EnemyDead(Enemy& _enemy) {
  DefeatEnemyToCompleteGoal::EnemyDead(_enemy);
  if (boss != &_enemy) return;

  AudioManager::PostEvent(_bossDefeatSFX);
  GameplayManager::GetArenaController()->SetEnemyObstaclesAttackAllowed(false);
  StartClosingSequence();
  OnBossDefeated.Raise(_enemy);
  // Enemies still alive fall with the boss; if their deaths come through here too, they stop at
  // the test above.
  GameplayManager::GetSpawnController()->GetEnemySpawnController()->KillAllEnemies();
  if (!isFinalBoss) return;

  GameplayManager::GetStatisticsManager()->GetFightingStatistics().FinalBossDead(_enemy);
  // The boss's own drops come after this, from the global death event.
  OnCompleteTimerController::Instance().RunTimer(0, {this, [this] { SetDroppedRewardsDetectionState(false); }});
  GameplayManager::Instance()->GetUiManager()->SetPauseButtonInteractable(false);
}

void DefeatBossGoal::StartClosingSequence() {
  AudioManager::SetState(intensityState.group, savedStageIntensity);
  const Callback<> closePortal(this, [this] {
    portal->StartPlayerClosePortalSequence({this, &DefeatBossGoal::PortalClosed});
  });

  villagerData = isFinalBoss ? FindVillager() : nullptr;
  cage->GetObject().SetActive(villagerData != nullptr);
  // Without a villager the closing starts at once; with one, the cage comes out first and the
  // closing is handed to the portal as a callback.
  if (!villagerData) return closePortal();

  cage->Init(villagerData->GetGameplayVillagerSprite());
  portal->AppearFromPortal(cage->GetRenderers(), cage->GetTransform(), closePortal);
  GameplayManager::Instance()->GetPlayer()->DisableAbilities();
}

std::shared_ptr<Kingdom::KingdomVillagerData> DefeatBossGoal::FindVillager() const {
  const StageType stage = GameplayManager::Instance()->GetCurrentStageSettings()->stageType;
  // LevelEndDetected marks the stage completed only later, so this compares with the unlocks as
  // they were before the win. With a last unlocked index of 3, the stage at 3 can free a villager,
  // while a replay of the one at 1 gives none.
  if (StageSaver::GetStageIndex(stage) != StageSaver::GetLastUnlockedStageIndex()) return nullptr;
  for (const auto& house :
       PlayerManager::Instance()->GetKingdomDataHolder().GetDataOfType<Kingdom::KingdomHouseData>()) {
    if (house->GetRequiredStageToComplete() == stage) return house->GetVillagerData();
  }
  return nullptr;
}

void DefeatBossGoal::PortalClosed() {
  if (!villagerData) return CompleteShortly();
  cage->DestroyCage({this, [this] { StartRoutine(AnnounceVillager()); }});
}

Routine DefeatBossGoal::AnnounceVillager() {
  co_await Yielder::Wait(SECONDS_BEFORE_VILLAGER_POPUP);
  // This popup closes only through the shared background, which a level-up at the same time would take away. So it
  // waits for any other popup, and holds the run still while it is open.
  while (isPaused) co_await Wait::NextFrame();
  GameplayManager::Instance()->PauseGame(VILLAGER_POPUP_PAUSE);
  GameplayManager::GetInputManager()->RemoveTouchFromJoystick();

  MainMenu::UnlockedPopup::UnlockedPopupSettings settings;
  settings.Title = "Villager Saved!";
  settings.DescriptionInTitle = villagerData->GetVillagerName() + " will arrive to the kingdom!";
  settings.Icon = villagerData->GetGameplayVillagerSprite();
  settings.PreferedIconSize = Vec2(900);
  settings.OnCloseStarted = Callback<>(this, [this] {
    // Removes this popup's own source only, so the run stays still if another one is registered.
    GameplayManager::Instance()->ResumeGame(VILLAGER_POPUP_PAUSE);
    CompleteShortly();
  });
  GameplayManager::Instance()->GetUiManager()->ShowUnlockedPopup(settings);
}

void DefeatBossGoal::CompleteShortly() {
  WaitAndDo::Instance().Wait(SECONDS_BEFORE_COMPLETION, {this, &DefeatBossGoal::GoalCompleted});
}

void DefeatBossGoal::GoalCompleted() {
  // The qualified call reaches the base version and not this override again. With 3 drops noted it
  // runs after the last has arrived; with 0 it runs at once.
  const Callback<> complete(this, [this] { DefeatEnemyToCompleteGoal::GoalCompleted(); });
  rewardsCollector.GetDetectedRewardsAmount() > 0 ? CollectDroppedRewards(complete) : complete();
}

}  // namespace Prototypes::Duvodoved::Gameplay
