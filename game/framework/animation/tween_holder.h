#pragma once

#include "engine/tween/tween.h"
#include "game/framework/foundation.h"

namespace Prototypes {

// One animation channel: remembers the tween that runs on it, for as long as that tween lives.
class TweenHolder {
 public:
  static constexpr int DEFAULT_TWEEN_ID = -1;

  TweenHolder() = default;
  explicit TweenHolder(Tween& _tween) { SetTweenToHold(_tween); }

  // A tween held before runs on; Replace stops it first.
  void SetTweenToHold(Tween& _tween) { tweenId = _tween.GetId(); }
  Tween& Replace(Tween& _tween);

  // The added callback runs before those that the tween already has.
  static Tween& AddOnComplete(Tween& _tween, Callback<> _onCompleteToAdd);
  void AddOnComplete(Callback<> _onCompleteToAdd) const;

  // Without the completion.
  void StopTween() { Tweens::Cancel(std::exchange(tweenId, DEFAULT_TWEEN_ID)); }
  // Stops it where it is and runs the completion now.
  void CompleteTween();
  void PauseTween() const;
  void ContinueTween() const;

  bool ContainsTween() const { return static_cast<bool>(TryGetTween()); }
  Ref<Tween> TryGetTween() const { return Tweens::Find(tweenId); }

 private:
  int tweenId = DEFAULT_TWEEN_ID;
};

}  // namespace Prototypes
