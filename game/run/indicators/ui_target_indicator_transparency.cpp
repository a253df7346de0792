/*
 * Keeps a list of the enemies over the arrow's trigger and dims the arrow while it has entries. An
 * enemy joins on trigger enter and leaves on trigger exit or death, both through EnemyLeft. The
 * flag, when off, holds back new entries and changes of look, but not removals.
 */
#include "game/run/indicators/ui_target_indicator_transparency.h"

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/combat/enemies/enemy.h"

namespace Prototypes::Duvodoved::Gameplay {

void UITargetIndicatorTransparency::SetOpaque(bool _opaque) {
  image->SetAlpha(_opaque ? 1 : TRANSPARENCY_AMT);
  icon->SetColor(image->GetColor());
}

Transform& UITargetIndicatorTransparency::GetIcon() const { return icon->GetTransform(); }

void UITargetIndicatorTransparency::OnTriggerEnter(Collider& _other) {
  const Ref<Enemy> enemy = GetEnemyOf(_other);
  // An enemy already listed is skipped, so it is held and subscribed to only once.
  if (!enemy || !isTransparencyChangeAllowed || std::ranges::count(m_overlapped, enemy) > 0) return;
  enemy->OnDeadLocal.Add(this, &UITargetIndicatorTransparency::EnemyLeft);
  m_overlapped.push_back(enemy);
  SetOpaque(false);
}

void UITargetIndicatorTransparency::OnTriggerExit(Collider& _other) {
  if (const Ref<Enemy> enemy = GetEnemyOf(_other)) EnemyLeft(*enemy);
}

Ref<Enemy> UITargetIndicatorTransparency::GetEnemyOf(const Collider& _collider) const {
  return layerMask.Contains(_collider.GetObject().GetLayer()) ? _collider.GetComponent<Enemy>() : nullptr;
}

void UITargetIndicatorTransparency::EnemyLeft(Enemy& _enemy) {
  // It is unlisted even while the look is frozen, or it would hold the arrow transparent ever after.
  _enemy.OnDeadLocal.Remove(this);
  // Empty references are swept out too, so an enemy that no longer exists cannot keep the list
  // from emptying.
  std::erase_if(m_overlapped, [&](const Ref<Enemy>& _each) { return !_each || _each == &_enemy; });
  if (isTransparencyChangeAllowed && m_overlapped.empty()) SetOpaque(true);
}

}  // namespace Prototypes::Duvodoved::Gameplay
