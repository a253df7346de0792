#pragma once

#include <filesystem>
#include <iosfwd>

#include "platform/zip/zip_archive.h"

namespace sdk {

// Packs a folder into a zip archive, and unpacks one into a folder. No entry is ever written outside that folder. After
// a failure, whatever was written before it stays.
class ZipUtils {
 public:
  using Path = std::filesystem::path;

  // These three log an error and return false. They overwrite nothing.
  static bool Zip(const Path& _source_folder_path, const Path& _destination_zip_path,
                  platform::CompressionLevel _compression_level = platform::CompressionLevel::Optimal,
                  bool _include_base_directory = false);
  static bool Extract(const Path& _archive_path, const Path& _destination_folder);
  static bool Extract(std::istream& _stream, const Path& _destination_folder);

  // These throw.
  static void ExtractToDirectory(const Path& _archive_path, const Path& _destination_directory_name);
  static void ExtractToDirectory(const platform::ZipArchive& _source, const Path& _destination_directory_name,
                                 bool _overwrite_files = false);
  static void ExtractRelativeToDirectory(const platform::ZipEntry& _source, const Path& _destination_directory_name,
                                         bool _overwrite = false);
  static void ExtractToFile(const platform::ZipEntry& _source, const Path& _destination_file_name, bool _overwrite);
};

}  // namespace sdk
