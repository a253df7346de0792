#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/framework/ui/popups/popup_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Prototypes::MainMenu {

// Announces something new, such as a stage or a rescued villager. A tap on the background closes it at any time.
class UnlockedPopup : public PopupBase {
 public:
  struct UnlockedPopupSettings : SettingsBase {
    std::string Title;
    std::string DescriptionInTitle;
    Sprite Icon;
    Vec2 PreferedIconSize{0};
    Callback<> OnCloseStarted;
  };

  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;
  // Until the next show.
  void AddToOnCloseStarted(Callback<> _callback) { onCloseStarted.Add(std::move(_callback)); }
  float GetShowHideAnimationTime() const { return showHideAnimation->GetAnimationsMaxTime(); }

 private:
  void BackgroundClickDetected() override { HidePopup(); }

  Ref<Image> icon;
  Ref<Label> titleText;
  Ref<Label> descriptionText;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  AudioEvent showSFX;
  AudioEvent closeSFX;
  Event<> onCloseStarted;
  BOOST_DESCRIBE_CLASS(UnlockedPopup, (PopupBase), (), (),
                       (icon, titleText, descriptionText, showHideAnimation, showSFX, closeSFX))
};

}  // namespace Prototypes::MainMenu
