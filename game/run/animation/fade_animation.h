#pragma once

#include <list>
#include <vector>

#include "game/framework/animation/tween_holder.h"
#include "game/framework/foundation.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Fades a sprite's alpha evenly and leaves its colour as it is. A new fade does not cancel one that is running.
class FadeAnimation : public Tracked {
 public:
  virtual void Fade(SpriteRenderer& _renderer, float _startAlpha, float _targetAlpha, float _animTime,
                    Callback<> _onComplete = {});
  // The latest fade, without its completion.
  virtual void Stop() { tweenHolder.StopTween(); }

 protected:
  Tween& StartFade(SpriteRenderer& _renderer, float _startAlpha, float _targetAlpha, float _animTime);

 private:
  TweenHolder tweenHolder;
};

// The same for any number of sprites at once; Stop cancels them all.
class FadeMutipleAnimation : public FadeAnimation {
 public:
  void Fade(SpriteRenderer& _renderer, float _startAlpha, float _targetAlpha, float _animTime,
            Callback<> _onComplete = {}) override;
  // The completion runs once for each sprite.
  void Fade(const std::vector<Ref<SpriteRenderer>>& _renderers, float _startAlpha, float _targetAlpha, float _animTime,
            Callback<> _onComplete = {});
  void Stop() override;

 private:
  std::list<TweenHolder> tweensHolders;
};

}  // namespace Prototypes::Duvodoved::Gameplay
