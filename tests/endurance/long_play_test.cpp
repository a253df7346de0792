// One process, played for a long time.

#include <malloc.h>

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <ranges>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_queries.h"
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

  // As a player who knows nothing would: by playing on in a run, and elsewhere by trying things, and now and then by
  // closing what is open or taking the tab of the lobby. A rich menu has more ways on than back, so a search by
  // random taps alone may wander for long.
  bool FindTheLobby(std::uint64_t _seed) {
    std::mt19937_64 chance(_seed);
    for (int attempt = 0; attempt < 600 && !IsInLobby(); ++attempt) {
      mostTries = std::max(mostTries, attempt + 1);
      playtest::Autoplay(*this, 60, [] { return Scenes::GetActiveName() == "DuvodovedMainMenu"; });
      if (chance() % 3 == 0 && TakeAWayBack()) continue;
      playtest::RunMonkey(*this, 1, _seed + attempt);
      ++monkeyEvents;
    }
    return IsInLobby();
  }

  // Taps the frontmost thing that closes what is open, else the lobby's tab. False when neither shows.
  bool TakeAWayBack() {
    const auto isWayBack = [](const std::string& _name) {
      return _name.find("Close") != std::string::npos || _name.find("Leave") != std::string::npos || _name == "Dimmer";
    };
    const std::vector<engine::ScreenItem> tappables = engine::ScreenQueries::GetTappables();
    for (const engine::ScreenItem& item : tappables | std::views::reverse) {
      if (!isWayBack(item.object->GetName())) continue;
      if (const std::optional<engine::Vec2> point = engine::ScreenQueries::FindTapPoint(*item.object)) {
        Tap(*point);
        RunFor(0.5);
        return true;
      }
    }
    if (const std::optional<engine::Vec2> tab = FindTapPoint("LobbyTabButton")) {
      Tap(*tab);
      RunFor(0.5);
      return true;
    }
    return false;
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
  int mostTries = 0;  // of a search for the lobby
};

// Watches both stores while the game plays: how long, in game seconds, each change waits for its file. A change waits
// from the frame in which its value first shows in the game's memory to the first in which the file holds that value or
// a later one of its key, so a stream of changes, of which the file always lags a few, still counts each one alone.
// Only keys that were in a file once are followed, so a key that never reaches its file goes unseen.
class StoreEndurance : public PlayEndurance {
 protected:
  using Value = std::optional<std::string>;
  using Pairs = std::map<std::string, std::string>;

  class Lag {
   public:
    // Each frame, with the file as it is now.
    template <class InMemory>
    void Follow(const Pairs& _file, const InMemory& _inMemory) {
      const double now = engine::Time::Now().Seconds();
      for (const auto& [key, value] : _file) keys.try_emplace(key, Key{.inMemory = _inMemory(key)});
      for (auto& [name, key] : keys) {
        const Value inMemory = _inMemory(name);
        if (inMemory != key.inMemory) key.unsaved.push_back({inMemory, now});
        key.inMemory = inMemory;

        // The oldest change that waits counts, also in the frame in which it arrives.
        if (!key.unsaved.empty()) worst = std::max(worst, now - key.unsaved.front().at);
        const auto found = _file.find(name);
        const Value inFile = found == _file.end() ? std::nullopt : std::optional(found->second);
        const auto arrived = std::ranges::find(key.unsaved.rbegin(), key.unsaved.rend(), inFile, &Change::value);
        key.unsaved.erase(key.unsaved.begin(), arrived.base());
      }
    }

    size_t CountKeys() const { return keys.size(); }
    double GetWorst() const { return worst; }

   private:
    struct Change {
      Value value;
      double at;
    };
    struct Key {
      Value inMemory;
      std::deque<Change> unsaved;  // oldest first
    };

    std::map<std::string, Key> keys;
    double worst = 0;
  };

  // Read every frame, and decoded when they have changed.
  void OnFrameDone() override {
    if (!watching) return;
    namespace save = Prototypes::Encryption;
    if (const std::string bytes = platform::ReadFile(RuntimeSaveManager().GetPathToSaveFile()); bytes != saveBytes) {
      saveBytes = bytes;
      const platform::StringPairs pairs = bytes.empty()
                                              ? platform::StringPairs()
                                              : FileManager::ConvertFromBinary(save::EncryptionManager::Decrypt(bytes));
      savePairs = {pairs.begin(), pairs.end()};
    }
    game.Follow(savePairs, [](const std::string& _key) -> Value {
      if (!SaveManager::HasKey(_key)) return std::nullopt;
      return SaveManager::GetString(_key);
    });

    // A value set as JSON is kept with its quotes escaped, and written so that it reads back without.
    const auto unescaped = [](const std::string& _value) { return platform::ReplaceAll(_value, "\\\"", "\""); };
    std::string bytes;
    for (const char* name : sdk::SavedDataFile::ALL_FILES) {
      const std::filesystem::path path = platform::Folders::PersistentData() / name;
      if (platform::FileExists(path)) bytes += platform::ReadFile(path) + '\0';
    }
    if (bytes != sdkBytes) {
      sdkBytes = bytes;
      sdkPairs = sdk::SavedDataFile(platform::Folders::PersistentData(), [](const std::string&) {}).Load();
      for (auto& [key, value] : sdkPairs) value = unescaped(value);
    }
    sdkStore.Follow(sdkPairs, [&](const std::string& _key) -> Value {
      if (!sdk::SavedData::HasKey(_key)) return std::nullopt;
      return unescaped(sdk::SavedData::GetString(_key));
    });
  }

  bool watching = false;
  std::string saveBytes;
  Pairs savePairs;
  Lag game;
  std::string sdkBytes;
  Pairs sdkPairs;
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
  RecordProperty("monkey",
                 fmt::format("{} events, {} seeds, at most {} tries to the lobby", monkeyEvents, rounds, mostTries));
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
  // A change waits at most for the next write: the saves write at most once a second, and a frame may pass before.
  EXPECT_LE(game.GetWorst(), 1.15);
  EXPECT_LE(sdkStore.GetWorst(), 1.15);
  EXPECT_GT(game.CountKeys(), 10);
  EXPECT_GT(sdkStore.CountKeys(), 10);
  RecordProperty("lag", fmt::format("save {:.3f} s, SDK store {:.3f} s, {} events", game.GetWorst(),
                                    sdkStore.GetWorst(), monkeyEvents));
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
