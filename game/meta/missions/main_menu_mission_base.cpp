/*
 * Keeps a mission's count and claim in the save under its identifier, and announces when it is
 * completed or claimed. Progress enters through TryIncreaseMissionProgress, which limits it, saves
 * it and raises MissionCompleted on reaching the requirement. ListeningMission adds a flag that
 * pairs the attaching of a handler in Init with its removal in ResetMission.
 */
#include "game/meta/missions/main_menu_mission_base.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/meta/missions/main_menu_missions_data_saver.h"
#include "game/run/tutorials/tutorials_manager.h"

namespace Prototypes::Missions {

using Saver = MainMenuMissionsDataSaver;

std::vector<const IMissionReward*> MainMenuMissionBase::GetRewards() const {
  std::vector<const IMissionReward*> all;
  // The mission keeps ownership, so the pointers are valid only as long as its rewards are.
  for (const auto& reward : rewards) all.push_back(reward.get());
  return all;
}

MissionProgress MainMenuMissionBase::GetProgress() const {
  return {static_cast<float>(LoadProgress()), static_cast<float>(GetRequiredAmount())};
}

bool MainMenuMissionBase::IsAllowedToUse() const {
  return Tutorial::TutorialsManager::IsTutorialCompleted(Tutorial::TutorialType::MainMenuEquipment);
}

// The caller must make sure that the mission is completed and not yet claimed, as neither is
// checked here.
RewardList MainMenuMissionBase::ClaimRewards() {
  RewardList given;
  for (const auto& reward : rewards) std::ranges::copy(reward->GiveReward(), std::back_inserter(given));
  // Saved before the event, so that listeners already find IsRewardsClaimed true.
  SaveRewardGiven();
  MissionRewardCollected.Raise(*this);
  return given;
}

void MainMenuMissionBase::TryIncreaseMissionProgress(int _amount) {
  const std::int64_t current = LoadProgress();
  const int required = GetRequiredAmount();
  // Also keeps MissionCompleted from being raised again for a mission that has reached its amount.
  if (current >= required) return;
  // The sum is made in 64 bits, so a large amount cannot overflow it. With 8 of 10 saved, adding 5
  // gives 13, which is cut to 10; a negative amount stops at 0.
  SaveProgress(static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(current + _amount, 0), required)));
  if (!IsCompleted()) return;
  AnalyticsManager::GetTracker<MainMenuTracker>().TrackEvent("MissionCompleted", missionIdentifier);
  MissionCompleted.Raise(*this);
}

int MainMenuMissionBase::LoadProgress() const { return Saver::GetMissionProgress(missionIdentifier); }

void MainMenuMissionBase::SaveProgress(int _progress) const { Saver::SetMissionProgress(missionIdentifier, _progress); }

void MainMenuMissionBase::SaveRewardGiven() const { Saver::SetMissionRewardCollected(missionIdentifier, true); }

bool MainMenuMissionBase::LoadIsRewardGiven() const { return Saver::GetMissionRewardCollected(missionIdentifier); }

void MainMenuMissionBase::ClearSave() const { Saver::ResetMission(missionIdentifier); }

void ListeningMission::Init() {
  // ShouldCount comes first, so the flag stays false for a mission that is not allowed yet, and a
  // later Init can still attach it.
  if (ShouldCount() && !std::exchange(isListenerActive, true)) SetListenerState(true);
}

void ListeningMission::ResetMission() {
  MainMenuMissionBase::ResetMission();
  // Clearing the flag lets the next Init attach the handler again.
  if (std::exchange(isListenerActive, false)) SetListenerState(false);
}

}  // namespace Prototypes::Missions
