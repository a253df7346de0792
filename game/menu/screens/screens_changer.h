#pragma once

#include "game/framework/animation/tween_holder.h"
#include "game/framework/data/direction.h"
#include "game/menu/screens/screen.h"

namespace Prototypes::MainMenu {

// Slides a tab to its place from one screen's width away.
class ChangeScreenAnimation {
 public:
  struct Settings {
    Ref<Object> NewScreen;
    Direction MovementDirection = Direction::Left;  // The side that it comes from.
    float AnimationTime = 0;
    Callback<> OnComplete;
  };

  void PlayAnimation(const Settings& _settings);
  bool IsPlaying() const { return tweenHolder.ContainsTween(); }
  // Puts the tab in its place and reports the slide over.
  void Finish() const;

 private:
  TweenHolder tweenHolder;
};

// Switches between the menu's tabs. The old tab closes at the request; the new one counts as active when its slide has
// ended. A request during a slide lands that slide at once, so that a quick second tap is not lost.
class ScreensChanger : public Tracked {
 public:
  static constexpr float SHOW_SCREEN_ANIMATION_TIME = 0.1f;

  explicit ScreensChanger(std::vector<ScreenByType> _screensByType) : screensByType(std::move(_screensByType)) {}

  // The very first request neither slides nor closes anything.
  void OpenScreen(ScreenType _screenType);
  Ref<Screen> GetScreenByType(ScreenType _screenType) const;
  ScreenType GetActiveScreen() const { return activeScreen; }
  static constexpr float GetChangeScreenAnimationTime() { return SHOW_SCREEN_ANIMATION_TIME; }

  Event<ScreenType> OnNewScreenOpened;

 private:
  void ScreenOpened(ScreenType _screenType);

  ScreenType activeScreen = ScreenType::Shop;
  bool isContainsActiveScreen = false;
  std::vector<ScreenByType> screensByType;
  ChangeScreenAnimation changeScreenAnimation;
};

}  // namespace Prototypes::MainMenu
