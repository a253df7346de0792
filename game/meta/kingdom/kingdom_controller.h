#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_names.h"
#include "game/framework/core/singleton.h"
#include "game/framework/data/data_holder.h"
#include "game/meta/kingdom/data/kingdom_saver.h"
#include "game/meta/kingdom/presentation/kingdom_show_new_villagers_animation.h"

namespace Prototypes {
struct SettingsBase;
}

namespace Prototypes::MainMenu {
class UnlockedPopup;
}

namespace Prototypes::Kingdom {

class KingdomHouse;
class ProductsGeneratorsController;
class PurchasePopup;

// Runs the kingdom for one visit to the menu: it moves rescued villagers in, and restores and opens houses. It alone
// writes a house's state. Its queries read the save, so they hold before the tab has ever been opened.
class KingdomController : public Singleton<KingdomController> {
 public:
  using HousesData = std::vector<std::shared_ptr<KingdomHouseData>>;

  // Starts the generators. The houses keep their authored look until the tab opens.
  void Init();
  void KingdomOpened();
  bool IsShowingNewVillagers() const { return isShowingNewVillagers; }

  void ScrollingAllowed(bool _allowed);
  bool IsScrollingAllowed() const { return isScrollingAllowed; }
  void ScrollRectScrollToTransform(const Transform& _child) const;

  static HouseState GetHouseState(HouseName _houseName) { return KingdomSaver::GetHouseState(_houseName); }
  // Its stage has been won, and the villager has not been shown yet.
  static bool IsNewVillagerUnlocked(const KingdomHouseData& _data);
  bool IsNewVillagerUnlocked() const { return !GetVillagerUnlockAvailableData().empty(); }
  // Its villager is there and its price can be paid now.
  static bool CanRestoreHouse(const KingdomHouseData& _data);
  static bool CanOpenHouse(const KingdomHouse& _house);

  const DataHolder& GetHousesDataHolder() const { return *houseDataHolder; }
  // Null, with an error in the log, when there is none.
  std::shared_ptr<KingdomHouseData> GetHouseData(HouseName _houseName) const;
  std::vector<std::shared_ptr<KingdomVillagerData>> GetVillagerUnlockAvailableData() const;
  HousesData GetRestoreAvailableHousesData() const;
  const std::vector<Ref<ProductsGeneratorsController>>& GetAllGeneratorsControllers() const {
    return generatedProductsControllers;
  }

  Ref<KingdomHouse> TryGetKingdomHouse(HouseName _houseName) const;
  // None, with an error in the log, for a picture without houses.
  std::optional<HouseName> GetFirstHouseName() const;
  Vec3 GetKingdomHousePostion(HouseName _houseName) const;

  PurchasePopup& GetPurchasePopup() const { return *purchasePopup; }
  static void ShowProductInfoPopup(const SettingsBase& _settings);
  static void ShowUnlockedPopup(const SettingsBase& _settings);
  static MainMenu::UnlockedPopup& GetUnlockedPopup();

 private:
  void InitHouses();
  void ShowNewVillagers();
  void ShowNewVillagersAnimationCompleted() { isShowingNewVillagers = false; }

  void HouseClicked(KingdomHouse& _house);
  bool TryShowHouseRestorePopup(KingdomHouse& _house);
  void TryPurchaseHouse(KingdomHouse& _house);
  void PurchaseCompleted(KingdomHouse& _house, bool _success);

  std::shared_ptr<DataHolder> houseDataHolder;
  AudioEvent restoreHouseSFX;
  std::vector<Ref<KingdomHouse>> houses;  // In the order in which they are won.
  std::vector<Ref<ProductsGeneratorsController>> generatedProductsControllers;
  Ref<ScrollView> scrollRect;
  Ref<PurchasePopup> purchasePopup;

  std::optional<KingdomShowNewVillagersAnimation> showNewVillagersAnimation;
  std::vector<Ref<KingdomHouse>> newUnlockedVillagersHouses;
  HousesData housesData;
  bool isScrollingAllowed = true;
  bool isHousesInitialized = false;
  bool isShowingNewVillagers = false;
  BOOST_DESCRIBE_CLASS(KingdomController, (Singleton), (), (),
                       (houseDataHolder, restoreHouseSFX, houses, generatedProductsControllers, scrollRect,
                        purchasePopup))
};

}  // namespace Prototypes::Kingdom
