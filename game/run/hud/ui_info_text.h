#pragma once

#include <string>

#include "game/framework/animation/tween_holder.h"
#include "game/framework/core/pauser.h"

namespace engine {
class Label;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// A short message that pops up in the middle of the screen for two seconds. A pause holds only its coming.
class UIInfoText : public PausableBase {
 public:
  void ShowText(std::string _text);
  void SetPauseState(bool _pauseState) override;

 private:
  void OnCreate() override { Init(); }
  void Init();
  void HideAfterAWhile();

  Vec3 m_originalScale{1};
  Ref<Label> m_text;
  TweenHolder infoTextAnimTweenHolder;
  TweenHolder hideTweenHolder;
  bool m_isInitialized = false;
  BOOST_DESCRIBE_CLASS(UIInfoText, (PausableBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
