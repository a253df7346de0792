#pragma once

#include <vector>

#include "game/framework/animation/tween_holder.h"

namespace Prototypes::Equipment {

class Stats;

// Bounces some parts of the item popup after a level-up, and with them the stat rows that can grow further.
class LevelUpAnimation : public Component {
 public:
  void Play(const std::vector<Ref<Stats>>& _stats);
  void Reset();

 private:
  // One group of bouncing objects.
  class ObjectsScaleAnimation {
   public:
    void Play(const std::vector<Ref<Object>>& _objects, Vec3 _scale, float _seconds, int _loops);
    // Puts them all back to their own size.
    void Reset();

   private:
    std::vector<Ref<Object>> usedObjects;
    std::vector<TweenHolder> tweensHolders;
  };

  std::vector<Ref<Object>> objectsToUse;
  Vec3 scaleAnimOffset{0.1f};
  float scaleAnimTime = 0.1f;
  int scaleAnimLoopsCount = 1;
  ObjectsScaleAnimation objectsToScaleAnimation;
  ObjectsScaleAnimation statsToScaleAnimation;
  BOOST_DESCRIBE_CLASS(LevelUpAnimation, (Component), (), (),
                       (objectsToUse, scaleAnimOffset, scaleAnimTime, scaleAnimLoopsCount))
};

}  // namespace Prototypes::Equipment
