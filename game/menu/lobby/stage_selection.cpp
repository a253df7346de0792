/*
 * Fills a carousel with the stages and lets the player confirm one or leave. Show builds one item
 * per stage, starts at the selected one and connects the buttons when its animation ends.
 * Confirming reports an unlocked stage to the owner, which is expected to call Hide, while a
 * locked one only wobbles its lock.
 */
#include "game/menu/lobby/stage_selection.h"

#include "engine/ui/image.h"
#include "game/menu/stages/stage_saver.h"

namespace Prototypes::MainMenu {
namespace {

constexpr float LOCK_WOBBLE_SCALE = 1.2f;
constexpr float LOCK_WOBBLE_TIME = 0.1f;

}  // namespace

void StageSelectionButton::Init(int _id, std::shared_ptr<const CarouselItemSettings> _settings) {
  CarouselItemSelectionButton::Init(_id, std::move(_settings));
  // The lock state is read once, so a stage unlocked later stays locked here until the next Init.
  // GetStageType needs the settings, hence the base Init first.
  isLocked = !StageSaver::IsStageUnlocked(GetStageType());
  originalLockScale = lockImage->GetTransform().GetLocalScale();
  SetLockState(isLocked);
}

void StageSelectionButton::SetProximity(float _newAlpha) {
  CarouselItemSelectionButton::SetProximity(_newAlpha);
  // Set after the base has done its work, so the locked tint has the last word on the icon's
  // colour.
  if (isLocked) icon->SetColor(lockedStageColor);
}

void StageSelectionButton::SetLockState(bool _locked) { lockImage->SetEnabled(_locked); }

void StageSelectionButton::PlayLockedAnimation() {
  // Puts the lock back to its original scale first, so a quick second tap doesn't start from a
  // half-grown lock.
  StopLockAnimation();
  lockedAnimTweenHolder.SetTweenToHold(
      Tweens::Scale(lockImage->GetTransform(), Vec3(LOCK_WOBBLE_SCALE), LOCK_WOBBLE_TIME).SetPingPong(1));
}

void StageSelectionButton::StopLockAnimation() {
  if (!lockedAnimTweenHolder.ContainsTween()) return;
  lockedAnimTweenHolder.StopTween();
  lockImage->GetTransform().SetLocalScale(originalLockScale);
}

void StageSelectionController::Show(Settings _settings) {
  settings = std::move(_settings);
  graphic->SetActive(true);

  itemsSettings.clear();
  for (const auto& stage : settings.StageSettings->GetStagesSettings()) {
    auto item = std::make_shared<StageCarouselItemSettings>();
    item->stageType = stage.StageType;
    item->Icon = stage.Image;
    item->Text = StageSaver::GetStageName(stage.StageType);
    itemsSettings.push_back(std::move(item));
  }
  carouselController->Init(itemsSettings, StageSaver::GetStageIndex(StageSaver::GetSelectedStageType()));
  showHideAnimation->Show({this, [this] { SetListenersState(true); }});
}

void StageSelectionController::Hide() {
  SetListenersState(false);
  carouselController->Disable();
  // The graphic stays active until the animation ends; switching it off at once would cut the
  // animation short.
  showHideAnimation->Hide({this, [this] { graphic->SetActive(false); }});
}

void StageSelectionController::SetListenersState(bool _listening) {
  // Removing before adding leaves one listener per button even if this is called twice with true.
  confirmButton->OnClick.Remove(this);
  exitButton->OnClick.Remove(this);
  if (!_listening) return;
  confirmButton->OnClick.Add(this, &StageSelectionController::ConfirmClicked);
  exitButton->OnClick.Add(this, [this] { settings.OnExit(); });
}

void StageSelectionController::ConfirmClicked() {
  const Ref<CarouselItemSelectionButton> selected = carouselController->GetSelectedItem();
  if (!selected) return;
  StageSelectionButton& stage = *selected->GetComponent<StageSelectionButton>();
  stage.IsLocked() ? stage.PlayLockedAnimation() : settings.OnStageSelected(stage.GetStageType());
}

}  // namespace Prototypes::MainMenu
