/*
 * Plays a message as a chain of two tweens: the label grows to its authored scale, then a delayed
 * tween shrinks it and switches the object off. A new message cancels a waiting hide and starts
 * over. Init runs from OnCreate or ShowText, whichever comes first.
 */
#include "game/run/hud/ui_info_text.h"

#include "engine/ui/label.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float SCALE_TIME = 0.1f;
constexpr float ON_SCREEN_TIME = 2;

}  // namespace

void UIInfoText::Init() {
  if (std::exchange(m_isInitialized, true)) return;
  // Read before the scale is zeroed; the guard above keeps a second Init from saving that zero.
  m_originalScale = GetTransform().GetLocalScale();
  GetTransform().SetLocalScale(Vec3(0));
  m_text = GetComponent<Label>();
  if (m_text) m_text->SetAlpha(0);
}

void UIInfoText::ShowText(std::string _text) {
  Init();
  if (!m_text) return;
  hideTweenHolder.StopTween();
  GetTransform().SetLocalScale(Vec3(0));
  m_text->SetAlpha(1);
  GetObject().SetActive(true);
  m_text->SetText(std::move(_text));
  infoTextAnimTweenHolder.Replace(Tweens::Scale(GetTransform(), m_originalScale, SCALE_TIME))
      .SetOnComplete({this, &UIInfoText::HideAfterAWhile});
}

void UIInfoText::HideAfterAWhile() {
  hideTweenHolder.Replace(Tweens::Scale(GetTransform(), Vec3(0), SCALE_TIME))
      .SetDelay(ON_SCREEN_TIME)
      .SetOnComplete({this, [this] { GetObject().SetActive(false); }});
}

void UIInfoText::SetPauseState(bool _pauseState) {
  PausableBase::SetPauseState(_pauseState);
  _pauseState ? infoTextAnimTweenHolder.PauseTween() : infoTextAnimTweenHolder.ContinueTween();
}

}  // namespace Prototypes::Duvodoved::Gameplay
