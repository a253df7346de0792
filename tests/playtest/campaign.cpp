/*
 * Repeats one round until enough stages are won: reach the menu, clear the lobby, spend the
 * earnings, check the stage on offer and play it. Autoplay brings the game back to the menu by
 * tapping through whatever a run leaves open. Progress is read from StageSaver in each round,
 * while the loop itself keeps only the losing streak.
 */
#include "tests/playtest/campaign.h"

#include "engine/scene/scenes.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "tests/playtest/driver.h"
#include "tests/playtest/run_report.h"
#include "tests/playtest/shopper.h"

namespace playtest {
namespace {

using namespace Prototypes;
using Equipment::EquipmentManager;

// Even a lost run pays for better gear, so a stage that holds out this long cannot be won.
constexpr int MAX_LOSSES_IN_A_ROW = 12;

std::string DescribeGear() {
  std::string gear = "GEAR";
  // An item named bow of rarity 2 and level 5 adds " bow:2:5"; a shop adds its count of saved
  // products.
  for (const auto& item : EquipmentManager::Instance()->GetEquippedEquipmentUniqueData()) {
    gear += fmt::format(" {}:{}:{}", item.ConstantDataIndentifier, static_cast<int>(item.Rarity), item.Level);
  }
  for (const std::string shop : {"church", "laboratory", "sensei"}) {
    gear += fmt::format(" {}={}", shop, SaveManager::GetStringsArray("kingdom_shop_products_save_" + shop).size());
  }
  return gear;
}

}  // namespace

void PlayCampaign(Driver& _driver, int _stagesToWin) {
  const auto isInMenu = [] { return engine::Scenes::GetActiveName() == "DuvodovedMainMenu"; };
  Shopper shopper(_driver);
  for (int losses = 0;;) {
    if (!Autoplay(_driver, 60, isInMenu)) _driver.Fail("the menu does not open");
    shopper.ClearLobby();
    // The index of the newest unlocked stage serves as the number of stages won.
    if (StageSaver::GetLastUnlockedStageIndex() >= _stagesToWin) return;
    if (losses == MAX_LOSSES_IN_A_ROW) _driver.Fail("the stage is lost again and again");

    shopper.SpendEarnings();
    // Playing an older stage would unlock nothing new, so the loop could go on without progress.
    if (StageSaver::GetSelectedStageType() != StageSaver::GetLastUnlockedStageType()) {
      _driver.Fail("the lobby does not offer the newest stage");
    }
    fmt::print("{}\n", DescribeGear());
    _driver.Tap("Play");
    const RunReport report = PlayRun(_driver, Footwork::Steer);
    fmt::print("{}\n", report.Describe());
    // A win clears the streak: eleven losses, a win and a loss count as one.
    losses = report.isWon ? 0 : losses + 1;
  }
}

}  // namespace playtest
