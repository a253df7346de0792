#include "tests/support/engine_test.h"

#include "app/registration.h"
#include "engine/content/content_files.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/tasks/task.h"
#include "platform/time/clock.h"

using namespace engine;
using platform::Folders;

EngineTest::EngineTest() {
  platform::Clock::UseVirtualTime();
  Random::Seed(1);
  Folders::SetPersistentData(folder.Path() / "data");
  platform::CreateFolder(folder.Path() / "content");
  ContentFiles::AddFolder(Folders::PackagedContent());
  ContentFiles::AddFolder(Folders::Program() / "test-sources/content");
  ContentFiles::AddFolder(folder.Path() / "content");
  app::RegisterContentTypes();

  Log::OnMessage.Add(this, [this](const LogMessage& _message) {
    logged.push_back(_message.text);
    if (_message.type == LogType::Exception) exceptions.push_back(_message.text);
  });
}

EngineTest::~EngineTest() { Expire(); }

void EngineTest::TearDown() {
  MainLoop::Shutdown();
  EXPECT_THAT(exceptions, testing::IsEmpty());
}

void EngineTest::Step(int _frames) {
  for (int i = 0; i < _frames; ++i) {
    platform::Task::WaitForAll(2);
    platform::Clock::Advance(FRAME_SECONDS);
    MainLoop::Step();
  }
}

void EngineTest::RunFor(double _seconds) { Step(RoundToInt(_seconds / FRAME_SECONDS)); }

bool EngineTest::RunUntil(const std::function<bool()>& _isDone, double _maxSeconds) {
  for (int frames = RoundToInt(_maxSeconds / FRAME_SECONDS); !_isDone(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

void EngineTest::WriteContent(const std::string& _path, std::string_view _yaml) {
  platform::WriteFile(folder.Path() / "content" / (_path + ".yaml"), _yaml);
}

void EngineTest::LoadScene(std::string_view _yaml) {
  const std::string name = fmt::format("Test{}", ++scenesLoaded);
  WriteContent("scenes/" + name, _yaml);
  Scenes::LoadNow(name);
}

Object& EngineTest::FindObject(std::string_view _name) {
  for (const Transform* root : World::GetRoots()) {
    for (Object* object : root->GetObject().GetSubtree(Search::IncludeInactive)) {
      if (object->GetName() == _name) return *object;
    }
  }
  throw std::runtime_error(fmt::format("There is no object named {}", _name));
}

int EngineTest::CountLogged(std::string_view _text) const {
  return static_cast<int>(
      std::ranges::count_if(logged, [&](const std::string& _line) { return _line.find(_text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeExceptions() { return std::exchange(exceptions, {}); }
