#pragma once

#include "engine/audio/audio_names.h"
#include "game/framework/core/settings_base.h"
#include "game/framework/ui/popups/popup_animation.h"

namespace Prototypes {

// Base of every popup: the shared dimmed background, the sounds, and optionally the coming and going of its graphic. A
// subclass calls ShowPopup here first and then reads its settings. Without `useShowHideAnimation` the subclass switches
// the graphic itself and calls AppearAnimationOver, before which the background ignores clicks.
class PopupBase : public Component {
 public:
  virtual void ShowPopup(const SettingsBase& _popupSettings = {});
  virtual void HidePopup();

  // Puts the shared background just behind this popup, or sends it home; without the sounds.
  void SetPopupsBackgroundState(bool _enabled);

 protected:
  virtual void StartAppearAnimation();
  virtual void AppearAnimationOver() { isAppearing = false; }
  virtual void BackgroundClickDetected();
  virtual void HideFromBackgroundClick() { HidePopup(); }
  virtual void SetGraphicsState(bool _enabled) { graphic->SetActive(_enabled); }

  // With the sound, and only if this popup uses the background.
  void TrySetPopupsBackgroundState(bool _enabled);

  // Null, with errors in the log, for settings of another kind.
  template <class T>
  const T* TryConvertToSettings(const SettingsBase& _settingsBase) const {
    const T* settings = ToTypeConverter::TryConvertToType<T>(_settingsBase);
    if (!settings) Logger::LogError(FullTypeName(typeid(*this)) + ": wrong settings type detected", GetObject());
    return settings;
  }

  Ref<Object> graphic;
  bool usePopupsBackground = true;
  bool closeOnBackgroundClick = true;
  bool useShowHideAnimation = false;
  Ref<PopupAnimation> popupShowHideAnimation;
  AudioEvent showPopupSFX;
  AudioEvent hidePopupSFX;
  bool isAppearing = false;

 private:
  BOOST_DESCRIBE_CLASS(PopupBase, (Component), (),
                       (graphic, usePopupsBackground, closeOnBackgroundClick, useShowHideAnimation,
                        popupShowHideAnimation, showPopupSFX, hidePopupSFX),
                       ())
};

}  // namespace Prototypes
