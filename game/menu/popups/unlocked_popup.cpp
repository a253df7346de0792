/*
 * Shows an announcement with icon and texts, with a sound at each end. Close listeners last for
 * one show and are raised as the hide starts, not when its animation is over.
 */
#include "game/menu/popups/unlocked_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/sizing/ui_utility.h"

namespace Prototypes::MainMenu {

void UnlockedPopup::ShowPopup(const SettingsBase& _settings) {
  const auto* settings = ToTypeConverter::TryConvertToType<UnlockedPopupSettings>(_settings, false);
  if (!settings) return Logger::LogError("Unlocked popup wrong type of settings detected!");
  PopupBase::ShowPopup(_settings);
  // Drops listeners of the last show, so AddToOnCloseStarted has to be called after ShowPopup to
  // have effect.
  onCloseStarted.Clear();
  onCloseStarted.Add(settings->OnCloseStarted);
  graphic->SetActive(true);
  showHideAnimation->Show({});

  icon->SetSprite(settings->Icon);
  UIUtility::SetImageSizePreservingAspect(*icon, settings->PreferedIconSize.x, settings->PreferedIconSize.y);
  titleText->SetText(settings->Title);
  descriptionText->SetText(settings->DescriptionInTitle);
  AudioManager::PostEvent(showSFX);
}

void UnlockedPopup::HidePopup() {
  PopupBase::HidePopup();
  AudioManager::PostEvent(closeSFX);
  // The graphic stays active until the animation ends, or the hide would not be seen.
  showHideAnimation->Hide({this, [this] { graphic->SetActive(false); }});
  onCloseStarted.Raise();
}

}  // namespace Prototypes::MainMenu
