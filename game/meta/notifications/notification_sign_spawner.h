#pragma once

#include "game/framework/ui/buttons/press_animations.h"

namespace Prototypes::Notifications {

// The badge itself: a small sign that hops on a corner of its parent.
class NotificationSign : public Component {
 public:
  UiTransform& GetRect() const { return *rect; }
  JumpingUIAnimation& GetJumpingAnimation() const { return *jumpingUIAnimation; }

 private:
  Ref<UiTransform> rect;
  Ref<JumpingUIAnimation> jumpingUIAnimation;
  BOOST_DESCRIBE_CLASS(NotificationSign, (Component), (), (), (rect, jumpingUIAnimation))
};

// Borrows at most one sign from the pool and keeps it under a parent of the caller's choice. The sign shows only while
// badges as a whole do.
class NotificationSignSpawner : public Component {
 public:
  // The object's spawner, which is added if it has none.
  static NotificationSignSpawner& Of(Object& _object);

  void TrySetNotificationSign(Transform& _parent);
  void TryRemoveNotificationSign();
  void SetSignState(bool _present, Transform& _parent);
  void ForceSetSignInvisibility(bool _invisible);
  bool IsNotificationSignExist() const { return static_cast<bool>(spawnedNotificationSign); }

 private:
  void OnEnable() override { UpdateSignVisibility(); }
  void UpdateSignVisibility();

  Ref<NotificationSign> spawnedNotificationSign;
  bool isSignVisibilityListenerSet = false;
  bool isForcedInvisible = false;
  BOOST_DESCRIBE_CLASS(NotificationSignSpawner, (Component), (), (), ())
};

}  // namespace Prototypes::Notifications
