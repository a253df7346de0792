#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/ui_transform.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace standins {

// What a network wants of one full-screen ad.
struct AdRequest {
  enum class Kind { Static, Video, RewardedVideo, Playable };
  enum class Closing { AnyTime, AfterWarning, OnlyAtEnd };

  Kind kind = Kind::Static;
  Closing closing = Closing::AnyTime;
  std::string network;
  // Of a video. It stays well below the time after which any ad counts as watched.
  float seconds = 5;
  // Like all else, these wait for the game's frames: they come after the ad has gone, in the order of happening.
  engine::Callback<> onClicked;
  engine::Callback<> onCompleted;
  engine::Callback<> onClosed;
};

// The full-screen placeholder ad of all the stand-in networks. Like another program in front of the game, it stops the
// game's frames while real time runs on. A video that has played to its end closes by itself.
class AdScreen : public engine::Component {
 public:
  // False when another ad has the screen.
  static bool TryOpen(AdRequest _request);

 private:
  void Begin(AdRequest _request);
  void Animate();
  bool IsVideo() const;
  void ShowProgress();
  void OnTargetTapped();
  void Complete();
  void OnCloseTapped();
  void Close();

  engine::Ref<engine::Label> networkName;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> linkButton;
  // It drifts in a video. In a playable it is what to tap, once at each of these places.
  engine::Ref<engine::Button> mascot;
  std::vector<engine::Vec2> targetPlaces;
  // A static ad shows neither of these two.
  engine::Ref<engine::Slider> progress;
  engine::Ref<engine::Label> status;
  engine::Ref<engine::Object> warning;
  engine::Ref<engine::Button> leaveButton;

  AdRequest request;
  double lastRealTime = 0;
  float secondsPlayed = 0;
  size_t targetsHit = 0;
  bool isCompleted = false;
  BOOST_DESCRIBE_CLASS(AdScreen, (engine::Component), (), (),
                       (networkName, closeButton, linkButton, mascot, targetPlaces, progress, status, warning,
                        leaveButton))
};

}  // namespace standins
