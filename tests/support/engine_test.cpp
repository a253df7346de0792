/*
 * Sets up an engine on temporary folders and loads scenes from text by writing them as content
 * files first. The test's own content folder is added last, over the game's and the shared test
 * content.
 */
#include "tests/support/engine_test.h"

#include "app/registration.h"
#include "engine/content/content_files.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

using namespace engine;
using platform::Folders;

EngineTest::EngineTest() {
  Random::Seed(1);
  Folders::SetPersistentData(folder.Path() / "data");
  platform::CreateFolder(folder.Path() / "content");
  ContentFiles::AddFolder(Folders::PackagedContent());
  ContentFiles::AddFolder(Folders::Program() / "test-sources/content");
  ContentFiles::AddFolder(folder.Path() / "content");
  app::RegisterContentTypes();
}

void EngineTest::TearDown() {
  // Shutting down comes first, so that exceptions logged by it are still counted below.
  MainLoop::Shutdown();
  EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

void EngineTest::WriteContent(const std::string& _path, std::string_view _yaml) {
  platform::WriteFile(folder.Path() / "content" / (_path + ".yaml"), _yaml);
}

void EngineTest::LoadScene(std::string_view _yaml) {
  // Content must not have been read before it is written, so each scene gets a new name: Test1,
  // then Test2.
  const std::string name = fmt::format("Test{}", ++scenesLoaded);
  WriteContent("scenes/" + name, _yaml);
  Scenes::LoadNow(name);
}
