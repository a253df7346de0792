#include "game/run/animation/damage_text.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes::Duvodoved::Gameplay {

void DamageText::Init(const Vec3& _originalScale, int _amount) {
  if (!_dmgText) {
    _dmgText = GetComponent<Label>();
    originalScale = _originalScale;
  }
  _dmgText->SetText(std::to_string(_amount));
}

void DamageText::SpawnAndAnimateDmgText(Callback<DamageText&> _onComplete) {
  constexpr float GROWING_SHARE = 0.95f;
  onComplete = std::move(_onComplete);
  Transform& transform = GetTransform();
  _dmgText->SetEnabled(true);
  _dmgText->SetColor(startDmgTextColor);
  transform.SetLocalScale(originalScale / 2.0f);

  const float seconds = damageTextAnimDuration;
  const auto paint = [this](Color _color) { _dmgText->SetColor(_color); };
  colorAnimTweenHolder.SetTweenToHold(Tweens::Value(this, startDmgTextColor, endDmgTextColor, seconds, paint));
  scaleAnimTweenHolder.SetTweenToHold(
      Tweens::Scale(transform, originalScale, seconds * GROWING_SHARE).SetEase(Ease::OutBack));
  moveAnimTweenHolder.SetTweenToHold(
      Tweens::Move(transform, Axis::Z, transform.GetPosition().z + damageTextRiseOffset, seconds)
          .SetOnComplete({this, &DamageText::Finish}));
  if (isPaused) SetPauseState(true);
}

void DamageText::SetPauseState(bool _pauseState) {
  PausableBase::SetPauseState(_pauseState);
  for (TweenHolder* holder : {&colorAnimTweenHolder, &scaleAnimTweenHolder, &moveAnimTweenHolder}) {
    isPaused ? holder->PauseTween() : holder->ContinueTween();
  }
}

void DamageText::Finish() {
  _dmgText->SetEnabled(false);
  onComplete(*this);
}

void DamageTextSpawner::TrySpawnDamageText(const Damage& _damage, const Vec3& _position) {
  const Ref<DamageText> text = MainFactory::Instance()->TryGetPrefabProduct(damageTextPrefab, maxDamageTextAmount);
  if (!text) return;
  const Transform& authored = damageTextPrefab->GetTransform();
  text->GetTransform().SetPosition(_position + authored.GetLocalPosition());
  text->Init(authored.GetLocalScale(), _damage.DamageAmount);
  text->SpawnAndAnimateDmgText(
      {this, [](DamageText& _text) { MainFactory::Instance()->MakePrefabProductFree(_text); }});
}

}  // namespace Prototypes::Duvodoved::Gameplay
