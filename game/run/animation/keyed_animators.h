/*
 * Lets callers play clips by key instead of by pointer. Each animator searches its list of key and
 * clip pairs, then passes the clip to CustomAnimator or reports the key as missing. Either way the
 * caller gets a PlayingAnimation to chain on, so it need not check for a miss.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/run/animation/custom_animator.h"

namespace Prototypes::Duvodoved::Gameplay {

// An animator whose clips are asked for by name.
class IdentifierBasedAnimator : public CustomAnimator {
 public:
  struct IdentifierBasedAnimation {
    std::string identifier;
    std::shared_ptr<AnimationClip> animation;
    BOOST_DESCRIBE_CLASS(IdentifierBasedAnimation, (), (identifier, animation), (), ())
  };

  using CustomAnimator::PlayAnimation;
  // The inner call takes the clip overload of the base class, which this overload would hide
  // without the using declaration. An entry whose clip is empty is reported just like an unknown
  // name.
  PlayingAnimation& PlayAnimation(std::string_view _identifier) {
    const std::shared_ptr<AnimationClip> clip = TryGetAnimation(_identifier);
    return clip ? PlayAnimation(clip) : ReportMissingAnimation(_identifier);
  }

 private:
  // A linear search in list order; where a name occurs twice, the first entry wins.
  std::shared_ptr<AnimationClip> TryGetAnimation(std::string_view _identifier) const {
    const auto found = std::ranges::find(animations, _identifier, &IdentifierBasedAnimation::identifier);
    return found != animations.end() ? found->animation : nullptr;
  }

  std::vector<IdentifierBasedAnimation> animations;
  BOOST_DESCRIBE_CLASS(IdentifierBasedAnimator, (CustomAnimator), (), (), (animations))
};

// An animator whose clips are asked for by a value of the described enum T.
template <class T>
class TypeBasedAnimator : public CustomAnimator {
 public:
  struct TypeBasedAnimation {
    // An entry that sets no type gets the enum's zero value, which is Idle for EnemyAnimationType.
    T animationType{};
    std::shared_ptr<AnimationClip> animation;
    BOOST_DESCRIBE_CLASS(TypeBasedAnimation, (), (animationType, animation), (), ())
  };

  using CustomAnimator::PlayAnimation;
  PlayingAnimation& PlayAnimation(T _type) {
    const std::shared_ptr<AnimationClip> clip = TryGetAnimationByType(_type);
    // A value outside the described enumerators is reported as "?".
    return clip ? PlayAnimation(clip) : ReportMissingAnimation(boost::describe::enum_to_string(_type, "?"));
  }

 private:
  std::shared_ptr<AnimationClip> TryGetAnimationByType(T _type) const {
    const auto found = std::ranges::find(animations, _type, &TypeBasedAnimation::animationType);
    return found != animations.end() ? found->animation : nullptr;
  }

  std::vector<TypeBasedAnimation> animations;
  BOOST_DESCRIBE_CLASS(TypeBasedAnimator, (CustomAnimator), (), (), (animations))
};

BOOST_DEFINE_ENUM_CLASS(EnemyAnimationType, Idle, Move)

// For an enemy whose clips go by kind rather than by name.
class CustomEnemyAnimator : public TypeBasedAnimator<EnemyAnimationType> {
  BOOST_DESCRIBE_CLASS(CustomEnemyAnimator, (TypeBasedAnimator), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
