/*
 * Describes a cinematic made of still slides. The base class keeps the slides, the current index
 * and the fade, and leaves two things to virtual methods: which slide comes first and how a slide
 * is put on the screen. The intro changes only the first of these, with an index of its own. The
 * index and the fade tween are state of the running show and stay out of the described fields.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_names.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"
#include "game/framework/animation/tween_holder.h"
#include "game/run/cinematics/cinematic_player.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleEmitter;
}  // namespace engine

namespace Prototypes::Duvodoved::Cinematics {

struct SlideShowItem {
  Sprite sprite;
  // When true the picture fades in from nothing, otherwise it is at full alpha at once.
  bool useTransitionAnimation = true;
  // Their objects are on only during this slide.
  std::vector<Ref<ParticleEmitter>> particles;
  BOOST_DESCRIBE_CLASS(SlideShowItem, (), (sprite, useTransitionAnimation, particles), (), ())
};

// Still pictures with music. Each tap shows the next, and nothing else does.
class SlideShowCinematic : public CinematicPlayer, public ClickHandler {
 public:
  // Counted from zero, so this is the sixth slide.
  static constexpr int CHANGE_MUSIC_INTENSITY_ON_SLIDE = 5;

  void PlayCinematic(Callback<> _onComplete, Callback<CinematicPlayer&> _onHidden) override;
  void OnPointerClick(const PointerEvent&) override;
  // Once the last slide has been tapped away this equals the number of slides, so it is no longer
  // a valid index into them.
  int GetCurrentItemIndex() const { return itemIndex; }

 protected:
  void CinematicEnded() override;
  // A negative result is raised to 0, and one at or past the end of the list ends the show at
  // once.
  virtual int GetFirstItemIndex() const { return 0; }
  virtual void ShowItem(const SlideShowItem& _item);

 private:
  // Moves on by one first if `_advance` is true, otherwise shows the slide at the current index.
  void TryShowNextItem(bool _advance);

  Ref<Image> image;
  Ref<CanvasGroup> imageCanvasGroup;
  std::vector<SlideShowItem> slideShowItems;
  AudioEvent playSlideshowMusic;
  AudioEvent stopSlideshowMusic;
  AudioState musicState;
  AudioState musicIntenseState;
  TweenHolder alphaChangeTweenHolder;
  int itemIndex = 0;
  BOOST_DESCRIBE_CLASS(SlideShowCinematic, (CinematicPlayer), (), (),
                       (image, imageCanvasGroup, slideShowItems, playSlideshowMusic, stopSlideshowMusic, musicState,
                        musicIntenseState))
};

// The story that a new player sees.
class IntroSlideShowCinematic : public SlideShowCinematic {
 public:
  static bool IsOpenedSlidesTrackingAllowed();

 private:
  int GetFirstItemIndex() const override { return cinematicStartIndex; }

  int cinematicStartIndex = 0;
  BOOST_DESCRIBE_CLASS(IntroSlideShowCinematic, (SlideShowCinematic), (), (), (cinematicStartIndex))
};

}  // namespace Prototypes::Duvodoved::Cinematics
