#include "game/menu/screens/screens_changer.h"

#include "engine/tween/tween.h"
#include "platform/text/enum_names.h"

namespace Prototypes::MainMenu {

void ChangeScreenAnimation::PlayAnimation(const Settings& _settings) {
  Transform& screen = _settings.NewScreen->GetTransform();
  const Vec3 rest = screen.GetPosition();
  // A tab rests on the middle of the screen, so twice its x is the screen's width.
  const float offset = rest.x * (_settings.MovementDirection == Direction::Right ? 2.0f : -2.0f);
  screen.SetPosition(rest + Vec3(offset, 0, 0));
  tweenHolder.Replace(Tweens::Move(screen, rest, _settings.AnimationTime))
      .SetEase(Ease::InOutQuad)
      .SetOnComplete(_settings.OnComplete);
}

void ScreensChanger::OpenScreen(ScreenType _screenType) {
  if (changeScreenAnimation.IsPlaying()) return;
  const Ref<Screen> screen = GetScreenByType(_screenType);
  if (!screen) return Logger::LogError("Screen not found " + platform::EnumName(_screenType));
  if (screen->IsOpened()) return;

  screen->OpenScreen();
  if (!isContainsActiveScreen) return ScreenOpened(_screenType);

  for (const ScreenByType& other : screensByType) {
    if (other.screenType != _screenType) other.screen->CloseScreen();
  }
  changeScreenAnimation.PlayAnimation({
      .NewScreen = screen->GetObject(),
      .MovementDirection = activeScreen < _screenType ? Direction::Right : Direction::Left,
      .AnimationTime = SHOW_SCREEN_ANIMATION_TIME,
      .OnComplete = {this, [this, _screenType] { ScreenOpened(_screenType); }},
  });
}

Ref<Screen> ScreensChanger::GetScreenByType(ScreenType _screenType) const {
  const auto entry = std::ranges::find(screensByType, _screenType, &ScreenByType::screenType);
  return entry == screensByType.end() ? nullptr : entry->screen;
}

void ScreensChanger::ScreenOpened(ScreenType _screenType) {
  isContainsActiveScreen = true;
  activeScreen = _screenType;
  OnNewScreenOpened.Raise(_screenType);
}

}  // namespace Prototypes::MainMenu
