#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "game/framework/foundation.h"

namespace Prototypes {

// One animation channel: remembers the tween that runs on it until that tween completes. Completion callbacks added
// through the holder run while it still holds the tween; the tween's own completion runs after it has let go. A tween
// cancelled from outside is still held, until the holder is stopped or given another.
class TweenHolder {
 public:
  static constexpr int DEFAULT_TWEEN_ID = -1;

  TweenHolder() = default;
  explicit TweenHolder(Tween& _tween) { SetTweenToHold(_tween); }
  TweenHolder(const TweenHolder& _other) : tweenId(std::make_shared<int>(*_other.tweenId)) {}
  TweenHolder(TweenHolder&& _other) noexcept : tweenId(std::exchange(_other.tweenId, NewId())) {}
  TweenHolder& operator=(const TweenHolder& _other);
  TweenHolder& operator=(TweenHolder&& _other) noexcept;
  ~TweenHolder() = default;

  // A tween held before runs on; Replace stops it first.
  void SetTweenToHold(Tween& _tween);
  Tween& Replace(Tween& _tween);

  // The added callback runs before those that the tween already has.
  static Tween& AddOnComplete(Tween& _tween, Callback<> _onCompleteToAdd);
  // Only while the held tween runs.
  void AddOnComplete(Callback<> _onCompleteToAdd) const;

  // Without the completion.
  void StopTween();
  // Lets go of the tween, stops it where it is and runs its completion now.
  void CompleteTween();
  void PauseTween() const;
  void ContinueTween() const;

  bool ContainsTween() const { return *tweenId != DEFAULT_TWEEN_ID; }
  // Empty when none is held or the held one has ended.
  Ref<Tween> TryGetTween() const;

 private:
  static std::shared_ptr<int> NewId() { return std::make_shared<int>(DEFAULT_TWEEN_ID); }

  // Shared with the step that lets go when the tween completes, so that the holder may move meanwhile.
  std::shared_ptr<int> tweenId = NewId();
};

}  // namespace Prototypes
