#pragma once

#include <string>

#include "engine/audio/audio_names.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/run/tutorials/player_movement_detectors.h"

namespace engine {
class Image;
}  // namespace engine

namespace Prototypes {
class PopupsBackgroundClickDetector;
class ShowHideAnimation;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class UITargetIndicator;

// Lets the goal arrow grow in beside the hero and then settle into its place.
struct TargetIndicatorTutorialAnimator {
  struct AppearAnimationSettings {
    Vec3 IndicatorAppearScaleSize{1};
    float IndicatorAppearAnimationTime = 0;
    float IndicatorToNormalScaleTime = 0;
    float IndicatorMoveToCorrectPosTime = 0;
    Callback<> OnAppearAnimCompleted;
  };

  static void HideGoalTargetIndicator(UITargetIndicator& _arrow);
  static void PlayTargetIndicatorAppearAnimation(UITargetIndicator& _arrow, const AppearAnimationSettings& _settings);
};

// Keeps the goal arrow hidden until the hero has walked for a while, then pauses the run once to present it against a
// darkened field. It does nothing in a run that does not start with the arrow.
class TargetIndicatorTutorial : public Component {
 public:
  static constexpr const char* PAUSE_GAME_REQUEST_IDENTIFIER = "Target indicator tutorial popup";

 private:
  void OnFirstFrame() override;
  void OpenPopup();
  void PopupOpened();
  void SpawnIndicatorBackground();
  void AllowClosing();
  void TryClosePopup();
  static bool IsFirstStageTutorialActive();
  static void Track(std::string _label);

  float requiredMovementTime = 0;
  float minPopupOnScreenTime = 0;  // Holds only for a new player.
  Ref<Object> graphics;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  Ref<ShowHideAnimation> tutorialTextShowAnim;
  Ref<ShowHideAnimation> tapToCloseTextShowAnim;
  Ref<Image> popupBackgroundImage;
  Ref<PopupsBackgroundClickDetector> closePopupClickDetector;
  AudioEvent onShowPopupSFX;
  Vec3 indicatorAppearScaleSize{2.2f};
  float indicatorAppearAnimationTime = 1;
  float indicatorToNormalScaleTime = 1;
  float indicatorMoveToCorrectPosTime = 1;

  PlayerRequiredMovementTimeDetector requiredMovementTimeDetector;
  Ref<UITargetIndicator> targetIndicator;
  Ref<Object> indicatorBackground;
  bool popupCanBeClosed = false;
  BOOST_DESCRIBE_CLASS(TargetIndicatorTutorial, (Component), (), (),
                       (requiredMovementTime, minPopupOnScreenTime, graphics, showHideAnimation, tutorialTextShowAnim,
                        tapToCloseTextShowAnim, popupBackgroundImage, closePopupClickDetector, onShowPopupSFX,
                        indicatorAppearScaleSize, indicatorAppearAnimationTime, indicatorToNormalScaleTime,
                        indicatorMoveToCorrectPosTime))
};

}  // namespace Prototypes::Duvodoved::Gameplay
