/*
 * Scrolls the carousel by one item per click, and shows or hides the arrow by scaling it. Init
 * puts it at full size, and Show grows it back and then starts the pulse. The tweens share one
 * scale, so the old ones are cancelled before a change of direction.
 */
#include "game/framework/ui/carousel/scroll_arrow.h"

#include "engine/tween/tween.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/carousel/carousel.h"

namespace Prototypes {
namespace {

constexpr float SHOW_HIDE_SECONDS = 0.2f;
constexpr float PULSE_SECONDS = 1;
constexpr float PULSE_SCALE = 1.2f;

}  // namespace

void ScrollArrow::Init(int _hideAtID) {
  m_hidingID = _hideAtID;
  // Read only once, because a later Init may find the arrow shrunk or in mid-pulse.
  if (!std::exchange(m_isInitialized, true)) m_initScale = GetTransform().GetLocalScale();
  Tweens::CancelAll(GetObject());
  GetTransform().SetLocalScale(m_initScale);
  m_isShowing = true;
}

void ScrollArrow::OnPointerClick(const PointerEvent&) {
  scrollDirection == CharSelectScrollDir::Left ? carousel->ScrollToPrev() : carousel->ScrollToNext();
  AudioManager::PostEvent(clickSFX);
}

void ScrollArrow::Show() {
  // A repeated call stops here and leaves a running pulse undisturbed.
  if (std::exchange(m_isShowing, true)) return;
  Tweens::CancelAll(GetObject());
  Tweens::Scale(GetTransform(), m_initScale, SHOW_HIDE_SECONDS).SetOnComplete({this, &ScrollArrow::StartPulsating});
}

void ScrollArrow::Hide() {
  if (!std::exchange(m_isShowing, false)) return;
  Tweens::CancelAll(GetObject());
  Tweens::Scale(GetTransform(), Vec3(0), SHOW_HIDE_SECONDS);
}

void ScrollArrow::StartPulsating() {
  Tweens::Scale(GetTransform(), m_initScale * PULSE_SCALE, PULSE_SECONDS).SetPingPong();
}

}  // namespace Prototypes
