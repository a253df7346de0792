#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_names.h"
#include "game/meta/kingdom/data/kingdom_shop_data.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace Prototypes {
class ButtonBase;
class ShowHidePopupAnimation;
}  // namespace Prototypes

namespace Prototypes::Kingdom {

class KingdomShopButton;
class PurchasePopup;

// The panel of a shop house: its chain of products, as pooled buttons. It borrows the popups' dimmed background, lends
// it to each popup that it opens, and takes it back as that one closes.
class KingdomShop : public Component {
 public:
  static inline Event<const KingdomShopProductData&> OnProductPurchased;

  void Open(const std::string& _shopName, const std::shared_ptr<KingdomHouseData>& _houseData);
  void Close();

  void SetScrollRectEnabled(bool _enabled) const;
  Button& GetBackButton() const { return *backButton; }
  ShowHidePopupAnimation& GetShopShowHideAnimation() const { return *showHideAnimation; }

  // Null for the data of another kind of house.
  static std::shared_ptr<KingdomShopData> TryGetShopData(const std::shared_ptr<KingdomHouseData>& _houseData) {
    return std::dynamic_pointer_cast<KingdomShopData>(_houseData);
  }

 private:
  void OnCreate() override;
  void OpenShop(const std::string& _shopName);
  void BackButtonClicked() { Close(); }

  void SpawnButtons();
  void RemoveButtons();
  void SetPricesDataToButtons() const;
  bool IsProductUnlocked(int _index) const { return shopData->IsProductPurchased(_index); }
  Ref<KingdomShopButton> TryGetFirstLockedProductButton() const;
  void ScrollToNextProduct() const;

  void ShopButtonClicked(ButtonBase& _button);
  // The toast, if there is one, comes once the popup is open.
  void ShowPurchaseInfoPopup(const KingdomShopButton& _button, std::string _toast = {});
  void ShowPurchasePopup(KingdomShopButton& _button);
  void StartPurchase(const KingdomShopButton& _button);
  // Not by the button, which may be back in its pool by the end of an ad.
  void PurchaseCompleted(int _index, const KingdomShopProductData& _product, bool _success);
  void UnlockProduct(int _index) const;
  void TrackProductPurchased(int _index) const;

  // Returns what takes it back.
  Callback<> LendPopupBackground();
  void SetPopupBackgroundState(bool _onScreen);
  static void SetMainMenuBottomUIState(bool _shown);

  Ref<Object> graphics;
  Ref<ScrollView> scrollRect;
  Ref<Transform> contentParent;
  Ref<Label> shopNameText;
  Ref<Button> backButton;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  Ref<PurchasePopup> purchasePopup;
  AudioEvent clickSFX;

  std::shared_ptr<KingdomShopData> shopData;
  std::vector<Ref<KingdomShopButton>> spawnedButtons;  // One for each product, in the same order.
  bool isOpened = false;                               // Until it starts to hide.
  BOOST_DESCRIBE_CLASS(KingdomShop, (Component), (), (),
                       (graphics, scrollRect, contentParent, shopNameText, backButton, showHideAnimation, purchasePopup,
                        clickSFX))
};

}  // namespace Prototypes::Kingdom
