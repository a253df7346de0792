/*
 * Fades sprites with value tweens that write a new alpha into the colour at each step. Both
 * classes build their tweens in StartFade and differ in what they hold: one holder for the latest
 * fade, or a list with a holder for each fade.
 */
#include "game/run/animation/fade_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Prototypes::Duvodoved::Gameplay {

void FadeAnimation::Fade(SpriteRenderer& _renderer, float _startAlpha, float _targetAlpha, float _animTime,
                         Callback<> _onComplete) {
  tweenHolder.SetTweenToHold(StartFade(_renderer, _startAlpha, _targetAlpha, _animTime).SetOnComplete(_onComplete));
}

Tween& FadeAnimation::StartFade(SpriteRenderer& _renderer, float _startAlpha, float _targetAlpha, float _animTime) {
  // The colour is copied when the fade starts, so a change made to it while the fade runs is
  // overwritten at the next step.
  const auto paint = [&_renderer, color = _renderer.GetColor()](float _alpha) {
    _renderer.SetColor(color.WithAlpha(_alpha));
  };
  return Tweens::Value(_renderer, _startAlpha, _targetAlpha, _animTime, paint);
}

void FadeMutipleAnimation::Fade(SpriteRenderer& _renderer, float _startAlpha, float _targetAlpha, float _animTime,
                                Callback<> _onComplete) {
  // Holders of finished tweens are dropped first, so the list does not grow with every fade.
  std::erase_if(tweensHolders, [](const TweenHolder& _holder) { return !_holder.TryGetTween(); });
  tweensHolders.emplace_back().SetTweenToHold(
      StartFade(_renderer, _startAlpha, _targetAlpha, _animTime).SetOnComplete(_onComplete));
}

void FadeMutipleAnimation::Fade(const std::vector<Ref<SpriteRenderer>>& _renderers, float _startAlpha,
                                float _targetAlpha, float _animTime, Callback<> _onComplete) {
  // With no sprites nothing starts, and the completion does not run either.
  for (const Ref<SpriteRenderer>& renderer : _renderers)
    Fade(*renderer, _startAlpha, _targetAlpha, _animTime, _onComplete);
}

void FadeMutipleAnimation::Stop() {
  for (TweenHolder& holder : tweensHolders) holder.StopTween();
  tweensHolders.clear();
}

}  // namespace Prototypes::Duvodoved::Gameplay
