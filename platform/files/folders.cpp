#include "platform/files/folders.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/files/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path persistentData;

fs::path Normalised(const fs::path& _folder) { return (fs::absolute(_folder) / "").lexically_normal().parent_path(); }

fs::path FolderFromEnvironment(const char* _variable) {
  const char* value = std::getenv(_variable);
  return value && value[0] == '/' ? value : "";
}

}  // namespace

const fs::path& Folders::PersistentData() {
  if (persistentData.empty()) throw FileError("The data folder has not been set.");
  return persistentData;
}

void Folders::SetPersistentData(const fs::path& _folder) {
  const fs::path folder = Normalised(_folder);
  CreateFolder(folder);
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    throw FileError("The data folder \"" + folder.string() + "\" is not writable.");
  }
  persistentData = folder;
}

fs::path Folders::DefaultPersistentData(const fs::path& _applicationName) {
  const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
  return (dataHome.empty() ? FolderFromEnvironment("HOME") / ".local/share" : dataHome) / _applicationName;
}

const fs::path& Folders::Packaged() {
  static const fs::path folder = [] {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    std::error_code error;
    if (fs::is_directory(program.parent_path() / "content", error)) return program.parent_path();
    return (program.parent_path() / "../share/games" / program.filename()).lexically_normal();
  }();
  return folder;
}

const fs::path& Folders::PackagedContent() {
  static const fs::path folder = Packaged() / "content";
  return folder;
}

fs::path Folders::Program() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace platform
