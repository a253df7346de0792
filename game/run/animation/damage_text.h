#pragma once

#include "game/combat/damage/damage.h"
#include "game/framework/animation/tween_holder.h"
#include "game/framework/core/pauser.h"

namespace engine {
class Label;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// A pooled number that pops up over a hit, rises and fades. It freezes during the game's pause.
class DamageText : public PausableBase {
 public:
  void Init(const Vec3& _originalScale, int _amount);
  void SpawnAndAnimateDmgText(Callback<DamageText&> _onComplete);
  void SetPauseState(bool _pauseState) override;
  // What the number covers of the ground at its full size, and where.
  Vec2 GetGroundSize() const;
  Rect GetGroundRect() const;

 private:
  void Finish();

  float damageTextAnimDuration = 1;
  float damageTextRiseOffset = 1.5f;
  Color startDmgTextColor = Color::WHITE;
  Color endDmgTextColor = Color::WHITE.WithAlpha(0);

  Ref<Label> _dmgText;
  Vec3 originalScale{1};
  Callback<DamageText&> onComplete;
  TweenHolder colorAnimTweenHolder;
  TweenHolder scaleAnimTweenHolder;
  TweenHolder moveAnimTweenHolder;
  BOOST_DESCRIBE_CLASS(DamageText, (PausableBase), (), (),
                       (damageTextAnimDuration, damageTextRiseOffset, startDmgTextColor, endDmgTextColor))
};

// Shows the amounts of hits, up to a limit at once; beyond it a hit shows no number. A number that would cover another
// one is put beside it, and as all of them rise alike, the two never run into each other.
class DamageTextSpawner : public Component {
 public:
  void TrySpawnDamageText(const Damage& _damage, const Vec3& _position);

 private:
  // Nearest to the hit where the number covers as little of the others as may be.
  Vec3 FindFreePlace(const DamageText& _text, const Vec3& _hit) const;

  std::vector<Ref<DamageText>> shownTexts;
  Ref<DamageText> damageTextPrefab;
  int maxDamageTextAmount = 0;
  BOOST_DESCRIBE_CLASS(DamageTextSpawner, (Component), (), (), (damageTextPrefab, maxDamageTextAmount))
};

}  // namespace Prototypes::Duvodoved::Gameplay
