#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/duration.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Transform;
class UiTransform;

// One running animation, made by Tweens and set up by chaining:
// `Tweens::Scale(icon, Vec3(1), 0.3f).SetEase(Ease::OutBack).SetOnComplete({this, &Card::Shown})`.
// It is gone once it completes, is cancelled or loses its owner, so keep its id or a Ref.
class Tween : public Tracked {
 public:
  static constexpr int ENDLESS = -1;

  // `_apply` gets the eased progress. Its first call comes once the delay is over.
  Tween(Owner _owner, float _seconds, std::function<void(float)> _apply);

  // Never reused.
  int GetId() const { return id; }

  Tween& SetEase(Ease _ease);
  Tween& SetEase(Curve _curve);
  Tween& SetDelay(float _seconds);
  // One round trip is there and back, and takes twice the tween's time.
  Tween& SetPingPong(int _roundTrips = ENDLESS);
  // Replaces the completion, but not the steps put in front of it.
  Tween& SetOnComplete(Callback<> _onComplete);
  // A step that runs before the completion and the steps put in front of it earlier.
  Tween& PutInFrontOfCompletion(Callback<> _step);
  // The steps in front, then the completion.
  Callback<> GetOnComplete() const;

  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }
  // Stops where it is, without the completion.
  void Cancel() { Expire(); }
  // Jumps to the end and runs the completion.
  void Complete();

 private:
  friend class Tweens;

  bool IsLive() const { return GetHandle().IsAlive() && owner.IsAlive(); }
  void Advance(Duration _step);
  void Apply(float _progress);

  int id;
  Owner owner;
  Duration duration;
  std::function<void(float)> apply;
  Callback<> onComplete;
  std::vector<Callback<>> stepsInFront;  // The last put in front runs first.
  Ease ease = Ease::Linear;
  Curve curve;
  Duration elapsed;  // Negative during the delay.
  // A length counts from the frame in which the tween starts, so it makes its first move on the next, whichever part of
  // this frame started it.
  std::int64_t startFrame;
  int roundTrips = 0;
  bool isPaused = false;
};

enum class Axis { X, Y, Z };

// Starts and runs the tweens. They follow game time, on inactive objects and through the game's pause too. A tween of a
// transform belongs to that transform's object, and starts from wherever the transform is when its delay ends.
class Tweens {
 public:
  static Tween& Value(Owner _owner, float _from, float _to, float _seconds, std::function<void(float)> _set);
  static Tween& Value(Owner _owner, Vec3 _from, Vec3 _to, float _seconds, std::function<void(Vec3)> _set);
  static Tween& Value(Owner _owner, Color _from, Color _to, float _seconds, std::function<void(Color)> _set);

  static Tween& Move(Transform& _target, Vec3 _to, float _seconds);
  static Tween& Move(Transform& _target, Axis _axis, float _to, float _seconds);
  static Tween& MoveLocal(Transform& _target, Vec3 _to, float _seconds);
  static Tween& MoveLocal(Transform& _target, Axis _axis, float _to, float _seconds);
  static Tween& MoveAnchored(UiTransform& _target, Vec2 _to, float _seconds);
  static Tween& Scale(Transform& _target, Vec3 _to, float _seconds);
  // The short way round.
  static Tween& RotateLocal(Transform& _target, Quat _to, float _seconds);
  // By any angle, about one of its own axes.
  static Tween& Turn(Transform& _target, Vec3 _axis, float _degrees, float _seconds);

  // Empty once the tween has ended.
  static Ref<Tween> Find(int _id);
  static void Cancel(int _id);
  static void CancelAll(Owner _owner);

  static void Update();
  static void Clear();
};

}  // namespace engine
