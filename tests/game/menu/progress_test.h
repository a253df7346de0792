/*
 * Loads a small scene with the managers that hold a player's progress, so that tests can call them
 * directly and compare the raw save strings. `Own` puts items into the collection, and `LoadData`
 * turns YAML written in a test into game data through the normal content loader.
 */
#pragma once

#include "engine/content/content.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "tests/support/engine_test.h"

namespace Prototypes {

// The save, the wallet, the inventory and the shop, with the game's own items and without any screen.
class ProgressTest : public EngineTest {
 protected:
  using Wallet = Currency::CurrencyManager;

  static constexpr const char* COLLECTION_KEY = "player_equipment_collection_save";
  static constexpr const char* WORN_KEY = "player_used_equipment_save";

  ProgressTest() {
    LoadScene(R"(
      extends: [scenes/intro/storage, scenes/intro/progress]
      children:
        Wallet: {CurrencyManager: {dataHolder: data/currencies/currencies}})");
  }

  static Equipment::EquipmentManager& Inventory() { return *Equipment::EquipmentManager::Instance(); }
  static std::string Collection() { return SaveManager::GetString(COLLECTION_KEY); }
  static std::string Worn() { return SaveManager::GetString(WORN_KEY); }

  // Creating an item doesn't make it the player's; adding its unique data to the collection does.
  // Without a rarity it gets the enum's zero value.
  static Equipment::EquipmentPtr Own(const std::string& _identifier, Equipment::Rarity _rarity = {}, int _level = 1) {
    auto item = Inventory().CreateNewEquipmentData(_identifier, _rarity, _level);
    Inventory().AddEquipmentToCollection(item->UniqueEquipmentData);
    return item;
  }

  template <class T>
  std::shared_ptr<T> LoadData(std::string_view _yaml) {
    // The counter gives each call its own path, data/test_1, then data/test_2, so several pieces
    // of data in one test don't overwrite each other.
    const std::string path = fmt::format("data/test_{}", ++dataWritten);
    WriteContent(path, _yaml);
    return Content::LoadData<T>(path);
  }

 private:
  int dataWritten = 0;
};

}  // namespace Prototypes
