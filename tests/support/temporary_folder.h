#pragma once

#include <filesystem>

// A new, empty folder that is deleted with this object, once the background work that may write to it has ended.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& _name) const { return path / _name; }

 private:
  std::filesystem::path path;
};
