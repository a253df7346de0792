/*
 * Puts signs on the steps that lead to something in need of attention, and takes them off again. A
 * Navigator registers itself once and raises an event whenever it is switched on or off. The
 * manager keeps the active paths and searches them to learn whether a step still needs its sign. A
 * step that is switched off gives its sign up, and gets it back on its return if a path still runs
 * through it.
 */
#include "game/meta/notifications/navigation.h"

#include "game/framework/ui/buttons/button_base.h"
#include "game/meta/notifications/notification_manager.h"
#include "game/meta/notifications/notification_sign_spawner.h"

namespace Prototypes::Notifications {

void Navigator::TryInit() {
  // Setup is done by whichever comes first, OnCreate or a request for a sign, so a step can be
  // given a sign before its own OnCreate.
  if (std::exchange(isInitialized, true)) return;
  NotificationManager::Instance()->AddNavigator(*this);
  // A spawner of its own, since the object may also put a sign on itself.
  notificationSignSpawner = GetObject().AddComponent<NotificationSignSpawner>();
  button = GetComponent<ButtonBase>();
  if (button) button->InteractableStateChanged.Add(this, &Navigator::FollowButton);
  FollowButton();
}

void Navigator::OnEnable() {
  FollowButton();
  OnActivated.Raise(*this);
}

void Navigator::FollowButton() {
  if (button) notificationSignSpawner->ForceSetSignInvisibility(!button->IsInteractive());
}

void Navigator::SetNotificationSignState(bool _enabled) {
  TryInit();
  notificationSignSpawner->SetSignState(_enabled, GetTransform());
}

void NavigationManager::TryAddNavigator(Navigator& _navigator) {
  // Adding a step twice would also subscribe to its events twice.
  if (std::ranges::count(navigators, Ref<Navigator>(_navigator)) > 0) return;
  _navigator.OnActivated.Add(this, &NavigationManager::NavigatorActivated);
  _navigator.OnDeactivated.Add(this, [](Navigator& _hidden) { _hidden.SetNotificationSignState(false); });
  navigators.push_back(_navigator);
}

void NavigationManager::AddToActivePaths(const NavigationPath& _path) {
  activePaths.push_back(_path);
  for (const Ref<Navigator>& navigator : _path) {
    if (navigator) navigator->SetNotificationSignState(true);
  }
}

void NavigationManager::RemoveFromActivePaths(const NavigationPath& _path) {
  // One entry only: another notification may lead the same way.
  if (const auto entry = std::ranges::find(activePaths, _path); entry != activePaths.end()) activePaths.erase(entry);
  // The path's entry must be gone by now, or each step would still count as used. With the paths
  // tab-shop and tab-missions active, removing the first clears shop and leaves tab.
  for (const Ref<Navigator>& navigator : _path) {
    if (navigator && !IsNavigatorUsedInAnyActivePaths(navigator)) navigator->SetNotificationSignState(false);
  }
}

bool NavigationManager::IsNavigatorUsedInAnyActivePaths(const Ref<Navigator>& _navigator) const {
  return std::ranges::any_of(activePaths,
                             [&](const NavigationPath& _path) { return std::ranges::count(_path, _navigator) > 0; });
}

// Gives steps that are already on the test that others get when enabled, as they raise no
// OnActivated until they are switched off and on again.
void NavigationManager::ManuallyDetectActiveNavigators() {
  for (const Ref<Navigator>& navigator : navigators) {
    if (navigator && navigator->GetObject().IsActiveInHierarchy()) NavigatorActivated(*navigator);
  }
}

void NavigationManager::NavigatorActivated(Navigator& _navigator) {
  if (IsNavigatorUsedInAnyActivePaths(_navigator)) _navigator.SetNotificationSignState(true);
}

}  // namespace Prototypes::Notifications
