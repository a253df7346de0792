/*
 * Looks up what a rarity means by walking a table for the first row with that rarity. A missing
 * row gives a neutral value instead of an error, so callers must cope with zero.
 */
#include "game/menu/equipment/items/rarity_settings_data.h"

namespace Prototypes::Equipment {

Color RaritySettingsData::GetRarityColor(Rarity _rarity) const {
  const auto row = std::ranges::find(rarityColor, _rarity, &RarityColor::Rarity);
  return row == rarityColor.end() ? Color{0, 0, 0, 0} : row->Color;
}

int RaritySettingsData::GetRarityMaxLevel(Rarity _rarity) const {
  const auto row = std::ranges::find(rarityMaxLevel, _rarity, &RarityMaxLevel::Rarity);
  return row == rarityMaxLevel.end() ? 0 : row->MaxLevel;
}

Sprite RaritySettingsData::GetRarityFrame(Rarity _rarity) const {
  const auto row = std::ranges::find(rarityFrames, _rarity, &RarityFrame::Rarity);
  return row == rarityFrames.end() ? Sprite() : row->FrameImage;
}

int RaritySettingsData::GetRequiredEquipmentsAmountForRarityIncrease(Rarity _desiredRarity) const {
  const auto row = std::ranges::find(rarityIncreaseEquipmentsAmount, _desiredRarity,
                                     &RequiredEquipmentsAmountForRarityIncrease::DesiredRarity);
  // A 0 from here keeps EquipmentMerger from starting a merge at all.
  return row == rarityIncreaseEquipmentsAmount.end() ? 0 : row->RequiredEquipmentsAmount;
}

std::optional<Rarity> RaritySettingsData::TryGetNextRarity(Rarity _current) {
  if (IsMaxRarity(_current)) return std::nullopt;
  // Relies on rarities being numbered without gaps: Great (1) gives Rare (2), and the check above
  // keeps Legendary (4) from stepping past the end.
  return static_cast<Rarity>(static_cast<int>(_current) + 1);
}

}  // namespace Prototypes::Equipment
