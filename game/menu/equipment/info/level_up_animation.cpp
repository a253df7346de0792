/*
 * Scales two groups of objects up and back, a fixed set and the stat rows passed in. Each group
 * resets itself before it plays, so a quick second level-up starts from normal size.
 */
#include "game/menu/equipment/info/level_up_animation.h"

#include "game/menu/equipment/info/stats.h"

namespace Prototypes::Equipment {

void LevelUpAnimation::Play(const std::vector<Ref<Stats>>& _stats) {
  std::vector<Ref<Object>> additionalObjectsToUse;
  for (const Ref<Stats>& row : _stats) {
    if (row->CanLevelUp()) additionalObjectsToUse.push_back(row->GetObject());
  }
  // The offset is added to a scale of 1, so the default of 0.1 peaks at 1.1.
  const Vec3 scale = Vec3(1) + scaleAnimOffset;
  objectsToScaleAnimation.Play(objectsToUse, scale, scaleAnimTime, scaleAnimLoopsCount);
  statsToScaleAnimation.Play(additionalObjectsToUse, scale, scaleAnimTime, scaleAnimLoopsCount);
}

void LevelUpAnimation::Reset() {
  objectsToScaleAnimation.Reset();
  statsToScaleAnimation.Reset();
}

void LevelUpAnimation::ObjectsScaleAnimation::Play(const std::vector<Ref<Object>>& _objects, Vec3 _scale,
                                                   float _seconds, int _loops) {
  Reset();
  usedObjects = _objects;
  for (const Ref<Object>& object : usedObjects) {
    tweensHolders.emplace_back(Tweens::Scale(object->GetTransform(), _scale, _seconds).SetPingPong(_loops));
  }
}

void LevelUpAnimation::ObjectsScaleAnimation::Reset() {
  // Tweens stop before the scale is restored, or a running one would overwrite it. Objects return
  // to exactly 1, so that has to be their normal scale.
  for (TweenHolder& holder : tweensHolders) holder.StopTween();
  tweensHolders.clear();
  for (const Ref<Object>& object : usedObjects) object->GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace Prototypes::Equipment
