/*
 * Opens and closes a popup in a fixed order: the shared background first, then the graphic, if the
 * popup is animated. A flag raised on opening and lowered when the appear animation completes
 * decides whether a click on the background may close the popup. On closing, the graphic stays
 * active until the hide animation completes, since it could not be seen shrinking or fading
 * otherwise.
 */
#include "game/framework/ui/popups/popup_base.h"

#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/popups/popups_background.h"

namespace Prototypes {

void PopupBase::ShowPopup(const SettingsBase&) {
  isAppearing = true;
  TrySetPopupsBackgroundState(true);
  if (!useShowHideAnimation) return;
  SetGraphicsState(true);
  StartAppearAnimation();
}

void PopupBase::HidePopup() {
  TrySetPopupsBackgroundState(false);
  if (useShowHideAnimation) popupShowHideAnimation->Hide({this, [this] { SetGraphicsState(false); }});
}

void PopupBase::StartAppearAnimation() {
  popupShowHideAnimation->ForceStop();
  popupShowHideAnimation->Show({this, &PopupBase::AppearAnimationOver});
}

void PopupBase::BackgroundClickDetected() {
  if (closeOnBackgroundClick && !isAppearing) HideFromBackgroundClick();
}

void PopupBase::TrySetPopupsBackgroundState(bool _enabled) {
  if (!usePopupsBackground) return;
  AudioManager::PostEvent(_enabled ? showPopupSFX : hidePopupSFX);
  SetPopupsBackgroundState(_enabled);
}

void PopupBase::SetPopupsBackgroundState(bool _enabled) {
  const Ref<GlobalUIManager> globalUI = GlobalUIManager::Instance();
  if (!globalUI) return;
  // The index is read before the background moves. A popup at index 3 asks for 2, and one at index
  // 0 asks for 0 instead of -1.
  globalUI->GetPopupsBackground().SetPopupsBackgroundState(_enabled, GetTransform().GetParent(),
                                                           {this, &PopupBase::BackgroundClickDetected},
                                                           std::max(GetTransform().GetSiblingIndex() - 1, 0));
}

}  // namespace Prototypes
