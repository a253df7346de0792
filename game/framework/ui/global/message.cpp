/*
 * Runs the toast on two tweens that start together: one pops the scale up, the other waits, fades
 * the alpha and then switches the graphic off.
 */
#include "game/framework/ui/global/message.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/framework/audio/audio_manager.h"

namespace Prototypes {
namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.2f;

}  // namespace

void Message::ShowMessage(std::string _message, bool _playSFX, float _onScreenTime) {
  graphic->SetActive(true);
  messageText->SetText(std::move(_message));

  graphic->GetTransform().SetLocalScale(Vec3(0));
  scaleTweenHolder.Replace(Tweens::Scale(graphic->GetTransform(), Vec3(1), POP_SECONDS)).SetEase(Ease::OutBack);

  // An earlier toast's fade leaves the alpha at or near 0, so it is restored here.
  canvasGroup->SetAlpha(1);
  // The delay counts from this call, not from the end of the pop: 0.8 on screen plus the 0.2 fade
  // switches the graphic off after 1 second.
  fadeTweenHolder
      .Replace(Tweens::Value(this, 1, 0, FADE_SECONDS, [this](float _alpha) { canvasGroup->SetAlpha(_alpha); }))
      .SetDelay(_onScreenTime)
      .SetOnComplete({this, [this] { graphic->SetActive(false); }});

  if (_playSFX) AudioManager::PostEvent(showSFX);
}

}  // namespace Prototypes
