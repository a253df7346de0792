/*
 * Steps through a list of slides, one for each tap, and ends the cinematic when the index passes
 * the last. The start and the taps both go through TryShowNextItem, which puts out the particles
 * of the slide before and lets ShowItem set the picture, the fade and the new particles. The
 * position lives in itemIndex between calls, so PlayCinematic sets it before it shows anything.
 */
#include "game/run/cinematics/slide_show_cinematic.h"

#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/framework/analytics/trackers.h"
#include "game/framework/audio/audio_manager.h"

namespace Prototypes::Duvodoved::Cinematics {
namespace {

constexpr float TRANSITION_SECONDS = 0.5f;

}  // namespace

void SlideShowCinematic::PlayCinematic(Callback<> _onComplete, Callback<CinematicPlayer&> _onHidden) {
  CinematicPlayer::PlayCinematic(std::move(_onComplete), std::move(_onHidden));
  itemIndex = std::max(GetFirstItemIndex(), 0);
  // No advance here, or the starting slide would be skipped: with a start of 2, slide 2 comes
  // first and the first tap brings slide 3.
  TryShowNextItem(false);
  if (!IsPlaying()) return;  // There were no slides, so nothing would stop the music.
  AudioManager::PostEvent(playSlideshowMusic);
  AudioManager::SetStateValue(musicState);
}

void SlideShowCinematic::OnPointerClick(const PointerEvent&) {
  if (IsPlaying()) TryShowNextItem(true);
}

void SlideShowCinematic::CinematicEnded() {
  CinematicPlayer::CinematicEnded();
  AudioManager::PostEvent(stopSlideshowMusic);
}

void SlideShowCinematic::TryShowNextItem(bool _advance) {
  if (_advance) ++itemIndex;
  // With three slides the indexes 0 to 2 are shown, and the tap that makes it 3 ends the show.
  if (itemIndex >= std::ssize(slideShowItems)) return CinematicEnded();
  if (itemIndex > 0) {
    for (const Ref<ParticleEmitter>& emitter : slideShowItems[itemIndex - 1].particles)
      emitter->GetObject().SetActive(false);
  }
  if (itemIndex == CHANGE_MUSIC_INTENSITY_ON_SLIDE) AudioManager::SetStateValue(musicIntenseState);
  ShowItem(slideShowItems[itemIndex]);
}

void SlideShowCinematic::ShowItem(const SlideShowItem& _item) {
  image->SetSprite(_item.sprite);
  // A tap can come before the last fade is over, and that fade would go on writing its alpha over
  // the one set below.
  alphaChangeTweenHolder.StopTween();
  imageCanvasGroup->SetAlpha(_item.useTransitionAnimation ? 0 : 1);
  if (_item.useTransitionAnimation) {
    alphaChangeTweenHolder.SetTweenToHold(
        Tweens::Value(this, 0, 1, TRANSITION_SECONDS, [this](float _alpha) { imageCanvasGroup->SetAlpha(_alpha); }));
  }
  for (const Ref<ParticleEmitter>& emitter : _item.particles) {
    emitter->GetObject().SetActive(true);
    emitter->Stop();
    emitter->Play();
  }
}

bool IntroSlideShowCinematic::IsOpenedSlidesTrackingAllowed() {
  return TutorialsTracker::TRACK_INTRO_CINEMATIC_OPENED_SLIDES;
}

}  // namespace Prototypes::Duvodoved::Cinematics
