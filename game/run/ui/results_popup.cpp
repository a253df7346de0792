/*
 * Plays the results screen as a timed coroutine. ShowPopup stores the settings, shrinks the fixed
 * parts to nothing and starts Appear, which pops in the leading parts, the title with the reward
 * lines, then the closing parts. Background taps are switched off for that time, and afterwards a
 * tap calls OnContinueClicked.
 */
#include "game/run/ui/results_popup.h"

#include "engine/tween/tween.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/popups/popups_background.h"
#include "game/menu/popups/rewards_popup_item.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

void Shrink(Object& _object) { _object.GetTransform().SetLocalScale(Vec3(0)); }

// Does nothing when there is no global UI manager.
void SetBackgroundTapsAllowed(bool _allowed) {
  if (const auto globalUI = GlobalUIManager::Instance())
    globalUI->GetPopupsBackground().SetClicksDetectorState(_allowed);
}

}  // namespace

void ResultsPopup::ShowPopup(const SettingsBase& _settings) {
  const Settings* results = TryConvertToSettings<Settings>(_settings);
  if (!results) return;
  PopupBase::ShowPopup(_settings);
  graphic->SetActive(true);
  settings = *results;
  HideObjectsToAppear();
  AudioManager::PostEvent(PlayShowSFX);
  StartRoutine(Appear());
}

void ResultsPopup::BackgroundClickDetected() {
  PopupBase::BackgroundClickDetected();
  settings.OnContinueClicked();
}

// The waits come to one step at the start and one per object: two leading parts, the title, three
// rewards and one closing part take about 0.1 + 7 * 0.1 = 0.8 seconds before taps are accepted.
Routine ResultsPopup::Appear() {
  SetBackgroundTapsAllowed(false);
  rewardsTitle->SetActive(CanShowRewards());
  Shrink(*rewardsTitle);
  co_await Wait::Seconds(m_animationsTime);

  co_await PopIn(gameObjectsToAppearBeforeRewards);
  if (CanShowRewards()) {
    co_await PopIn(Objects(1, rewardsTitle));
    co_await PopIn(SpawnRewards(settings.CollectedRewards));
  }
  co_await PopIn(gameObjectsToAppearAfterRewards);

  AppearAnimationOver();
  SetBackgroundTapsAllowed(true);
}

// Takes the list by value, since the routine is suspended between objects and needs its own copy.
Routine ResultsPopup::PopIn(Objects _objects) {
  for (const Ref<Object>& shown : _objects) {
    Tweens::Scale(shown->GetTransform(), Vec3(1), m_animationsTime).SetEase(Ease::OutBack);
    co_await Wait::Seconds(m_animationsTime);
  }
}

ResultsPopup::Objects ResultsPopup::SpawnRewards(const RewardList& _rewards) {
  Objects lines;
  for (const auto& reward : _rewards) {
    auto& line = Clone(itemPrefab, itemsParent);
    line.SetData(*reward);
    Shrink(line.GetObject());
    lines.push_back(line.GetObject());
  }
  return lines;
}

void ResultsPopup::HideObjectsToAppear() {
  for (const Ref<Object>& shown : gameObjectsToAppearBeforeRewards) Shrink(*shown);
  for (const Ref<Object>& shown : gameObjectsToAppearAfterRewards) Shrink(*shown);
}

}  // namespace Prototypes::Duvodoved::Gameplay
