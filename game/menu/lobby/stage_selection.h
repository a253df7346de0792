#pragma once

#include "engine/ui/controls/button.h"
#include "game/framework/ui/carousel/carousel.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/menu/stages/stage_settings.h"

namespace Prototypes::MainMenu {

// The stage that one item of the carousel stands for.
struct StageCarouselItemSettings : CarouselItemSettings {
  StageType stageType{};
};

// One stage in the carousel. A locked one is tinted and carries a lock, which wobbles when the player tries to pick it.
class StageSelectionButton : public CarouselItemSelectionButton {
 public:
  void Init(int _id, std::shared_ptr<const CarouselItemSettings> _settings) override;
  void SetProximity(float _newAlpha) override;

  StageType GetStageType() const { return static_cast<const StageCarouselItemSettings&>(*m_settings).stageType; }
  bool IsLocked() const { return isLocked; }
  void SetLockState(bool _locked);
  void PlayLockedAnimation();
  void StopLockAnimation();

 private:
  void OnDisable() override { StopLockAnimation(); }

  Ref<Image> lockImage;
  Color lockedStageColor;
  Vec3 originalLockScale{1};
  TweenHolder lockedAnimTweenHolder;
  bool isLocked = false;
  BOOST_DESCRIBE_CLASS(StageSelectionButton, (CarouselItemSelectionButton), (), (), (lockImage, lockedStageColor))
};

// The full-screen carousel of stages. Its buttons answer only between the end of its coming and the start of its going.
class StageSelectionController : public Component {
 public:
  struct Settings {
    std::shared_ptr<MainMenu::StageSettings> StageSettings;
    Callback<StageType> OnStageSelected;
    Callback<> OnExit;
  };

  void Show(Settings _settings);
  void Hide();

 private:
  void SetListenersState(bool _listening);
  void ConfirmClicked();

  Ref<Object> graphic;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  Ref<Button> confirmButton;
  Ref<Button> exitButton;
  Ref<CarouselController> carouselController;
  CarouselItemsSettings itemsSettings;
  Settings settings;
  BOOST_DESCRIBE_CLASS(StageSelectionController, (Component), (), (),
                       (graphic, showHideAnimation, confirmButton, exitButton, carouselController))
};

}  // namespace Prototypes::MainMenu
