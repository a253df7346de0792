/*
 * Names each folder with a fresh GUID, so that tests running side by side don't share one.
 */
#include "tests/support/temporary_folder.h"

#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/tasks/task.h"

TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / ("duvodoved-" + platform::NewGuid())) {
  platform::CreateFolder(path);
}

TemporaryFolder::~TemporaryFolder() {
  platform::Task::WaitForAll(5);
  // With an error_code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
