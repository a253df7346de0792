/*
 * Fills the reset question and sends every way of answering it through Answer. The confirm button
 * leads to OnResetClicked, while the exit button and a click on the background both lead to
 * OnExitClicked.
 */
#include "game/menu/equipment/info/equipment_reset_popup.h"

#include "engine/ui/controls/button.h"
#include "game/menu/popups/rewards_popup_item.h"
#include "game/menu/rewards/game_reward.h"

namespace Prototypes::Equipment {

void EquipmentResetPopup::OnCreate() {
  exitButton->OnClick.Add(this, [this] { Answer(&ResetPopupSettings::OnExitClicked); });
}

void EquipmentResetPopup::ShowPopup(const SettingsBase& _popupSettings) {
  const auto* shown = dynamic_cast<const ResetPopupSettings*>(&_popupSettings);
  if (!shown) return Logger::LogError("Wrong type of settings detected");
  resetSettings = *shown;

  EquipmentRewardData before(shown->EquipmentToLevelDown);
  before.Text = fmt::format("Lv.{}", before.EquipmentData->GetLevel());
  equipmentToLevelDown->SetData(before);
  RewardsPopup::ShowPopup(*shown);
}

void EquipmentResetPopup::Answer(Callback<> ResetPopupSettings::*_answer) {
  // Emptying the stored settings first makes a second click return at the check below. The local
  // copy keeps the callback alive even if that callback shows this popup again.
  const std::optional<ResetPopupSettings> shown = std::exchange(resetSettings, std::nullopt);
  if (!shown) return;
  HidePopup();
  ((*shown).*_answer)();
}

RewardList EquipmentResetPopup::GetEquipmentLevelDownRewardData(const EquipmentPtr& _data) {
  RewardList rows;
  for (const PriceData& refund : _data->ConstantEquipmentData->GetLevelUpPrices().GetAllLevelUpPrices(*_data)) {
    if (refund.PriceAmount <= 0) continue;
    rows.push_back(std::make_shared<GameReward::CurrencyRewardData>(refund.Currency, refund.PriceAmount));
  }
  rows.push_back(std::make_shared<EquipmentRewardData>(_data));
  rows.back()->Text = "Lv.1";
  // Brings the item to the front by trading places with the first refund: A, B, item becomes item,
  // B, A. Without refunds the item is swapped with itself, which changes nothing.
  std::swap(rows.front(), rows.back());
  return rows;
}

}  // namespace Prototypes::Equipment
