#include "tests/support/game_test.h"

#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

GameTest::GameTest() : Driver(platform::Folders::Program() / "shots") {
  // For the scenes that only tests use. It hides nothing of the game's.
  engine::ContentFiles::AddFolder(platform::Folders::Program() / "test-sources/content");
  options.dataFolder = folder / "data";
  options.seed = 1;
  platform::Folders::SetPersistentData(options.dataFolder);
}

// The game must have stopped writing before its folder goes.
GameTest::~GameTest() { Quit(); }

void GameTest::TearDown() {
  Quit();
  EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

void GameTest::WriteContent(const std::string& _path, std::string_view _yaml) {
  WriteContentFile(_path + ".yaml", _yaml);
}

void GameTest::WriteContentFile(const std::string& _file, std::string_view _text) {
  options.contentOverlay = folder / "content";
  platform::WriteFile(options.contentOverlay / _file, _text);
}

void GameTest::WriteSettings(std::string_view _yaml) {
  options.settingsOverlay = folder / "settings.yaml";
  platform::WriteFile(options.settingsOverlay, _yaml);
}
