/*
 * Holds one table per property of a rarity and the rules for climbing from one rarity to the next.
 * The lookups read the tables of this asset, while the order of rarities is static and needs no
 * asset.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"
#include "game/menu/equipment/items/unique_equipment_data.h"

namespace Prototypes::Equipment {

// What each rarity means: its colour and frame, its level cap, and how many items a merge into it takes. A rarity that
// a table lacks gives zero, or no picture.
class RaritySettingsData : public DataAsset {
 public:
  Color GetRarityColor(Rarity _rarity) const;
  int GetRarityMaxLevel(Rarity _rarity) const;
  Sprite GetRarityFrame(Rarity _rarity) const;
  // Keyed by the rarity to be reached, not that of the ingredients: for Common items, ask with
  // Great.
  int GetRequiredEquipmentsAmountForRarityIncrease(Rarity _desiredRarity) const;

  // The top is fixed here, so a rarity added after Legendary stays out of reach until this
  // changes.
  static Rarity GetLastRarity() { return Rarity::Legendary; }
  static bool IsMaxRarity(Rarity _rarity) { return _rarity == GetLastRarity(); }
  static std::optional<Rarity> TryGetNextRarity(Rarity _current);

  struct RarityColor {
    // The type is qualified because the member takes its name within the struct.
    Equipment::Rarity Rarity{};
    engine::Color Color;
    BOOST_DESCRIBE_CLASS(RarityColor, (), (Rarity, Color), (), ())
  };

  struct RarityMaxLevel {
    Equipment::Rarity Rarity{};
    int MaxLevel = 0;
    BOOST_DESCRIBE_CLASS(RarityMaxLevel, (), (Rarity, MaxLevel), (), ())
  };

  struct RarityFrame {
    Equipment::Rarity Rarity{};
    Sprite FrameImage;
    BOOST_DESCRIBE_CLASS(RarityFrame, (), (Rarity, FrameImage), (), ())
  };

  struct RequiredEquipmentsAmountForRarityIncrease {
    int RequiredEquipmentsAmount = 0;
    Rarity DesiredRarity{};
    BOOST_DESCRIBE_CLASS(RequiredEquipmentsAmountForRarityIncrease, (), (RequiredEquipmentsAmount, DesiredRarity), (),
                         ())
  };

 private:
  // Rows may stand in any order, but a second row for the same rarity is never reached.
  std::vector<RarityColor> rarityColor;
  std::vector<RarityMaxLevel> rarityMaxLevel;
  std::vector<RarityFrame> rarityFrames;
  std::vector<RequiredEquipmentsAmountForRarityIncrease> rarityIncreaseEquipmentsAmount;
  BOOST_DESCRIBE_CLASS(RaritySettingsData, (DataAsset), (), (),
                       (rarityColor, rarityMaxLevel, rarityFrames, rarityIncreaseEquipmentsAmount))
};

}  // namespace Prototypes::Equipment
