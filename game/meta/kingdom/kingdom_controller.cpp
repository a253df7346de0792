/*
 * Takes each house from ruin to restored, with the save as the record that outlasts the visit.
 * Init loads the house data and must run before KingdomOpened, which sets up the houses on the
 * first opening and shows the villagers whose stage has been won. A tap then goes to HouseClicked:
 * a restored house opens, while one with its villager gets the purchase popup, which leads through
 * TryPurchaseHouse to PurchaseCompleted. Taps go by the state on the screen, the availability
 * queries by the save.
 */
#include "game/meta/kingdom/kingdom_controller.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/prices/purchaser.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/kingdom/generators/products_generators_controller.h"
#include "game/meta/kingdom/houses/kingdom_house.h"
#include "game/meta/kingdom/kingdom_analytics.h"
#include "game/meta/kingdom/purchase_popup.h"

namespace Prototypes::Kingdom {

using MainMenu::MainMenuUI;
using platform::EnumName;

void KingdomController::Init() {
  housesData = houseDataHolder->GetDataOfType<KingdomHouseData>();
  showNewVillagersAnimation.emplace(scrollRect);
  // Generators that are not allowed yet, or that already run, are left as they are.
  for (const auto& generators : generatedProductsControllers) generators->TryStartGenerators();
}

void KingdomController::KingdomOpened() {
  if (!GetFirstHouseName()) return;
  ScrollRectScrollToTransform(houses.front()->GetHousePosition());
  // A second InitHouses would add HouseClicked to each house again.
  if (!std::exchange(isHousesInitialized, true)) InitHouses();
  ShowNewVillagers();
}

void KingdomController::InitHouses() {
  for (const Ref<KingdomHouse>& house : houses) {
    const auto data = GetHouseData(house->GetHouseName());
    // A house without data keeps its authored look and takes no taps, since Init is what allows
    // them.
    if (!data) continue;
    house->Init(data, GetHouseState(house->GetHouseName()));
    house->OnHouseClicked.Add(this, &KingdomController::HouseClicked);
    // The house has just been drawn as a ruin, because the save still says Destroyed until
    // ShowNewVillagers moves it on.
    if (IsNewVillagerUnlocked(*data)) newUnlockedVillagersHouses.push_back(house);
  }
}

void KingdomController::ShowNewVillagers() {
  if (newUnlockedVillagersHouses.empty()) return;
  // Saved before the show, which the player may not sit through.
  for (const Ref<KingdomHouse>& house : newUnlockedVillagersHouses) {
    KingdomSaver::SetHouseState(house->GetHouseName(), HouseState::VillagerUnlocked);
    TrackKingdomEvent("VillagerUnlocked", house->GetData()->GetVillagerData()->GetVillagerName());
  }
  // Set before the animation starts, so that its completion is the last to write the flag.
  isShowingNewVillagers = true;
  // The list is handed over and left empty, so opening the tab again does not repeat the show.
  showNewVillagersAnimation->PlayAnimation(std::exchange(newUnlockedVillagersHouses, {}),
                                           {this, &KingdomController::ShowNewVillagersAnimationCompleted});
}

void KingdomController::ScrollingAllowed(bool _allowed) {
  isScrollingAllowed = _allowed;
  scrollRect->SetEnabled(_allowed);
}

void KingdomController::ScrollRectScrollToTransform(const Transform& _child) const {
  UIUtility::ScrollToScrollRectChildWithinEnds(*scrollRect, _child);
}

void KingdomController::HouseClicked(KingdomHouse& _house) {
  if (CanOpenHouse(_house)) return _house.OpenHouse();
  // While the popup is already open the offer is refused for a house with its villager too, and
  // the check of the state keeps the message away then.
  if (!TryShowHouseRestorePopup(_house) && _house.GetState() != HouseState::VillagerUnlocked) {
    GlobalUIManager::Instance()->ShowMessage("Save the villager first!");
  }
}

bool KingdomController::TryShowHouseRestorePopup(KingdomHouse& _house) {
  if (_house.GetState() != HouseState::VillagerUnlocked || purchasePopup->IsOpened()) return false;
  const KingdomHouseInfo& info = _house.GetHouseInfo();
  PurchasePopup::PurchasePopupSettings offer;
  offer.Title = "RESTORE";
  offer.DescriptionInTitle = info.DescriptionInTitle;
  offer.Icon = info.Icon;
  offer.Price = info.Price;
  offer.Descriptions = info.HouseDescription;
  // The house is captured as a Ref because the callback can run after this method has returned.
  offer.OnPurchaseAllowed = {this, [this, house = Ref<KingdomHouse>(_house)] { TryPurchaseHouse(*house); }};
  purchasePopup->ShowPopup(offer);
  return true;
}

void KingdomController::TryPurchaseHouse(KingdomHouse& _house) {
  const auto completed = [this, house = Ref<KingdomHouse>(_house)](bool _success) {
    PurchaseCompleted(*house, _success);
  };
  // Nothing is saved here, since only the result tells whether the purchase went through.
  Purchaser::TryPurchase(_house.GetHouseInfo().Price, {this, completed});
}

void KingdomController::PurchaseCompleted(KingdomHouse& _house, bool _success) {
  // The house stays as it was, with its villager, so another tap can offer the restoration again.
  if (!_success) return;
  // First, because the generators go by the saved state.
  KingdomSaver::SetHouseState(_house.GetHouseName(), HouseState::Restored);
  _house.ChangeState(HouseState::Restored);
  TrackKingdomEvent("HouseRestored", EnumName(_house.GetHouseName()));
  AudioManager::PostEvent(restoreHouseSFX);
}

bool KingdomController::IsNewVillagerUnlocked(const KingdomHouseData& _data) {
  // Turns false once ShowNewVillagers has saved VillagerUnlocked, so a villager is announced once.
  return GetHouseState(_data.GetHouseName()) == HouseState::Destroyed &&
         StageSaver::IsStageCompleted(_data.GetRequiredStageToComplete());
}

bool KingdomController::CanRestoreHouse(const KingdomHouseData& _data) {
  return GetHouseState(_data.GetHouseName()) == HouseState::VillagerUnlocked &&
         Purchaser::CanPurchase(_data.GetHouseInfo().Price);
}

bool KingdomController::CanOpenHouse(const KingdomHouse& _house) { return _house.GetState() == HouseState::Restored; }

std::shared_ptr<KingdomHouseData> KingdomController::GetHouseData(HouseName _houseName) const {
  const auto data = std::ranges::find(housesData, _houseName, &KingdomHouseData::GetHouseName);
  if (data != housesData.end()) return *data;
  Logger::LogError("House data not found for house: " + EnumName(_houseName));
  return nullptr;
}

std::vector<std::shared_ptr<KingdomVillagerData>> KingdomController::GetVillagerUnlockAvailableData() const {
  std::vector<std::shared_ptr<KingdomVillagerData>> villagers;
  for (const auto& data : housesData) {
    if (IsNewVillagerUnlocked(*data)) villagers.push_back(data->GetVillagerData());
  }
  return villagers;
}

KingdomController::HousesData KingdomController::GetRestoreAvailableHousesData() const {
  HousesData available;
  // Follows the order of the enum, not that of the houses. A name without data is logged by
  // GetHouseData and left out.
  for (const HouseName name : platform::EnumValues<HouseName>()) {
    if (auto data = GetHouseData(name); data && CanRestoreHouse(*data)) available.push_back(std::move(data));
  }
  return available;
}

Ref<KingdomHouse> KingdomController::TryGetKingdomHouse(HouseName _houseName) const {
  for (const Ref<KingdomHouse>& house : houses) {
    if (house->GetHouseName() == _houseName) return house;
  }
  // Not logged, unlike in GetHouseData, so the caller decides whether a missing house is an error.
  return nullptr;
}

std::optional<HouseName> KingdomController::GetFirstHouseName() const {
  if (!houses.empty()) return houses.front()->GetHouseName();
  Logger::LogError("The kingdom has no houses");
  return std::nullopt;
}

Vec3 KingdomController::GetKingdomHousePostion(HouseName _houseName) const {
  if (const Ref<KingdomHouse> house = TryGetKingdomHouse(_houseName)) return house->GetTransform().GetPosition();
  Logger::LogError("Kingdom house not found " + EnumName(_houseName));
  return Vec3(0);
}

void KingdomController::ShowProductInfoPopup(const SettingsBase& _settings) {
  MainMenuUI::Instance()->ShowProductInfoPopup(_settings);
}

void KingdomController::ShowUnlockedPopup(const SettingsBase& _settings) {
  MainMenuUI::Instance()->ShowUnlockedPopup(_settings);
}

MainMenu::UnlockedPopup& KingdomController::GetUnlockedPopup() { return MainMenuUI::Instance()->GetUnlockedPopup(); }

}  // namespace Prototypes::Kingdom
