/*
 * Reacts to the carousel's closest item: the arrow compares that item's ID with the one stored ID
 * and hides on a match, or shows otherwise.
 */
#pragma once

#include "engine/audio/audio_names.h"
#include "engine/ui/pointer.h"
#include "game/framework/foundation.h"

namespace Prototypes {

class Carousel;

// Steps a carousel by one item, and shrinks away at its end of the row.
class ScrollArrow : public Component, public ClickHandler {
 public:
  enum class CharSelectScrollDir { Left, Right };
  BOOST_DESCRIBE_NESTED_ENUM(CharSelectScrollDir, Left, Right)

  void Init(int _hideAtID);
  // m_hidingID is 0 until another value is stored. Once it holds 4, a closest ID of 4 hides the
  // arrow, while 3 or 5 shows it.
  void UpdateClosestID(int _currentClosestID) { _currentClosestID == m_hidingID ? Hide() : Show(); }

  void OnPointerClick(const PointerEvent&) override;

 private:
  void Show();
  void Hide();
  void StartPulsating();

  CharSelectScrollDir scrollDirection = CharSelectScrollDir::Left;
  Ref<Carousel> carousel;
  AudioEvent clickSFX;
  Vec3 m_initScale;
  int m_hidingID = 0;
  bool m_isShowing = false;
  bool m_isInitialized = false;
  BOOST_DESCRIBE_CLASS(ScrollArrow, (Component), (), (), (scrollDirection, carousel, clickSFX))
};

}  // namespace Prototypes
