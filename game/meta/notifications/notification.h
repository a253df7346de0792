#pragma once

#include "game/meta/notifications/navigation.h"

namespace Prototypes::Notifications {

class NotificationTrigger;

// Pairs a condition with the objects that lead the player to the thing concerned. While the condition holds, each of
// them carries a sign.
class Notification : public Component {
 public:
  // Empty until the first activation.
  const NavigationPath& GetPath() const { return path; }

 private:
  void OnFirstFrame() override;
  void Activate();
  void Deactivate();

  std::vector<Ref<Object>> pathObjects;
  Ref<NotificationTrigger> trigger;
  NavigationPath path;
  bool isActive = false;
  BOOST_DESCRIBE_CLASS(Notification, (Component), (), (), (pathObjects, trigger))
};

}  // namespace Prototypes::Notifications
