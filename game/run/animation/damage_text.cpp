/*
 * Shows hit amounts as pooled labels. The spawner takes a text from the factory, fills it in,
 * finds it a place among those already shown and starts its tweens; when the rise ends, the text
 * reports back, leaves the list and returns to the pool. The order matters: the size needs the
 * amount, the place needs the size, and the rise starts from the place.
 */
#include "game/run/animation/damage_text.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes::Duvodoved::Gameplay {

// A pooled text comes through here on every reuse, but the label and the scale are taken only the
// first time.
void DamageText::Init(const Vec3& _originalScale, int _amount) {
  if (!_dmgText) {
    _dmgText = GetComponent<Label>();
    originalScale = _originalScale;
  }
  _dmgText->SetText(std::to_string(_amount));
}

// Colour and rise run the full duration while the growth ends at 95% of it, 0.95 s of the default
// 1 s. The rise carries the completion, and its target height is read from the current position,
// so the text must be placed before this call.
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
  // The new tweens know nothing of a pause already in force, so it is applied to them again.
  if (isPaused) SetPauseState(true);
}

void DamageText::SetPauseState(bool _pauseState) {
  PausableBase::SetPauseState(_pauseState);
  for (TweenHolder* holder : {&colorAnimTweenHolder, &scaleAnimTweenHolder, &moveAnimTweenHolder}) {
    isPaused ? holder->PauseTween() : holder->ContinueTween();
  }
}

// Uses the full scale rather than the transform's, which is still growing from half. The absolute
// value keeps the size positive for a mirrored scale.
Vec2 DamageText::GetGroundSize() const { return glm::abs(_dmgText->GetTextRect().size * Vec2(originalScale)); }

Rect DamageText::GetGroundRect() const {
  const Vec2 size = GetGroundSize();
  return {ToGround(GetTransform().GetPosition()) - size / 2.0f, size};
}

void DamageText::Finish() {
  _dmgText->SetEnabled(false);
  onComplete(*this);
}

void DamageTextSpawner::TrySpawnDamageText(const Damage& _damage, const Vec3& _position) {
  const Ref<DamageText> text = MainFactory::Instance()->TryGetPrefabProduct(damageTextPrefab, maxDamageTextAmount);
  if (!text) return;
  const Transform& authored = damageTextPrefab->GetTransform();
  text->Init(authored.GetLocalScale(), _damage.DamageAmount);
  // The text joins shownTexts only after this, or it would count as covering itself.
  text->GetTransform().SetPosition(FindFreePlace(*text, _position + authored.GetLocalPosition()));
  shownTexts.push_back(text);
  text->SpawnAndAnimateDmgText({this, [this](DamageText& _text) {
                                  std::erase(shownTexts, &_text);
                                  MainFactory::Instance()->MakePrefabProductFree(_text);
                                }});
}

Vec3 DamageTextSpawner::FindFreePlace(const DamageText& _text, const Vec3& _hit) const {
  // Steps of the number's own size and a little more, tried in this order: beside, below, above, then further out.
  constexpr float GAP = 0.06f;
  constexpr Vec2 STEPS[] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1},
                            {0, 1}, {1, 1}, {-1, 1}, {2, 0},  {-2, 0}, {0, -2}};
  const Vec2 size = _text.GetGroundSize();

  Vec3 best = _hit;
  float leastCovered = std::numeric_limits<float>::max();
  for (const Vec2& step : STEPS) {
    const Vec2 center = ToGround(_hit) + step * (size + GAP);
    const Rect place{center - size / 2.0f, size};
    float covered = 0;
    for (const Ref<DamageText>& other : shownTexts) {
      if (!other) continue;
      const Rect taken = other->GetGroundRect();
      const Vec2 overlap = glm::min(place.Max(), taken.Max()) - glm::max(place.min, taken.min);
      // Both sides must be positive, since two negative ones would multiply to a false area.
      if (overlap.x > 0 && overlap.y > 0) covered += overlap.x * overlap.y;
    }
    // On a tie the earlier step stays, being nearer to the hit.
    if (covered >= leastCovered) continue;
    leastCovered = covered;
    best = Vec3(center.x, _hit.y, center.y);
    if (covered == 0) break;
  }
  return best;
}

}  // namespace Prototypes::Duvodoved::Gameplay
