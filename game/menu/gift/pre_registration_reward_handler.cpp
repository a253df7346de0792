/*
 * Walks the player through a one-time present as a chain of callbacks: chest popup, rewards popup,
 * offer to equip, then the caller's callback. The callback waits in sequenceCompleted throughout,
 * and each way out that finishes the chain goes through CompleteSequence.
 */
#include "game/menu/gift/pre_registration_reward_handler.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/equipment/info/equipment_info_popup.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/gift/pre_registration_gift_popup.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"

namespace Prototypes::MainMenu {

void PreRegistrationRewardHandler::TryGivePreRegistrationReward(Callback<> _onComplete) {
  sequenceCompleted = std::move(_onComplete);
  if (SaveManager::GetBool(REWARD_GIVEN_SAVE_KEY)) return CompleteSequence();

  // The rewards are granted and the flag is set before the popup opens, so a later visit can't
  // grant them again. From here on the popups only show what has already been given.
  const RewardList rewards = GetPreRegistrationReward().GetReward().GiveRewards();
  SaveManager::SetBool(REWARD_GIVEN_SAVE_KEY, true);
  AnalyticsManager::GetTracker<MonetizationTracker>().TrackEvent(MonetizationCategory::PreRegistration,
                                                                 "PreRegistrationRewardGiven");
  PreRegistrationGiftPopup::Settings popup;
  // The list is captured by value because this method has returned by the time the chest opens.
  popup.PopupCompleted = {this, [this, rewards] { ShowRewards(rewards); }};
  MainMenuManager::UIManager().ShowPreRegistrationGiftPopup(popup);
}

void PreRegistrationRewardHandler::ShowRewards(const RewardList& _rewards) {
  MainMenuManager::UIManager().ShowRewardsPopup(_rewards, {this, [this, _rewards] { OfferToEquip(_rewards); }});
}

void PreRegistrationRewardHandler::OfferToEquip(const RewardList& _rewards) {
  Equipment::EquipmentPtr item;
  for (const auto& reward : _rewards) {
    const auto* equipment = dynamic_cast<const EquipmentRewardData*>(reward.get());
    // Only the first item is kept: for coins, a sword and a helmet, the sword is offered. Rewards
    // that aren't equipment fail the cast and are passed over.
    if (equipment && !item) item = equipment->EquipmentData;
  }
  if (!item) {
    Logger::Log("Equipment rewards not found");
    return CompleteSequence();
  }

  Equipment::EquipmentInfoPopup::PopupSettings popup;
  popup.EquipmentData = item;
  popup.PopupType = Equipment::EquipmentInfoPopup::PopupType::ForceEquipItem;
  popup.OnConfirmClicked = {this, [this, item] { Equip(*item); }};
  MainMenuManager::UIManager().ShowForceEquipEquipmentPopup(popup);
}

void PreRegistrationRewardHandler::Equip(const Equipment::EquipmentData& _item) {
  MainMenuManager::UIManager().HideForceEquipEquipmentPopup();
  Equipment::EquipmentManager::Instance()->EquipEquipment(_item.UniqueEquipmentData);
  // The stored callback is swapped out before it runs, so one that starts a new sequence doesn't
  // have its own callback cleared afterwards.
  CompleteSequence();
}

}  // namespace Prototypes::MainMenu
