/*
 * Keeps the id of one tween in a shared cell, which a callback placed on the tween resets when it
 * completes. Stopping, completing, pausing and continuing go through that id and do nothing when
 * the holder is empty.
 */
#include "game/framework/animation/tween_holder.h"

namespace Prototypes {

TweenHolder& TweenHolder::operator=(const TweenHolder& _other) {
  // The copy gets its own cell with the same id. The tween's callback resets only the cell it was
  // made with.
  if (this != &_other) tweenId = std::make_shared<int>(*_other.tweenId);
  return *this;
}

TweenHolder& TweenHolder::operator=(TweenHolder&& _other) noexcept {
  // The cell itself moves, so the running tween's callback now resets this holder, and the source
  // is left with a fresh, empty one.
  if (this != &_other) tweenId = std::exchange(_other.tweenId, NewId());
  return *this;
}

void TweenHolder::SetTweenToHold(Tween& _tween) {
  // Only while it is still the one held: an older tween that ends must not make the holder forget a newer one.
  _tween.PutInFrontOfCompletion({Owner::Process(), [held = std::weak_ptr(tweenId), id = _tween.GetId()] {
                                   // The lock fails when the cell died with its holder before the
                                   // tween ended.
                                   if (const auto current = held.lock(); current && *current == id) {
                                     *current = DEFAULT_TWEEN_ID;
                                   }
                                 }});
  *tweenId = _tween.GetId();
}

Tween& TweenHolder::Replace(Tween& _tween) {
  StopTween();
  SetTweenToHold(_tween);
  return _tween;
}

Tween& TweenHolder::AddOnComplete(Tween& _tween, Callback<> _onCompleteToAdd) {
  return _tween.PutInFrontOfCompletion(std::move(_onCompleteToAdd));
}

void TweenHolder::AddOnComplete(Callback<> _onCompleteToAdd) const {
  if (const Ref<Tween> tween = TryGetTween()) AddOnComplete(*tween, std::move(_onCompleteToAdd));
}

void TweenHolder::StopTween() {
  if (!ContainsTween()) return;
  Tweens::Cancel(std::exchange(*tweenId, DEFAULT_TWEEN_ID));
}

void TweenHolder::CompleteTween() {
  const Ref<Tween> tween = TryGetTween();
  if (!tween) return;
  // Taken before the tween is cancelled and run last, so that the completion finds the holder
  // empty and may give it a new tween.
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

Ref<Tween> TweenHolder::TryGetTween() const { return ContainsTween() ? Tweens::Find(*tweenId) : nullptr; }

}  // namespace Prototypes
