/*
 * Moves a popup to the end of a shared parent while it is on screen and returns it after its hide
 * animation. Showing reparents before it animates; hiding only starts the animation, whose
 * callback, HideAnimationOver, does the rest. NetworkErrorPopup adds just an exit button to this.
 */
#include "game/menu/popups/main_menu_popup.h"

#include "engine/ui/controls/button.h"
#include "game/menu/popups/main_menu_ui.h"

namespace Prototypes::MainMenu {

void MainMenuPopup::ShowPopup(const SettingsBase& _settings) {
  SetGraphicsState(true);
  TryMoveToPopupsParent();
  StartAppearAnimation();
  PopupBase::ShowPopup(_settings);
}

void MainMenuPopup::HidePopup() {
  StartHideAnimation();
  PopupBase::HidePopup();
}

void MainMenuPopup::StartAppearAnimation() {
  showHideAnimation->ForceStop();
  showHideAnimation->Show({this, &MainMenuPopup::AppearAnimationOver});
}

void MainMenuPopup::StartHideAnimation() { showHideAnimation->Hide({this, &MainMenuPopup::HideAnimationOver}); }

void MainMenuPopup::HideAnimationOver() {
  TryMoveBack();
  SetGraphicsState(false);
}

void MainMenuPopup::TryMoveToPopupsParent() {
  if (!useChangeToPopupsParent) return;
  Transform& transform = GetTransform();
  // One that is shown again while it hides has not been home in between.
  if (!originalParent) {
    originalParent = transform.GetParent();
    originalSiblingIndex = transform.GetSiblingIndex();
  }
  transform.SetParent(MainMenuUI::Instance()->GetPopupsParent(), Keep::Local);
  transform.SetAsLastSibling();
}

void MainMenuPopup::TryMoveBack() {
  if (!originalParent) return;
  // Empties originalParent as it is read, so a second call does nothing and the next show records
  // the place afresh.
  GetTransform().SetParent(std::exchange(originalParent, nullptr), Keep::Local);
  // The index counts among the original siblings, so the parent has to be restored first.
  GetTransform().SetSiblingIndex(originalSiblingIndex);
}

void NetworkErrorPopup::OnCreate() { exitButton->OnClick.Add(this, &NetworkErrorPopup::HidePopup); }

}  // namespace Prototypes::MainMenu
