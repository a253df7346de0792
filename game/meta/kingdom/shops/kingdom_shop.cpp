/*
 * Runs a shop's panel from opening to purchase. Opening takes the product data and fills the panel
 * with one pooled button for each product; closing clears the flag at once, but gives the buttons
 * back when the hide animation ends. A click leads to an info card or to the purchase popup, whose
 * consent starts the payment. A payment that succeeds is written to the shop's data first, and the
 * buttons are then filled again from there. The open flag decides whether clicks count, whether
 * closing does anything and whether the background returns after a popup.
 */
#include "game/meta/kingdom/shops/kingdom_shop.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/pools/main_factory.h"
#include "game/framework/prices/purchaser.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/popups/unlocked_popup.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/kingdom/kingdom_analytics.h"
#include "game/meta/kingdom/kingdom_controller.h"
#include "game/meta/kingdom/purchase_popup.h"
#include "game/meta/kingdom/shops/kingdom_shop_button.h"

namespace Prototypes::Kingdom {
namespace {

const Vec2 UNLOCKED_ICON_SIZE{400, 400};

std::vector<ProductDescriptionData> Describe(const KingdomShopProductData& _product) {
  return {{Sprite(), _product.GetDescription(), Vec2(0)}};
}

}  // namespace

void KingdomShop::OnCreate() { backButton->OnClick.Add(this, &KingdomShop::BackButtonClicked); }

void KingdomShop::Open(const std::string& _shopName, const std::shared_ptr<KingdomHouseData>& _houseData) {
  const auto data = TryGetShopData(_houseData);
  if (!data) return Logger::LogError("Can't open kingdom house");
  // Set after the test, so a failed opening leaves the shop on screen and its data as they were.
  shopData = data;
  OpenShop(_shopName);
}

void KingdomShop::OpenShop(const std::string& _shopName) {
  // Buttons remain if the shop is opened while it is still open or hiding. They must go first, as
  // a button's place is its product's index: with three left over and three new ones, index 3
  // would lie past the three products.
  if (!spawnedButtons.empty()) {
    Logger::Log(fmt::format("Spawned items not removed! Items amount: {}", spawnedButtons.size()));
    RemoveButtons();
  }
  isOpened = true;
  graphics->SetActive(true);
  SetMainMenuBottomUIState(false);
  shopNameText->SetText(_shopName);
  // The order matters: the data goes to buttons that exist, and the scroll then reads the purchase
  // flags that the data has set. A button from the pool may still carry those of its last use.
  SpawnButtons();
  SetPricesDataToButtons();
  ScrollToNextProduct();
  SetPopupBackgroundState(true);
  showHideAnimation->Show({});
  AudioManager::PostEvent(clickSFX);
}

void KingdomShop::Close() {
  // A second call, such as another press of the back button while the panel shrinks, ends here, so
  // the animation and the sound are not started twice.
  if (!std::exchange(isOpened, false)) return;
  showHideAnimation->Hide({this, [this] {
                             RemoveButtons();
                             graphics->SetActive(false);
                           }});
  SetMainMenuBottomUIState(true);
  SetPopupBackgroundState(false);
  AudioManager::PostEvent(clickSFX);
}

void KingdomShop::SetScrollRectEnabled(bool _enabled) const { scrollRect->SetEnabled(_enabled); }

void KingdomShop::SpawnButtons() {
  const Ref<KingdomShopButton> prefab = shopData->GetProductButtonPrefab()->GetComponent<KingdomShopButton>();
  for (size_t left = shopData->GetProducts().size(); left > 0; --left) {
    KingdomShopButton& button = MainFactory::Instance()->GetPrefabProductUI(prefab);
    button.GetObject().SetActive(true);
    button.GetRect().SetParent(contentParent, Keep::Local);
    button.GetRect().SetLocalScale(Vec3(1));
    button.OnClick.Add(this, &KingdomShop::ShopButtonClicked);
    spawnedButtons.push_back(button);
  }
}

void KingdomShop::RemoveButtons() {
  for (const Ref<KingdomShopButton>& button : std::exchange(spawnedButtons, {})) {
    // Matches the Add in SpawnButtons. A pooled button can be handed out again and would bring the
    // old listener along.
    button->OnClick.Remove(this);
    button->GetObject().SetActive(false);
    MainFactory::Instance()->MakePrefabProductFree(*button);
  }
}

void KingdomShop::SetPricesDataToButtons() const {
  const KingdomShopData::Products products = shopData->GetProducts();
  for (int i = 0; i < std::ssize(spawnedButtons); ++i) {
    const bool isLast = i + 1 == std::ssize(products);
    // The first product has no predecessor and counts as if it had a bought one; the last does not
    // ask about a next one. With three products and the first bought, the flags for bought,
    // previous and next are yes, yes, no for the first, no, yes, no for the second, and no, no, no
    // for the third.
    spawnedButtons[i]->SetData(i, products[i], IsProductUnlocked(i), i == 0 || IsProductUnlocked(i - 1),
                               !isLast && IsProductUnlocked(i + 1), isLast);
  }
}

// Goes by the flags on the buttons, so they must have their data. A product whose stage is still
// locked counts too.
Ref<KingdomShopButton> KingdomShop::TryGetFirstLockedProductButton() const {
  for (const Ref<KingdomShopButton>& button : spawnedButtons) {
    if (!button->IsPurchased()) return button;
  }
  return nullptr;
}

void KingdomShop::ScrollToNextProduct() const {
  if (spawnedButtons.empty()) return;
  const Ref<KingdomShopButton> next = TryGetFirstLockedProductButton();
  UIUtility::ScrollToScrollRectChildWithinEnds(*scrollRect, (next ? next : spawnedButtons.back())->GetRect());
}

void KingdomShop::ShopButtonClicked(ButtonBase& _button) {
  auto* product = dynamic_cast<KingdomShopButton*>(&_button);
  if (!product) return Logger::LogError("Kingdom shop: wrong button type click detected");
  // The buttons can still be hit while the panel shrinks.
  if (!isOpened) return;

  // The first test that applies picks the message: a product that lacks both its stage and its
  // predecessor shows the one about the stage. The price is not tested here but left to the
  // payment.
  if (product->IsPurchased()) {
    ShowPurchaseInfoPopup(*product);
  } else if (!product->IsRequiredStageUnlocked()) {
    const int stage = StageSaver::GetStageIndex(product->GetRequiredStageType());
    ShowPurchaseInfoPopup(*product, fmt::format("Unlock the {} stage!", stage));
  } else if (!product->IsPreviousShopButtonPurchased()) {
    ShowPurchaseInfoPopup(*product, "Purchase previous ability first!");
  } else {
    ShowPurchasePopup(*product);
  }
}

void KingdomShop::ShowPurchaseInfoPopup(const KingdomShopButton& _button, std::string _toast) {
  const KingdomShopProductData& product = *_button.GetProductData();
  MainMenu::ProductInfoPopup::InfoPopupSettings card;
  card.Title = product.GetTitle();
  card.DescriptionInTitle = shopData->GetProductTitle();
  card.Icon = product.GetIcon();
  card.Descriptions = Describe(product);
  // The text is captured by copy because it is shown after this method has returned.
  if (!_toast.empty()) card.OnOpened = {this, [_toast] { GlobalUIManager::Instance()->ShowMessage(_toast); }};
  card.OnCloseStarted = LendPopupBackground();
  KingdomController::ShowProductInfoPopup(card);
}

void KingdomShop::ShowPurchasePopup(KingdomShopButton& _button) {
  const KingdomShopProductData& product = *_button.GetProductData();
  PurchasePopup::PurchasePopupSettings offer;
  offer.Title = "PURCHASE";
  offer.DescriptionInTitle = "Purchase new passive ability!";
  offer.Icon = product.GetIcon();
  offer.Price = product.GetPrice();
  offer.Descriptions = Describe(product);
  offer.OnPurchaseAllowed = {this, [this, button = Ref<KingdomShopButton>(_button)] { StartPurchase(*button); }};
  offer.OnCloseStarted = LendPopupBackground();
  purchasePopup->ShowPopup(offer);
}

void KingdomShop::StartPurchase(const KingdomShopButton& _button) {
  // The index and the product are copied out of the button now. The shared pointer keeps the
  // product alive until the payment answers.
  const auto completed = [this, index = _button.GetArrayIndex(), product = _button.GetProductData()](bool _success) {
    PurchaseCompleted(index, *product, _success);
  };
  Purchaser::TryPurchase(_button.GetProductData()->GetPrice(), {this, completed});
}

void KingdomShop::PurchaseCompleted(int _index, const KingdomShopProductData& _product, bool _success) {
  if (!_success) return;
  // Must come before the buttons are refreshed, since they read their purchase state from the
  // shop's data.
  UnlockProduct(_index);

  MainMenu::UnlockedPopup::UnlockedPopupSettings news;
  news.Title = shopData->GetUnlockedProductTitle();
  news.Icon = _product.GetIcon();
  news.DescriptionInTitle = _product.GetDescription();
  news.PreferedIconSize = UNLOCKED_ICON_SIZE;
  news.OnCloseStarted = LendPopupBackground();
  KingdomController::ShowUnlockedPopup(news);

  // Also makes the next product available if its stage is unlocked. If the buttons are already
  // back in the pool, the loop has nothing to do.
  SetPricesDataToButtons();
  // Raised last, so listeners find the purchase recorded.
  OnProductPurchased.Raise(_product);
}

void KingdomShop::UnlockProduct(int _index) const {
  shopData->ProductPurchased(_index);
  TrackProductPurchased(_index);
}

void KingdomShop::TrackProductPurchased(int _index) const {
  // Products are counted from 0, so the first one is sent as Product_0.
  TrackKingdomEvent(platform::EnumName(shopData->GetHouseName()) + "Purchases", fmt::format("Product_{}", _index));
}

Callback<> KingdomShop::LendPopupBackground() {
  SetPopupBackgroundState(false);
  // The flag is read when the popup closes, not now. If the shop has closed in the meantime, the
  // background stays off.
  return {this, [this] { SetPopupBackgroundState(isOpened); }};
}

void KingdomShop::SetPopupBackgroundState(bool _onScreen) {
  MainMenu::MainMenuUI::SetPopupsBackgroundState(_onScreen, GetTransform(), {this, &KingdomShop::BackButtonClicked});
}

void KingdomShop::SetMainMenuBottomUIState(bool _shown) { MainMenu::MainMenuUI::Instance()->SetBottomUIState(_shown); }

}  // namespace Prototypes::Kingdom
