#pragma once

#include <memory>

#include "game/framework/time/timer.h"
#include "game/meta/kingdom/data/kingdom_house_data.h"
#include "game/meta/notifications/notification_trigger.h"

namespace Prototypes::Kingdom {
class ProductsGeneratorsController;
}

namespace Prototypes::Notifications {

// Active while its house can be restored now. It tests when a balance or that house's state changes.
class KingdomHouseNotificationTrigger : public NotificationTrigger {
 public:
  void Init() override;
  void ForcedTryDetectNotification() override { TryUpdateTriggerState(); }

 protected:
  virtual void TryUpdateTriggerState() { SetTriggerState(ShouldBeActive()); }
  virtual bool ShouldBeActive() const;

  bool IsHouseRestored() const;
  // Null, with an error in the log, unless the house has data of that kind.
  template <class T>
  std::shared_ptr<T> TryGetHouseData() const;

  Kingdom::HouseName houseName{};

 private:
  BOOST_DESCRIBE_CLASS(KingdomHouseNotificationTrigger, (NotificationTrigger), (), (houseName), ())
};

// Also active while the restored house is full. Nothing announces that moment, so it sets a timer for it.
class KingdomGeneratorHouseNotificationTrigger : public KingdomHouseNotificationTrigger {
 public:
  void Init() override;

 private:
  void OnUpdate() override;
  void TryUpdateTriggerState() override;
  bool ShouldBeActive() const override;

  Ref<Kingdom::ProductsGeneratorsController> generatorsController;  // Empty on another kind of house.
  Timer generationCompletedTimer;
  bool isGenerationTimerWorking = false;
  BOOST_DESCRIBE_CLASS(KingdomGeneratorHouseNotificationTrigger, (KingdomHouseNotificationTrigger), (), (), ())
};

// Also active while the restored shop's next product can be bought now.
class KingdomShopNotificationTrigger : public KingdomHouseNotificationTrigger {
 public:
  void Init() override;

 private:
  bool ShouldBeActive() const override;

  BOOST_DESCRIBE_CLASS(KingdomShopNotificationTrigger, (KingdomHouseNotificationTrigger), (), (), ())
};

// Active while a rescued villager waits for the player to open the kingdom.
class NewVillagerUnlockedNotificationTrigger : public NotificationTrigger {
 public:
  void Init() override;
  // Two frames later, when the menu has set up its tabs.
  void ForcedTryDetectNotification() override;

 private:
  void TryUpdateTriggerState();

  BOOST_DESCRIBE_CLASS(NewVillagerUnlockedNotificationTrigger, (NotificationTrigger), (), (), ())
};

}  // namespace Prototypes::Notifications
