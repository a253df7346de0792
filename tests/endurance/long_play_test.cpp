// One process, played for a long time.

#include <malloc.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/framework/save/encryption.h"
#include "game/framework/save/file_manager.h"
#include "game/framework/save/runtime_save_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/currency/currency_manager.h"
#include "game/run/flow/gameplay_manager.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/text/strings.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/core/store/saved_data_file.h"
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
      ++monkeyEvents;
    }
    return IsInLobby();
  }

  void Monkey(int _events, std::uint64_t _seed) {
    playtest::RunMonkey(*this, _events, _seed);
    monkeyEvents += _events;
  }

  void SeedRiches() {
    for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Premium, CurrencyType::Blueprint_Weapon}) {
      playtest::SeedSave(Currency::CurrencyManager::GetCurrencySaveKey(type), "500000");
    }
  }

  int monkeyEvents = 0;
};

// Watches both stores while the game plays: how long, in game seconds, the files have lagged behind the game's memory.
// Only keys that were in a file once are compared, so a key that never reaches its file goes unseen.
class StoreEndurance : public PlayEndurance {
 protected:
  struct Lag {
    std::set<std::string> keys;
    double matchedAt = 0;
    double worst = 0;

    template <class InMemory>
    void Compare(const std::map<std::string, std::string>& _file, const InMemory& _inMemory) {
      for (const auto& [key, value] : _file) keys.insert(key);
      const bool matches = std::ranges::all_of(keys, [&](const std::string& _key) {
        const auto found = _file.find(_key);
        return _inMemory(_key) == (found == _file.end() ? std::nullopt : std::optional(found->second));
      });
      const double now = engine::Time::Now().Seconds();
      if (matches) matchedAt = now;
      worst = std::max(worst, now - matchedAt);
    }
  };

  void OnFrameDone() override {
    if (!watching || ++frames % 6 != 0) return;
    namespace save = Prototypes::Encryption;
    const std::string bytes = platform::ReadFile(RuntimeSaveManager().GetPathToSaveFile());
    const platform::StringPairs pairs = bytes.empty()
                                            ? platform::StringPairs()
                                            : FileManager::ConvertFromBinary(save::EncryptionManager::Decrypt(bytes));
    game.Compare({pairs.begin(), pairs.end()}, [](const std::string& _key) -> std::optional<std::string> {
      if (!SaveManager::HasKey(_key)) return std::nullopt;
      return SaveManager::GetString(_key);
    });
    const sdk::SavedDataFile file(platform::Folders::PersistentData(), [](const std::string&) {});
    // A value set as JSON is kept with its quotes escaped, and written so that it reads back without.
    const auto unescaped = [](const std::string& _value) { return platform::ReplaceAll(_value, "\\\"", "\""); };
    sdk::SavedDataFile::Pairs stored = file.Load();
    for (auto& [key, value] : stored) value = unescaped(value);
    sdkStore.Compare(stored, [&](const std::string& _key) -> std::optional<std::string> {
      if (!sdk::SavedData::HasKey(_key)) return std::nullopt;
      return unescaped(sdk::SavedData::GetString(_key));
    });
  }

  bool watching = false;
  int frames = 0;
  Lag game;
  Lag sdkStore;
};

enum class Start { Intro, Lobby, Run };

std::string CaseName(const testing::TestParamInfo<std::tuple<Start, int>>& _case) {
  constexpr const char* NAMES[] = {"Intro", "Lobby", "Run"};
  return fmt::format("{}{}", NAMES[static_cast<int>(std::get<0>(_case.param))], std::get<1>(_case.param));
}

// Each round starts where the scene says, or for the introduction wherever the first round led, and ends in the lobby.
class MonkeyEndurance : public PlayEndurance, public testing::WithParamInterface<std::tuple<Start, int>> {};

TEST_P(MonkeyEndurance, APlayerWhoTapsAtRandomCanAlwaysGetBackToTheLobby) {
  const auto [start, gameSeed] = GetParam();
  options.seed = gameSeed;
  if (start == Start::Intro) {
    Launch();
  } else {
    EnterLobby(StageType::Desert, [this] { SeedRiches(); });
  }

  const std::uint64_t seeds = (static_cast<std::uint64_t>(start) * 100 + gameSeed) * 1'000'000;
  const int rounds = Rounds(4);
  for (int round = 0; round < rounds; ++round) {
    if (start == Start::Run) {
      GameManager::Instance()->ChangeScene(SceneType::Gameplay);
      ASSERT_TRUE(RunUntil([] { return Scenes::GetActiveName() == "DuvodovedGameplay"; }));
      RunFor(1);
    }
    Monkey(100, seeds + round);
    ASSERT_TRUE(FindTheLobby(seeds + 500'000 + round * 1000)) << "round " << round << "\n" << DescribeScreen();
  }
  RecordProperty("monkey", fmt::format("{} events, {} seeds", monkeyEvents, rounds));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyEndurance,
                         testing::Combine(testing::Values(Start::Intro, Start::Lobby, Start::Run),
                                          testing::Values(1, 2)),
                         CaseName);

TEST_F(StoreEndurance, AChangeReachesBothFilesWithinASecond) {
  EnterLobby(StageType::Desert, [this] { SeedRiches(); });
  watching = true;
  const int rounds = Rounds(3);
  for (int round = 0; round < rounds; ++round) {
    // Mostly shopping, and wherever else the taps lead.
    if (FindTapPoint("Shop")) Tap("Shop");
    Monkey(100, 7'000'000 + round);
    ASSERT_TRUE(FindTheLobby(7'500'000 + round * 1000)) << "round " << round << "\n" << DescribeScreen();
  }
  // The saves wait a second after the first change; the files are looked at every tenth of a second, and a frame may
  // pass before the write.
  EXPECT_LE(game.worst, 1.15);
  EXPECT_LE(sdkStore.worst, 1.15);
  EXPECT_GT(game.keys.size(), 10);
  EXPECT_GT(sdkStore.keys.size(), 10);
  RecordProperty("lag",
                 fmt::format("save {:.2f} s, SDK store {:.2f} s, {} events", game.worst, sdkStore.worst, monkeyEvents));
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
