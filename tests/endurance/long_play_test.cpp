// One process, played for a long time.

#include <malloc.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/menu/currency/currency_manager.h"
#include "game/run/flow/gameplay_manager.h"
#include "tests/endurance/endurance.h"
#include "tests/game/run/ui/screens_test.h"
#include "tests/playtest/autoplay.h"
#include "tests/playtest/monkey.h"

namespace Prototypes {
namespace {

class PlayEndurance : public ScreensTest {
 protected:
  bool IsInLobby() const { return FindTapPoint("Play").has_value(); }

  // As a player who knows nothing would: by playing on in a run, and by trying things elsewhere.
  bool FindTheLobby(std::uint64_t _seed) {
    for (int attempt = 0; attempt < 600 && !IsInLobby(); ++attempt) {
      playtest::Autoplay(*this, 60, [] { return Scenes::GetActiveName() == "DuvodovedMainMenu"; });
      playtest::RunMonkey(*this, 1, _seed + attempt);
    }
    return IsInLobby();
  }

  void Romp(int _rounds) {
    for (int round = 0; round < _rounds; ++round) {
      playtest::RunMonkey(*this, 100, round);
      ASSERT_TRUE(FindTheLobby(1000000 + round * 10000)) << "round " << round << "\n" << DescribeScreen();
    }
  }
};

TEST_F(PlayEndurance, ANewPlayerWhoTapsAtRandomCanAlwaysReachTheLobby) {
  Launch();
  Romp(Rounds(4));
}

TEST_F(PlayEndurance, ARichPlayerWhoTapsAtRandomCanAlwaysReachTheLobby) {
  for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Premium, CurrencyType::Blueprint_Weapon}) {
    playtest::SeedSave(Currency::CurrencyManager::GetCurrencySaveKey(type), "500000");
  }
  EnterLobby();
  Romp(Rounds(4));
}

TEST_F(PlayEndurance, RunAfterRunLeavesNothingBehind) {
  EnterLobby();
  const auto play = [this](int _runs) {
    for (int run = 0; run < _runs; ++run) {
      Tap("Play");
      playtest::Autoplay(*this, 40);
      if (const auto manager = Duvodoved::Gameplay::GameplayManager::Instance()) manager->ReturnToMainMenu();
      ASSERT_TRUE(RunUntil([this] { return IsInLobby(); }));
    }
  };

  play(3);
  const size_t roots = World::GetRoots().size();
  const size_t bytes = mallinfo2().uordblks;
  const int runs = Rounds(3);
  play(runs);
  EXPECT_EQ(World::GetRoots().size(), roots);
  // The test's own journal of the log grows, and so does the stand-ins'.
  EXPECT_LT(mallinfo2().uordblks, bytes + 1'000'000 + runs * 20'000);
  RecordProperty("growth", fmt::format("{} bytes", static_cast<long>(mallinfo2().uordblks - bytes)));
}

}  // namespace
}  // namespace Prototypes
