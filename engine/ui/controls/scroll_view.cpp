#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float SPRING_RATE = 18;    // Per second; the way back from beyond an end takes about a third of a second.
constexpr float TRACKING_RATE = 25;  // Per second; how quickly the velocity follows the finger's.
constexpr float REST_SPEED = 5;
constexpr float REST_DISTANCE = 0.25f;

// How far the content follows a pull beyond its end: half at first, and never as far as the view is long.
float Resist(float _pull, float _viewSize) { return _pull / (2 + std::abs(_pull) / std::max(_viewSize, 1.0f)); }

}  // namespace

Vec2 ScrollView::GetNormalizedPosition() const {
  const auto [low, high] = GetRange();
  const Vec2 position = content->GetAnchoredPosition();
  Vec2 normalized;
  for (const int axis : {0, 1}) {
    if (high[axis] > low[axis]) normalized[axis] = (high[axis] - position[axis]) / (high[axis] - low[axis]);
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(const Vec2& _position) {
  JumpTo(0, _position.x);
  JumpTo(1, _position.y);
}

void ScrollView::JumpTo(int _axis, float _position) {
  Layout::Update(GetUi());
  const auto [low, high] = GetRange();
  Vec2 position = content->GetAnchoredPosition();
  position[_axis] = glm::mix(high[_axis], low[_axis], _position);
  content->SetAnchoredPosition(position);
  velocity[_axis] = 0;
}

ScrollView::Range ScrollView::GetRange() const {
  // From local values only, so that it holds while a popup around the view is scaled to nothing.
  const Rect& view = GetViewport().GetRect();

  // Content that is smaller than the view rests where its pivot says.
  const Vec2 size = glm::max(content->GetSize() * Vec2(content->GetLocalScale()), view.size);
  const Vec2 min = Vec2(content->GetLocalPosition()) - size * content->GetPivot();
  const Vec2 high = content->GetAnchoredPosition() + view.min - min;
  return {high - (size - view.size), high};
}

Vec2 ScrollView::ToContentSpace(const Vec2& _screenPosition) const {
  return content->GetParent()->ToLocal(Vec3(_screenPosition, 0));
}

bool ScrollView::WantsDrag(const PointerEvent& _event) const {
  const Vec2 moved = (_event.position - _event.pressPosition) * GetAxes();
  return !pointer && content && glm::length(moved) >= CLICK_SLACK && IsOperable();
}

void ScrollView::OnDragBegin(const PointerEvent& _event) {
  pointer = _event.id;
  lastPosition = content->GetAnchoredPosition();
  // The slack is not made up for, or the content would start with a jump.
  const Vec2 start = _event.pressPosition + ClampLength(_event.position - _event.pressPosition, CLICK_SLACK);
  grip = lastPosition - ToContentSpace(start);
}

void ScrollView::OnDrag(const PointerEvent& _event) {
  if (pointer != _event.id) return;
  const auto [low, high] = GetRange();
  const Vec2 wanted = ToContentSpace(_event.position) + grip;
  Vec2 position = content->GetAnchoredPosition();
  for (const int axis : {0, 1}) {
    if (GetAxes()[axis] == 0) continue;
    position[axis] = std::clamp(wanted[axis], low[axis], high[axis]);
    if (elastic) position[axis] += Resist(wanted[axis] - position[axis], GetViewport().GetSize()[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const PointerEvent& _event) {
  if (pointer == _event.id) pointer.reset();
}

void ScrollView::OnWheel(const Vec2& _notches) {
  if (!content || pointer || !IsOperable()) return;
  // Most wheels turn only one way, which then serves a sideways view too.
  const Vec2 notches = vertical ? _notches : Vec2(_notches.x - _notches.y, 0);
  const auto [low, high] = GetRange();
  const Vec2 position = content->GetAnchoredPosition();
  content->SetAnchoredPosition(glm::mix(position, glm::clamp(position - notches * wheelStep, low, high), GetAxes()));
  StopMovement();
}

void ScrollView::OnDisable() {
  pointer.reset();
  StopMovement();
}

void ScrollView::HoldPlace() {
  if (!kept) return;
  if (kept->view == GetViewport().GetSize() && (!holdsPlace || kept->content == content->GetSize())) return;
  const auto [low, high] = GetRange();
  Vec2 position = content->GetAnchoredPosition();
  for (const int axis : {0, 1}) {
    if (kept->along[axis] && high[axis] > low[axis])
      position[axis] = glm::mix(high[axis], low[axis], *kept->along[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::RememberPlace() {
  const auto [low, high] = GetRange();
  const Vec2 normalized = GetNormalizedPosition();
  kept = Place{GetViewport().GetSize(), content->GetSize(), {}};
  for (const int axis : {0, 1}) {
    if (GetAxes()[axis] != 0 && high[axis] > low[axis]) kept->along[axis] = normalized[axis];
  }
}

void ScrollView::Advance(float _seconds) {
  if (!content || _seconds <= 0) return;
  HoldPlace();
  if (!pointer) {
    Glide(_seconds);
  } else if (inertia) {
    velocity = Lerp(velocity, (content->GetAnchoredPosition() - lastPosition) / _seconds, TRACKING_RATE * _seconds);
  }
  const Vec2 position = content->GetAnchoredPosition();
  RememberPlace();
  if (std::exchange(lastPosition, position) != position) OnScrolled.Raise(GetNormalizedPosition());
}

void ScrollView::Glide(float _seconds) {
  const auto [low, high] = GetRange();
  Vec2 position = content->GetAnchoredPosition();
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    float& place = position[axis];
    if (GetAxes()[axis] == 0) {
      speed = 0;
      continue;
    }

    const float end = std::clamp(place, low[axis], high[axis]);
    if (elastic && std::abs(place - end) > REST_DISTANCE) {
      // A critically damped spring, solved exactly so that long frames are safe.
      const float decay = std::exp(-SPRING_RATE * _seconds);
      const float drift = (speed + SPRING_RATE * (place - end)) * _seconds;
      place = end + (place - end + drift) * decay;
      speed = (speed - SPRING_RATE * drift) * decay;
      continue;
    }

    speed *= inertia ? std::pow(deceleration, _seconds) : 0;
    if (std::abs(speed) < REST_SPEED) speed = 0;
    place = end + speed * _seconds;
    if (!elastic && (place < low[axis] || place > high[axis])) {
      place = std::clamp(place, low[axis], high[axis]);
      speed = 0;
    }
  }
  if (position != content->GetAnchoredPosition()) content->SetAnchoredPosition(position);
}

}  // namespace engine
