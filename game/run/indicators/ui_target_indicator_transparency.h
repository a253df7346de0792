#pragma once

#include <vector>

#include "engine/physics/contact_listeners.h"
#include "engine/physics/layer_mask.h"
#include "game/framework/foundation.h"

namespace engine {
class Image;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// Lets enemies show through the goal arrow while any of them is under it.
class UITargetIndicatorTransparency : public Component, public ITriggerListener {
 public:
  static constexpr float TRANSPARENCY_AMT = 0.85f;

  void SetTrasparencyChangeAllowed(bool _allowed) { isTransparencyChangeAllowed = _allowed; }
  void SetOpaque(bool _opaque);
  Image& GetImage() const { return *image; }
  Image& GetIconImage() const { return *icon; }
  Transform& GetIcon() const;

  void OnTriggerEnter(Collider& _other) override;
  void OnTriggerExit(Collider& _other) override;

 private:
  // Empty for a collider that does not count.
  Ref<Enemy> GetEnemyOf(const Collider& _collider) const;
  void EnemyLeft(Enemy& _enemy);

  Ref<Image> image;
  Ref<Image> icon;
  LayerMask layerMask;
  std::vector<Ref<Enemy>> m_overlapped;
  bool isTransparencyChangeAllowed = true;
  BOOST_DESCRIBE_CLASS(UITargetIndicatorTransparency, (Component), (), (), (image, icon, layerMask))
};

}  // namespace Prototypes::Duvodoved::Gameplay
