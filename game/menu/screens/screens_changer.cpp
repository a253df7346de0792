/*
 * Switches tabs and slides the new one in. OpenScreen opens the wanted tab, closes the others and
 * starts the slide. ScreenOpened, called at once for the first tab and otherwise when the slide
 * ends, records the active tab and raises the event.
 */
#include "game/menu/screens/screens_changer.h"

#include "engine/tween/tween.h"
#include "platform/text/enum_names.h"

namespace Prototypes::MainMenu {

void ChangeScreenAnimation::PlayAnimation(const Settings& _settings) {
  // Against its anchors, so that it still ends in its place if the window changes meanwhile.
  UiTransform& screen = UiOf(*_settings.NewScreen);
  // The resting place is wherever the tab stands now, so an earlier slide must have ended, or a
  // spot halfway would become its place.
  const Vec2 rest = screen.GetAnchoredPosition();
  const float offset = screen.GetSize().x * (_settings.MovementDirection == Direction::Right ? 1.0f : -1.0f);
  screen.SetAnchoredPosition(rest + Vec2(offset, 0));
  tweenHolder.Replace(Tweens::MoveAnchored(screen, rest, _settings.AnimationTime))
      .SetEase(Ease::InOutQuad)
      .SetOnComplete(_settings.OnComplete);
}

void ChangeScreenAnimation::Finish() const {
  if (const Ref<Tween> tween = tweenHolder.TryGetTween()) tween->Complete();
}

void ScreensChanger::OpenScreen(ScreenType _screenType) {
  // Landing the slide also runs its ScreenOpened, so activeScreen is up to date before the
  // direction is chosen below.
  changeScreenAnimation.Finish();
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
