/*
 * Fills a card from its settings, animates it in and out, and tells the caller when closing starts
 * and ends. The settings are checked before anything changes, so a wrong type leaves the card as
 * it was. Description rows come from a pool made in OnCreate, which must therefore run before the
 * first show; they go back when the card has closed or is filled again.
 */
#include "game/menu/popups/product_info_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/sizing/ui_utility.h"

namespace Prototypes::MainMenu {

void ProductInfoPopup::OnCreate() {
  descriptionsPooler.emplace(descriptionPrefab, descriptionsParent);
  closeButton->OnClick.Add(this, &ProductInfoPopup::HidePopup);
}

void ProductInfoPopup::ShowPopup(const SettingsBase& _settings) {
  const auto* settings = ToTypeConverter::TryConvertToType<InfoPopupSettings>(_settings, false);
  if (!settings) return Logger::LogError("InfoPopup wrong type of settings detected!");
  if (isOpened) {
    Logger::Log("InfoPopup already opened");
    // The old rows are still in use here and would stand above the new ones.
    ClearDescriptions();
  }
  PopupBase::ShowPopup(_settings);
  // Copied, since both callbacks run long after the caller's settings may be gone.
  onCloseStarted = settings->OnCloseStarted;
  onClosed = settings->OnClosed;
  graphic->SetActive(true);
  SetInfo(*settings);
  showHidePopupAnimation->Show(settings->OnOpened);
  isOpened = true;
  // A show during the hide makes the card closable again; otherwise HidePopup would return early.
  isHiding = false;
}

void ProductInfoPopup::HidePopup() {
  if (!isOpened) Logger::Log("Purchase popup already closed");
  // A second tap while the card shrinks would take the background from whoever has it by then.
  if (std::exchange(isHiding, true)) return;
  PopupBase::HidePopup();
  AudioManager::PostEvent(closeSFX);
  showHidePopupAnimation->Hide({this, &ProductInfoPopup::Closed});
  // Last, since it may open the card again.
  std::exchange(onCloseStarted, nullptr)();
}

void ProductInfoPopup::SetInfo(const InfoPopupSettings& _settings) {
  graphic->GetTransform().SetLocalScale(Vec3(1));
  title->SetText(_settings.Title);
  productIcon->SetSprite(_settings.Icon);
  titleDescriptionText->SetText(_settings.DescriptionInTitle);

  descriptionsParent->GetObject().SetActive(!_settings.Descriptions.empty());
  for (const ProductDescriptionData& description : _settings.Descriptions) {
    ProductDescription& row = descriptionsPooler->GetObject();
    row.GetObject().SetActive(true);
    // A pooled row may sit anywhere among its siblings. Moving each to the end in turn puts them
    // in the order of Descriptions.
    row.GetTransform().SetAsLastSibling();
    row.SetProductDescription(description);
  }
  PrepareIcon(_settings);
}

// Comes after SetSprite, because the size is fitted to the picture now in the image.
void ProductInfoPopup::PrepareIcon(const InfoPopupSettings& _settings) {
  const auto& place =
      _settings.Descriptions.empty() ? iconPositionWithoutProductDescription : iconPositionWithProductDescription;
  productIconParent->SetPosition(place->GetPosition());
  UIUtility::SetImageSizePreservingAspect(*productIcon, productIconPreferedSize.x, productIconPreferedSize.y);
}

void ProductInfoPopup::ClearDescriptions() {
  // Switched off before they are freed, as the used list is how they are found.
  for (const auto& row : descriptionsPooler->GetUsedObjects()) row->GetObject().SetActive(false);
  descriptionsPooler->MakeAllObjectsFree();
}

void ProductInfoPopup::Closed() {
  ClearDescriptions();
  graphic->SetActive(false);
  isOpened = false;
  isHiding = false;
  // Last, with the rows freed and the flags reset, so that the callback may open the card again.
  onClosed();
}

}  // namespace Prototypes::MainMenu
