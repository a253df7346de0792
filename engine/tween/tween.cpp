/*
 * Runs timed changes of values and transform properties. The starting functions wrap a setter in a
 * function of eased progress and append a tween to one shared list. Update moves the eligible
 * tweens on by the frame's step, and each passes its progress through its ease or curve to that
 * function. Completing or cancelling only marks a tween as ended; Update drops it after its loop,
 * so a callback can start or cancel tweens while the list is being walked.
 */
#include "engine/tween/tween.h"

#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/ui_transform.h"

namespace engine {
namespace {

// In order of starting, which is also the order of their ids.
std::vector<std::unique_ptr<Tween>> tweens;
// Raised before it is used, so the first id is 1.
int lastId = 0;

// Appending keeps the list sorted by id, which Find's binary search needs. The tween sits on the
// heap, so the returned reference survives growth of the list, but not the tween's removal.
Tween& Start(Owner _owner, float _seconds, std::function<void(float)> _apply) {
  return *tweens.emplace_back(std::make_unique<Tween>(_owner, _seconds, std::move(_apply)));
}

// Exact at both ends, and free to overshoot.
template <class T>
T Blend(const T& _from, const T& _to, float _t) {
  // The weights may leave 0 to 1: from 0 to 10 at 1.1 gives 11. At 1 the start has weight 0, so no
  // rounding from a difference of the two remains.
  return _from * (1 - _t) + _to * _t;
}

// A weighted sum of two rotations would not keep unit length, so they get their own overload.
Quat Blend(const Quat& _from, const Quat& _to, float _t) { return glm::slerp(_from, _to, _t); }

template <class T>
Tween& StartValue(Owner _owner, T _from, T _to, float _seconds, std::function<void(T)> _set) {
  return Start(_owner, _seconds, [=, set = std::move(_set)](float _t) { set(Blend(_from, _to, _t)); });
}

template <class Target, class T, class Get, class Set>
Tween& StartProperty(Target& _target, T _to, float _seconds, Get _get, Set _set) {
  // `from` lives inside the stored function: the first call fills it and later ones reuse it,
  // since reading the property again would blend from a value already moved. The target is held by
  // reference, so its object is made the owner and the tween ends with it.
  return Start(_target.GetObject(), _seconds, [=, &_target, from = std::optional<T>()](float _t) mutable {
    if (!from) from = std::invoke(_get, _target);
    std::invoke(_set, _target, Blend(*from, _to, _t));
  });
}

template <class Get, class Set>
Tween& StartAxis(Transform& _target, Axis _axis, float _to, float _seconds, Get _get, Set _set) {
  const int index = static_cast<int>(_axis);
  const auto getAxis = [=](Transform& _transform) { return (_transform.*_get)()[index]; };
  const auto setAxis = [=](Transform& _transform, float _value) {
    // The whole vector is read afresh on each step and only one component replaced, so tweens of
    // the other axes can run at the same time.
    Vec3 position = (_transform.*_get)();
    position[index] = _value;
    (_transform.*_set)(position);
  };
  return StartProperty(_target, _to, _seconds, getAxis, setAxis);
}

}  // namespace

Tween::Tween(Owner _owner, float _seconds, std::function<void(float)> _apply)
    : id(++lastId), owner(_owner), duration(_seconds), apply(std::move(_apply)), startFrame(Time::FrameNumber()) {}

Tween& Tween::SetEase(Ease _ease) {
  ease = _ease;
  return *this;
}

// A curve that is not empty wins over an Ease, whichever of the two was set last.
Tween& Tween::SetEase(Curve _curve) {
  curve = std::move(_curve);
  return *this;
}

Tween& Tween::SetDelay(float _seconds) {
  // A delay of 0.5 starts the clock at -0.5, and Advance applies nothing until it reaches 0.
  // Calling this on a running tween rewinds it, but a start value it has already read stays.
  elapsed = -Duration(std::max(_seconds, 0.0f));
  return *this;
}

Tween& Tween::SetPingPong(int _roundTrips) {
  roundTrips = _roundTrips;
  return *this;
}

Tween& Tween::SetOnComplete(Callback<> _onComplete) {
  onComplete = std::move(_onComplete);
  return *this;
}

Tween& Tween::PutInFrontOfCompletion(Callback<> _step) {
  stepsInFront.push_back(std::move(_step));
  return *this;
}

// Works on copies, so steps or a completion set afterwards do not reach a callback that was
// already handed out.
Callback<> Tween::GetOnComplete() const {
  // Each step keeps its own owner.
  return {Owner::Process(), [steps = stepsInFront, completion = onComplete] {
            for (const Callback<>& step : std::views::reverse(steps)) step();
            completion();
          }};
}

void Tween::Complete() {
  if (!IsLive()) return;
  // Round trips finish where they began, at 0, and a plain tween finishes at 1.
  Apply(roundTrips == 0 ? 1 : 0);
  if (!IsLive()) return;  // The last value may have cancelled it.
  // Ended before the callbacks run, so a step that calls Complete on this tween again returns at
  // once instead of running them twice.
  Expire();
  // Held apart from the tween, which a step may cause to be cleared away.
  const std::vector<Callback<>> steps = std::move(stepsInFront);
  const Callback<> completion = onComplete;
  for (const Callback<>& step : std::views::reverse(steps)) step();
  completion();
}

void Tween::Advance(Duration _step) {
  elapsed += _step;
  if (elapsed < Duration()) return;
  // No round trips last one duration, and three last six. A plain tween without length completes
  // here on its first step after the delay.
  if (roundTrips != ENDLESS && elapsed >= duration * std::max(1, 2 * roundTrips)) return Complete();

  // Counts durations and folds them into there and back: with a duration of 2 s, 3 s is 1.5 legs,
  // which runs back to 0.5, and 5 s is 2.5 legs, which wraps to 0.5 on the way out. An endless
  // tween without length stays at 1, which avoids a division by zero.
  const double legs = duration.IsPositive() ? std::fmod(Fraction(elapsed, duration), 2) : 1;
  Apply(static_cast<float>(legs <= 1 ? legs : 2 - legs));
}

// A failure also stops Complete from running the completion, because the tween is no longer live
// when this returns.
void Tween::Apply(float _progress) {
  try {
    apply(curve.IsEmpty() ? ApplyEase(ease, _progress) : curve.Evaluate(_progress));
  } catch (...) {
    LogCurrentException();
    Cancel();  // It would fail the same way on every frame.
  }
}

Tween& Tweens::Value(Owner _owner, float _from, float _to, float _seconds, std::function<void(float)> _set) {
  return StartValue(_owner, _from, _to, _seconds, std::move(_set));
}

Tween& Tweens::Value(Owner _owner, Vec3 _from, Vec3 _to, float _seconds, std::function<void(Vec3)> _set) {
  return StartValue(_owner, _from, _to, _seconds, std::move(_set));
}

Tween& Tweens::Value(Owner _owner, Color _from, Color _to, float _seconds, std::function<void(Color)> _set) {
  return StartValue(_owner, _from, _to, _seconds, std::move(_set));
}

Tween& Tweens::Move(Transform& _target, Vec3 _to, float _seconds) {
  return StartProperty(_target, _to, _seconds, &Transform::GetPosition, &Transform::SetPosition);
}

Tween& Tweens::Move(Transform& _target, Axis _axis, float _to, float _seconds) {
  return StartAxis(_target, _axis, _to, _seconds, &Transform::GetPosition, &Transform::SetPosition);
}

Tween& Tweens::MoveLocal(Transform& _target, Vec3 _to, float _seconds) {
  return StartProperty(_target, _to, _seconds, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}

Tween& Tweens::MoveLocal(Transform& _target, Axis _axis, float _to, float _seconds) {
  return StartAxis(_target, _axis, _to, _seconds, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}

Tween& Tweens::MoveAnchored(UiTransform& _target, Vec2 _to, float _seconds) {
  return StartProperty(_target, _to, _seconds, &UiTransform::GetAnchoredPosition, &UiTransform::SetAnchoredPosition);
}

Tween& Tweens::Scale(Transform& _target, Vec3 _to, float _seconds) {
  return StartProperty(_target, _to, _seconds, &Transform::GetLocalScale, &Transform::SetLocalScale);
}

Tween& Tweens::RotateLocal(Transform& _target, Quat _to, float _seconds) {
  return StartProperty(_target, _to, _seconds, &Transform::GetLocalRotation, &Transform::SetLocalRotation);
}

// Each step turns from the stored start, so rounding does not build up and 720 degrees makes two
// full turns, which a blend between two rotations could not. Other changes to the local rotation
// meanwhile are overwritten.
Tween& Tweens::Turn(Transform& _target, Vec3 _axis, float _degrees, float _seconds) {
  return Start(_target.GetObject(), _seconds, [=, &_target, from = std::optional<Quat>()](float _t) mutable {
    if (!from) from = _target.GetLocalRotation();
    _target.SetLocalRotation(*from * AngleAxis(_degrees * _t, _axis));
  });
}

Ref<Tween> Tweens::Find(int _id) {
  // Gives the first id not below the one sought: with 3, 5 and 8 in the list, 6 lands on 8 and is
  // rejected. An ended tween can still be in the list, hence the check that it is live.
  const auto found = std::ranges::lower_bound(tweens, _id, {}, &Tween::id);
  return found != tweens.end() && (*found)->id == _id && (*found)->IsLive() ? found->get() : nullptr;
}

void Tweens::Cancel(int _id) {
  if (const Ref<Tween> tween = Find(_id)) tween->Cancel();
}

void Tweens::CancelAll(Owner _owner) {
  for (const auto& tween : tweens) {
    if (tween->owner == _owner) tween->Cancel();
  }
}

void Tweens::Update() {
  // One that was started in this frame, by an update before this or by a completion during it, waits for the next.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Looked up by index because a callback may grow the list and invalidate iterators. Being live
    // is checked at its turn, so one cancelled by an earlier tween in this pass is skipped.
    Tween& tween = *tweens[i];
    if (tween.IsLive() && !tween.isPaused && tween.startFrame != Time::FrameNumber()) tween.Advance(Time::Step());
  }
  std::erase_if(tweens, [](const auto& _tween) { return !_tween->IsLive(); });
}

// Runs no completions, and leaves the id counter alone so that old ids stay unused.
void Tweens::Clear() { tweens.clear(); }

}  // namespace engine
