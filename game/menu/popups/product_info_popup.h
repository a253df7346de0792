/*
 * Declares a popup card that is driven by one settings struct and two flags. isOpened holds from a
 * show to the end of the hide animation, and isHiding marks the closing part of that time. A
 * derived card can change how the content is filled in or how the picture is placed, while the
 * opening and closing stay private to this class.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework/pools/objects_pooler.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/framework/ui/popups/popup_base.h"
#include "game/framework/ui/sizing/product_description.h"

namespace engine {
class Button;
}  // namespace engine

namespace Prototypes::MainMenu {

// A card about one thing: its title and picture, and any lines that describe it.
class ProductInfoPopup : public PopupBase {
 public:
  // OnOpened goes to the show animation, OnCloseStarted runs as a hide begins and OnClosed after
  // its animation. Without Descriptions the list is hidden and the icon takes its other position.
  struct InfoPopupSettings : SettingsBase {
    std::string Title;
    std::string DescriptionInTitle;
    Sprite Icon;
    std::vector<ProductDescriptionData> Descriptions;
    Callback<> OnOpened;
    Callback<> OnCloseStarted;
    Callback<> OnClosed;
  };

  // Takes an InfoPopupSettings; any other type is logged and nothing is shown.
  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;
  // Until its hide animation has ended.
  bool IsOpened() const { return isOpened; }
  float GetShowHideAnimationTime() const { return showHidePopupAnimation->GetAnimationsMaxTime(); }

 protected:
  void OnCreate() override;
  void BackgroundClickDetected() override { HidePopup(); }
  bool IsHiding() const { return isHiding; }
  virtual void SetInfo(const InfoPopupSettings& _settings);
  // Called at the end of SetInfo, so an override of SetInfo that skips the base skips this as
  // well.
  virtual void PrepareIcon(const InfoPopupSettings& _settings);

  Ref<Image> productIcon;
  Vec2 productIconPreferedSize{500, 500};
  Ref<Transform> productIconParent;
  Ref<Button> closeButton;

 private:
  void ClearDescriptions();
  void Closed();

  Ref<ShowHidePopupAnimation> showHidePopupAnimation;
  Ref<Label> title;
  Ref<Label> titleDescriptionText;
  Ref<Transform> iconPositionWithProductDescription;
  Ref<Transform> iconPositionWithoutProductDescription;
  Ref<Transform> descriptionsParent;
  Ref<ProductDescription> descriptionPrefab;
  AudioEvent closeSFX;
  // Empty until OnCreate, which has the prefab and the parent to build it from.
  std::optional<ObjectsPooler<ProductDescription>> descriptionsPooler;
  Callback<> onClosed;
  // Emptied as it is called, so it runs at most once for each show.
  Callback<> onCloseStarted;
  bool isOpened = false;
  // Makes a repeated HidePopup return early, until Closed or a new show clears it.
  bool isHiding = false;
  BOOST_DESCRIBE_CLASS(ProductInfoPopup, (PopupBase), (),
                       (productIcon, productIconPreferedSize, productIconParent, closeButton),
                       (showHidePopupAnimation, title, titleDescriptionText, iconPositionWithProductDescription,
                        iconPositionWithoutProductDescription, descriptionsParent, descriptionPrefab, closeSFX))
};

}  // namespace Prototypes::MainMenu
