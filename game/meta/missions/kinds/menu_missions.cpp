/*
 * Feeds purchases, equipment changes, logins and the state of other missions into mission
 * progress. The listening missions here only attach or detach a handler; their base decides when,
 * and TryIncreaseMissionProgress does the counting. LoginMission counts in Init instead, while
 * CompleteAllMissionsOfTypeMission saves no count and works out its numbers at each query.
 */
#include "game/meta/missions/kinds/menu_missions.h"

#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/equipment/merge/equipment_merge_screen.h"
#include "game/menu/shop/catalogue/shop_manager.h"
#include "game/meta/kingdom/shops/kingdom_shop.h"
#include "game/meta/missions/framework/missions_manager.h"

namespace Prototypes::Missions {

void BuyItemsAtShop::SetListenerState(bool _enabled) {
  SetListener(Shop::ShopManager::OnPurchased, _enabled, [this](const Shop::ItemData& _item) {
    if (_item.GetPriceData().PriceType != PriceType::Free) TryIncreaseMissionProgress();
  });
}

bool BuyItemsAtKingdom::IsAllowedToUse() const {
  using Kingdom::KingdomShopData;
  if (!ListeningMission::IsAllowedToUse()) return false;
  // IsCompleted is asked first, so that a finished mission stays allowed after the last product is
  // sold.
  return IsCompleted() || std::ranges::any_of(housesDataHolder->GetDataOfType<KingdomShopData>(),
                                              &KingdomShopData::ContainsNotPurchasedProducts);
}

void BuyItemsAtKingdom::SetListenerState(bool _enabled) {
  SetListener(Kingdom::KingdomShop::OnProductPurchased, _enabled,
              [this](const Kingdom::KingdomShopProductData& _product) {
                if (_product.GetPrice().PriceType != PriceType::Free) TryIncreaseMissionProgress();
              });
}

void LevelUpEquipmentMission::SetListenerState(bool _enabled) {
  SetListener(Equipment::EquipmentManager::Instance()->OnEquipmentLevelChanged, _enabled,
              [this](const Equipment::UniqueEquipmentData& _item) {
                if (_item.Level > 1) TryIncreaseMissionProgress();
              });
}

void MergeEquipmentMission::SetListenerState(bool _enabled) {
  SetListener(Equipment::EquipmentMergeScreen::EquipmentMerged, _enabled, [this] { TryIncreaseMissionProgress(); });
}

void LoginMission::Init() {
  if (!ShouldCount()) return;
  // A requirement of 1 skips the day check altogether. With 3, each Init adds one only if the
  // detector reports a new day, so restarting on the same day adds nothing.
  if (requiredLoginsAmount <= 1 || GetNextDayDetector().TryDetectNextDay()) TryIncreaseMissionProgress();
}

void LoginMission::ResetMission() {
  MainMenuMissionBase::ResetMission();
  // The login date goes with the progress, or the next Init would still compare with a day counted
  // before the reset.
  GetNextDayDetector().Clear();
}

NextDayLoginDetector LoginMission::GetNextDayDetector() const {
  // The mission's identifier is part of the key, so each login mission keeps its own date.
  return NextDayLoginDetector(GetMissionIdentifier() + "_loginDateSave");
}

bool CompleteAllMissionsOfTypeMission::IsCompleted() const {
  // One tally serves both numbers; the inherited check would count the others twice. With no other
  // allowed mission it compares 0 with 0 and is true.
  const Tally tally = CountOthers();
  return tally.completed == tally.allowed;
}

CompleteAllMissionsOfTypeMission::Tally CompleteAllMissionsOfTypeMission::CountOthers() const {
  Tally tally;
  // Stays set while the others are asked, since a peer of this kind answers IsCompleted by
  // counting in turn and may come back here.
  isCounting = true;
  for (const Ref<IMission>& mission : MissionsManager::Instance()->GetMissionsOfType(missionsType)) {
    const auto* peer = dynamic_cast<const CompleteAllMissionsOfTypeMission*>(&*mission);
    if (peer == this || !mission->IsAllowedToUse()) continue;
    // A peer that is still counting is one whose count led to this call. Leaving it out of both
    // numbers ends the recursion.
    if (peer && peer->isCounting) {
      Logger::LogError(
          fmt::format("The missions {} and {} count each other", peer->GetMissionIdentifier(), GetMissionIdentifier()));
      continue;
    }
    ++tally.allowed;
    // The bool adds 1 or 0: four allowed missions with three completed give 3 of 4, so this one is
    // not completed yet.
    tally.completed += mission->IsCompleted();
  }
  isCounting = false;
  return tally;
}

}  // namespace Prototypes::Missions
