#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/time/date_time.h"

namespace platform {

class ZipError : public std::runtime_error {
  using runtime_error::runtime_error;
};

enum class CompressionLevel { Optimal, Fastest, NoCompression };

struct OpenZip;

// One file or folder of an archive, which it keeps open.
class ZipEntry {
 public:
  // As stored, so it may name any place at all. A folder's ends with "/".
  const std::string& GetFullName() const { return fullName; }
  // Universal time.
  DateTime GetLastWriteTime() const { return lastWriteTime; }
  // Decompressed. Throws ZipError when the data or its checksum is damaged.
  std::string Read() const;

 private:
  friend class ZipArchive;

  std::shared_ptr<OpenZip> archive;
  std::uint64_t index = 0;
  std::string fullName;
  DateTime lastWriteTime;
};

// A zip archive, held in memory for reading.
class ZipArchive {
 public:
  // Throws ZipError when the bytes are no archive.
  explicit ZipArchive(std::string _bytes);

  // In the archive's order.
  const std::vector<ZipEntry>& GetEntries() const { return entries; }

  // Packs the folder's files and empty folders, and leaves out symbolic links. The archive must not exist yet. Throws
  // ZipError, or the file system's error.
  static void CreateFromFolder(const std::filesystem::path& _folder, const std::filesystem::path& _archive,
                               CompressionLevel _level, bool _includeBaseFolder);

 private:
  std::vector<ZipEntry> entries;
};

}  // namespace platform
