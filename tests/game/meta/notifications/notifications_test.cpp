/*
 * Tests how notification signs follow their triggers, on a small scene instead of the whole menu.
 * Two hand-driven triggers have paths that share the Tab object, and only the first path goes on
 * to Page. Set flips a trigger, the manager spawns or removes signs along its path, and SignsOn
 * counts what hangs under an object. The signs come from a pool, so their number over several
 * rounds matters as well.
 */
#include "engine/content/type_registry.h"
#include "game/framework/pools/main_factory.h"
#include "game/framework/ui/buttons/button_base.h"
#include "game/meta/notifications/notification_manager.h"
#include "game/meta/notifications/notification_sign_spawner.h"
#include "game/meta/notifications/notification_trigger.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Notifications {
namespace {

// A trigger that changes only when a test says so. Detection does nothing, so a forced check
// cannot overwrite the state, and the using line makes the setter callable from the fixture.
struct Switch : NotificationTrigger {
  void ForcedTryDetectNotification() override {}
  using NotificationTrigger::SetTriggerState;
  BOOST_DESCRIBE_CLASS(Switch, (NotificationTrigger), (), (), ())
};

class NotificationsTest : public EngineTest {
 protected:
  NotificationsTest() {
    // The scene text names the type "Switch", so it has to be registered before the scene is
    // loaded.
    RegisterTypeAs<Switch>("Switch");
    LoadScene(R"(
      extends: scenes/intro/storage
      children:
        Manager: {NotificationManager: {notificationSignPrefab: templates/menu/badge}}
        First: {Switch: {}, Notification: {trigger: ., pathObjects: [Tab, Page]}}
        Second: {Switch: {}, Notification: {trigger: ., pathObjects: [Tab]}}
        Screen:
          extends: templates/ui/canvas
          children:
            Tab: {extends: templates/ui/buttons/green}
            Page: {active: false})");
    // Gives the components their first frames before a trigger is flipped.
    Step(2);
  }

  void Set(const char* _trigger, bool _active) { Find<Switch>(_trigger).SetTriggerState(_active); }
  size_t SignsOn(const char* _object) { return FindObject(_object).GetComponentsInChildren<NotificationSign>().size(); }
};

// The shared step is held by both paths. Switching First on twice holds it once, so a single
// switch-off releases that hold and the sign stays for Second alone.
TEST_F(NotificationsTest, ASharedStepKeepsItsSignUntilTheLastPathEnds) {
  for (int round = 0; round < 3; ++round) {
    Set("First", true);
    Set("First", true);
    Set("Second", true);
    EXPECT_EQ(SignsOn("Tab"), 1u);
    Set("First", false);
    EXPECT_EQ(SignsOn("Tab"), 1u);
    Set("Second", false);
    EXPECT_EQ(SignsOn("Tab"), 0u);
    Step(2);
  }
  const auto sign = NotificationManager::Instance()->GetNotificationSignPrefab();
  // Three rounds end with two signs ever made. If each round made its own, there would be at least
  // three.
  EXPECT_EQ(MainFactory::Instance()->GetSpawnedPrefabProductsAmount(sign), 2);
}

TEST_F(NotificationsTest, ASignFollowsItsObjectItsButtonAndTheManager) {
  NotificationManager& manager = *NotificationManager::Instance();
  // The trigger fires while signs are hidden, so the manager has to remember it and catch up when
  // they are shown again.
  manager.HideNotifications();
  Set("First", true);
  EXPECT_EQ(SignsOn("Tab"), 0u);
  manager.ShowNotifications();
  EXPECT_EQ(SignsOn("Tab"), 1u);

  // A button that is switched off carries no sign, though its trigger is still active.
  Find<ButtonBase>("Tab").DeactivateButton();
  EXPECT_EQ(SignsOn("Tab"), 0u);
  Find<ButtonBase>("Tab").ActivateButton();
  EXPECT_EQ(SignsOn("Tab"), 1u);

  // Page starts inactive. Its sign comes and goes with the object, and the last round proves that
  // it can come back.
  for (const bool isShown : {true, false, true}) {
    FindObject("Page").SetActive(isShown);
    EXPECT_EQ(SignsOn("Page"), isShown ? 1u : 0u);
  }

  // The signs' pending timers must not outlive them.
  Set("First", false);
  Set("First", true);
  // The empty scene destroys the signs right after one was shown, and the steps that follow let a
  // leftover timer run out.
  LoadScene("children: {}");
  Step(3);
}

}  // namespace
}  // namespace Prototypes::Notifications
