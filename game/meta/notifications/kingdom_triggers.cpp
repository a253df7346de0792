/*
 * Decides when badges for kingdom houses and new villagers are due. Each trigger subscribes in
 * Init to events that can change its answer, then works the whole condition out again and hands it
 * to SetTriggerState. The generator and shop triggers use the base test, whether the house can be
 * restored, until it is restored, and their own test from then on. The generator trigger also
 * watches a timer on each update.
 */
#include "game/meta/notifications/kingdom_triggers.h"

#include "game/framework/time/wait_and_do.h"
#include "game/menu/currency/currency_manager.h"
#include "game/meta/kingdom/generators/kingdom_generator_house.h"
#include "game/meta/kingdom/kingdom_controller.h"
#include "game/meta/kingdom/shops/kingdom_shop.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Notifications {

using namespace Kingdom;

void KingdomHouseNotificationTrigger::Init() {
  // TryUpdateTriggerState is virtual, so a subclass's version runs from this subscription too.
  Currency::CurrencyManager::OnCurrencyChanged.Add(this, &KingdomHouseNotificationTrigger::TryUpdateTriggerState);
  // The event is shared by all houses, so changes to the others are filtered out by name.
  KingdomHouse::OnHouseStateChanged.Add(this, [this](const KingdomHouse& _house, HouseState) {
    if (_house.GetHouseName() == houseName) TryUpdateTriggerState();
  });
  NotificationTrigger::Init();
}

// The template is defined here and not in the header, so only this file can instantiate it.
template <class T>
std::shared_ptr<T> KingdomHouseNotificationTrigger::TryGetHouseData() const {
  // From the holder, since the controller may not have been set up yet.
  for (const auto& data : KingdomController::Instance()->GetHousesDataHolder().GetDataOfType<T>()) {
    if (data->GetHouseName() == houseName) return data;
  }
  Logger::LogError("Kingdom shop data not found " + platform::EnumName(houseName));
  return nullptr;
}

bool KingdomHouseNotificationTrigger::ShouldBeActive() const {
  const auto data = TryGetHouseData<KingdomHouseData>();
  return data && KingdomController::CanRestoreHouse(*data);
}

bool KingdomHouseNotificationTrigger::IsHouseRestored() const {
  return KingdomSaver::GetHouseState(houseName) == HouseState::Restored;
}

void KingdomGeneratorHouseNotificationTrigger::Init() {
  KingdomHouseNotificationTrigger::Init();
  const Ref<KingdomHouse> house = KingdomController::Instance()->TryGetKingdomHouse(houseName);
  // The cast of a null pointer gives null, so a house that was not found and one of another kind
  // both end in the error below. The base subscriptions stay, and the trigger can still announce a
  // restoration.
  const auto* generatorHouse = dynamic_cast<const KingdomGeneratorHouse*>(house.Get());
  if (!generatorHouse) {
    return Logger::LogError("Kingdom notification trigger: this is not kingom generator house " +
                            platform::EnumName(houseName));
  }
  generatorsController = generatorHouse->GetGeneratorsController();
  generatorsController->OnGeneratorsRestarted.Add(this,
                                                  &KingdomGeneratorHouseNotificationTrigger::TryUpdateTriggerState);
}

void KingdomGeneratorHouseNotificationTrigger::OnUpdate() {
  // Once the trigger is active the timer no longer matters. If the test at the end of the wait
  // still fails, it sets the timer again for the time that is left.
  if (isGenerationTimerWorking && !isTriggerActive && generationCompletedTimer.IsCompleted()) TryUpdateTriggerState();
}

void KingdomGeneratorHouseNotificationTrigger::TryUpdateTriggerState() {
  // The base test runs first, so isTriggerActive is up to date when the next line decides whether
  // a timer is needed.
  KingdomHouseNotificationTrigger::TryUpdateTriggerState();
  if (isTriggerActive || !generatorsController || !IsHouseRestored()) return;
  // Minutes become seconds here: with 2.5 minutes left, the timer waits for 150.
  generationCompletedTimer.WaitFor(60.0 * generatorsController->GetMinutesUntilGeneraionCompleted());
  isGenerationTimerWorking = true;
}

bool KingdomGeneratorHouseNotificationTrigger::ShouldBeActive() const {
  if (!IsHouseRestored()) return KingdomHouseNotificationTrigger::ShouldBeActive();
  // The value is compared as a fraction, so 1 is full and 0.99 keeps the trigger off.
  return generatorsController && generatorsController->GetGeneratorsOverallCompletionPercentage() >= 1;
}

void KingdomShopNotificationTrigger::Init() {
  KingdomHouseNotificationTrigger::Init();
  KingdomShop::OnProductPurchased.Add(this, [this] { TryUpdateTriggerState(); });
}

bool KingdomShopNotificationTrigger::ShouldBeActive() const {
  if (!IsHouseRestored()) return KingdomHouseNotificationTrigger::ShouldBeActive();
  const auto shop = TryGetHouseData<KingdomShopData>();
  return shop && shop->CanPurchaseNextProduct();
}

void NewVillagerUnlockedNotificationTrigger::Init() {
  // There is no filter by name here: a change to any house tests for a new villager.
  KingdomHouse::OnHouseStateChanged.Add(this, &NewVillagerUnlockedNotificationTrigger::TryUpdateTriggerState);
  NotificationTrigger::Init();
}

void NewVillagerUnlockedNotificationTrigger::ForcedTryDetectNotification() {
  WaitAndDo::Instance().WaitFrames(2, {this, &NewVillagerUnlockedNotificationTrigger::TryUpdateTriggerState});
}

void NewVillagerUnlockedNotificationTrigger::TryUpdateTriggerState() {
  SetTriggerState(KingdomController::Instance()->IsNewVillagerUnlocked());
}

}  // namespace Prototypes::Notifications
