#include "game/framework/animation/tween_holder.h"

namespace Prototypes {

Tween& TweenHolder::Replace(Tween& _tween) {
  StopTween();
  SetTweenToHold(_tween);
  return _tween;
}

Tween& TweenHolder::AddOnComplete(Tween& _tween, Callback<> _onCompleteToAdd) {
  // Each of the two keeps its own owner.
  return _tween.SetOnComplete(
      {Owner::Process(), [added = std::move(_onCompleteToAdd), earlier = _tween.GetOnComplete()] {
         added();
         earlier();
       }});
}

void TweenHolder::AddOnComplete(Callback<> _onCompleteToAdd) const {
  if (const Ref<Tween> tween = TryGetTween()) AddOnComplete(*tween, std::move(_onCompleteToAdd));
}

void TweenHolder::CompleteTween() {
  const Ref<Tween> tween = TryGetTween();
  if (!tween) return;
  const Callback<> onComplete = tween->GetOnComplete();
  StopTween();
  onComplete();
}

void TweenHolder::PauseTween() const {
  if (const Ref<Tween> tween = TryGetTween()) tween->Pause();
}

void TweenHolder::ContinueTween() const {
  if (const Ref<Tween> tween = TryGetTween()) tween->Resume();
}

}  // namespace Prototypes
