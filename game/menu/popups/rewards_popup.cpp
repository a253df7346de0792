/*
 * Shows pooled reward rows in a growing frame and brings in the button once both have finished.
 * ShowPopup fills the rows before it calls the base, because StartAppearAnimation lays out and
 * reveals what is in the pool. The frame and the rows then run side by side, each setting a flag
 * at its end, and whichever is later leads on to the button and AllowClosing. ReleaseRows undoes
 * all of this and runs at every valid show as well as at every hide.
 */
#include "game/menu/popups/rewards_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "game/framework/ui/sizing/ui_utility.h"

namespace Prototypes::MainMenu {

void RewardsPopup::ShowPopup(const SettingsBase& _settings) {
  const Settings* given = TryConvertToSettings<Settings>(_settings);
  if (!given) return;
  if (!itemsPooler) itemsPooler.emplace(itemPrefab, itemsParent);
  ReleaseRows();
  // A copy, because OnExitStarted is called at the hide, when the caller's settings may be gone.
  settings = *given;
  for (const auto& reward : settings.Rewards) {
    if (reward) itemsPooler->GetObject().SetData(*reward);
  }
  MainMenuPopup::ShowPopup(_settings);
}

void RewardsPopup::HidePopup() {
  ReleaseRows();
  MainMenuPopup::HidePopup();
  settings.OnExitStarted();
}

void RewardsPopup::UpdateItemsLayoutGroup() {
  for (const auto& group : {contentLayoutGroup, itemsLayoutGroup}) {
    if (group) Layout::Rebuild(UiOf(*group));
  }
}

void RewardsPopup::StartAppearAnimation() {
  // Everything takes its room in the layout now, and is seen only when its turn comes.
  const Vec3 unseen{0, 1, 0};
  for (Object* part : {&*graphic, &confirmationButton->GetObject()}) {
    part->SetActive(true);
    part->GetTransform().SetLocalScale(unseen);
  }
  int index = 0;
  for (const auto& row : itemsPooler->GetUsedObjects()) {
    row->GetObject().SetActive(true);
    // Places the rows in the order in which RevealRows will grow them.
    row->GetTransform().SetSiblingIndex(index++);
    row->GetGraphic().GetTransform().SetLocalScale(unseen);
  }
  // The width comes before the rebuild, which has to work with it.
  if (itemsLayoutGroupWidthSetter) itemsLayoutGroupWidthSetter->SetWidth();
  UpdateItemsLayoutGroup();
  // Reset before anything starts: flags left from the last show would bring the button early, and
  // RevealRows sets one at once when there are no rows.
  isFrameUp = false;
  areRowsUp = false;
  MainMenuPopup::StartAppearAnimation();
  RevealRows();
}

// Does not call the base, which AllowClosing does once the button has grown.
void RewardsPopup::AppearAnimationOver() {
  isFrameUp = true;
  TryShowConfirmationButton();
}

void RewardsPopup::RevealRows() {
  const auto& rows = itemsPooler->GetUsedObjects();
  // With no rows there is no last tween to report the end, and the button would never come.
  if (rows.empty()) return RowsRevealed();
  for (size_t i = 0; i < rows.size(); ++i) {
    // With the default times, three rows start at 0, 0.1 and 0.2, and the last ends at 0.3. It
    // ends after the others, so it alone carries the callback.
    Tween& reveal = Grow(rows[i]->GetGraphic().GetTransform()).SetDelay(delayBetweenItemsAnim * i);
    if (i + 1 == rows.size()) reveal.SetOnComplete({this, &RewardsPopup::RowsRevealed});
  }
}

void RewardsPopup::RowsRevealed() {
  areRowsUp = true;
  TryShowConfirmationButton();
}

void RewardsPopup::TryShowConfirmationButton() {
  if (!isFrameUp || !areRowsUp) return;
  Grow(confirmationButton->GetTransform()).SetOnComplete({this, &RewardsPopup::AllowClosing});
}

void RewardsPopup::AllowClosing() {
  confirmationListener = confirmationButton->OnClick.Add(this, &RewardsPopup::ConfirmationButtonClicked);
  PopupBase::AppearAnimationOver();
}

// Sets the scale to zero at once, so that a delayed part stays unseen while it waits. The tween
// belongs to this popup, which lets CancelAll stop it, and it holds a reference to the transform,
// which must outlive it.
Tween& RewardsPopup::Grow(Transform& _transform) const {
  _transform.SetLocalScale(Vec3(0));
  return Tweens::Value(this, Vec3(0), Vec3(1), itemScaleAnimationTime,
                       [&_transform](Vec3 _scale) { _transform.SetLocalScale(_scale); });
}

void RewardsPopup::ReleaseRows() {
  // Comes first, since a tween left running could still scale a freed row or add the listener
  // again.
  Tweens::CancelAll(this);
  confirmationButton->OnClick.Remove(confirmationListener);
  // True when the popup is hidden before its first valid show.
  if (!itemsPooler) return;
  for (const auto& row : itemsPooler->GetUsedObjects()) row->GetObject().SetActive(false);
  itemsPooler->MakeAllObjectsFree();
}

}  // namespace Prototypes::MainMenu
