#pragma once

#include "game/menu/screens/screen.h"
#include "game/menu/shop/shop_button.h"

namespace Prototypes::MainMenu::Shop {

// The shop tab. A tap pays for an item, gives its contents and shows them; further taps are ignored until the player
// starts to close that popup.
class ShopScreen : public Screen {
 public:
  void Init() override;
  void OpenScreen() override;
  void CloseScreen() override;
  bool IsOpened() const override { return isOpened; }

  bool IsFreePurchaseAvailable() const { return !GetFreePurchaseAvailableItems().empty(); }
  bool IsFreePurchaseAvailable(const ItemData& _item) const;
  std::vector<std::shared_ptr<ItemData>> GetFreePurchaseAvailableItems() const;
  void SetIsInPurchaseProcess(bool _isInProcess) { isInPurchasingProcess = _isInProcess; }

 private:
  void UpdateButtons();
  void ShopButtonClickDetected(ButtonBase& _button);
  bool CanPurchase(const ItemData& _item) const;
  void PurchaseCompleted(ShopButton& _button, bool _result);

  std::vector<Ref<Object>> objectsToShow;
  Ref<Transform> shopButtonsParent;
  AudioEvent successfulSFX;
  AudioEvent unsuccessfulSFX;
  AudioState musicState;
  std::vector<Ref<ShopButton>> shopButtons;
  bool isInPurchasingProcess = false;
  bool isOpened = false;
  BOOST_DESCRIBE_CLASS(ShopScreen, (Screen), (), (),
                       (objectsToShow, shopButtonsParent, successfulSFX, unsuccessfulSFX, musicState))
};

}  // namespace Prototypes::MainMenu::Shop
