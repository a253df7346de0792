// The engine and the SDK keep process-wide state, so every test gets a process of its own. CTest asks for one test at
// a time; when a filter selects several, this program starts itself once for each.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool PassesInOwnProcess(const std::string& _test) {
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + _test;
  std::string brief = "--gtest_brief=1";
  char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  std::fflush(stdout);
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

class OneProcessPerTest : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& _tests) override {
    if (_tests.test_to_run_count() <= 1) return;

    std::vector<std::string> failed;
    for (int i = 0; i < _tests.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *_tests.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        if (!suite.GetTestInfo(j)->should_run()) continue;
        const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(j)->name());
        if (!PassesInOwnProcess(name)) failed.push_back(name);
      }
    }
    for (const std::string& name : failed) fmt::print("FAILED: {}\n", name);
    fmt::print("{} passed, {} failed\n", _tests.test_to_run_count() - failed.size(), failed.size());
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

}  // namespace

int main(int _count, char** _arguments) {
  testing::InitGoogleMock(&_count, _arguments);
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<OneProcessPerTest>().release());
  return RUN_ALL_TESTS();
}
