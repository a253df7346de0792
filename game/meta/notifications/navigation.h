#pragma once

#include "game/framework/foundation.h"

namespace Prototypes {
class ButtonBase;
}

namespace Prototypes::Notifications {

class NotificationSignSpawner;

// One step on the way to something that needs attention. It carries a sign while an active path runs through it, and
// hides the sign while its button, if it has one, is greyed out.
class Navigator : public Component {
 public:
  void SetNotificationSignState(bool _enabled);

  Event<Navigator&> OnActivated;
  Event<Navigator&> OnDeactivated;

 private:
  void OnCreate() override { TryInit(); }
  void OnEnable() override;
  void OnDisable() override { OnDeactivated.Raise(*this); }
  void TryInit();
  void FollowButton();

  Ref<NotificationSignSpawner> notificationSignSpawner;
  Ref<ButtonBase> button;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(Navigator, (Component), (), (), ())
};

using NavigationPath = std::vector<Ref<Navigator>>;

// Knows the active paths, so that a step which several of them share keeps its sign until the last one ends.
class NavigationManager : public Tracked {
 public:
  void TryAddNavigator(Navigator& _navigator);
  void AddToActivePaths(const NavigationPath& _path);
  void RemoveFromActivePaths(const NavigationPath& _path);
  bool IsNavigatorUsedInAnyActivePaths(const Ref<Navigator>& _navigator) const;
  void ManuallyDetectActiveNavigators();

 private:
  void NavigatorActivated(Navigator& _navigator);

  std::vector<Ref<Navigator>> navigators;
  std::vector<NavigationPath> activePaths;
};

}  // namespace Prototypes::Notifications
