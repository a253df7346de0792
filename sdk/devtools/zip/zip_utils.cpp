#include "sdk/devtools/zip/zip_utils.h"

#include <fmt/format.h>

#include <istream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/traced_error.h"
#include "platform/files/files.h"
#include "platform/files/folder_walk.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

constexpr char EXTRACT_FAILED[] = "ZipUtils::Extract, Failed unzipping archive with message: ";

}  // namespace

bool ZipUtils::Zip(const Path& _source_folder_path, const Path& _destination_zip_path,
                   platform::CompressionLevel _compression_level, bool _include_base_directory) {
  try {
    platform::ZipArchive::CreateFromFolder(_source_folder_path, _destination_zip_path, _compression_level,
                                           _include_base_directory);
    return true;
  } catch (const std::exception& _error) {
    engine::Log::Error(fmt::format("ZipUtils::Zip, Failed zipping folder with message: {}", _error.what()));
    return false;
  }
}

bool ZipUtils::Extract(const Path& _archive_path, const Path& _destination_folder) {
  try {
    ExtractToDirectory(_archive_path, _destination_folder);
    return true;
  } catch (const std::exception& _error) {
    const engine::TracedError traced(_error.what());
    engine::Log::Error(fmt::format("{}{}, Stack: {}", EXTRACT_FAILED, traced.what(), traced.GetTrace()));
    return false;
  }
}

bool ZipUtils::Extract(std::istream& _stream, const Path& _destination_folder) {
  try {
    const platform::ZipArchive archive(std::string(std::istreambuf_iterator<char>(_stream), {}));
    ExtractToDirectory(archive, _destination_folder);
    return true;
  } catch (const std::exception& _error) {
    engine::Log::Error(fmt::format("{}{}", EXTRACT_FAILED, _error.what()));
    return false;
  }
}

void ZipUtils::ExtractToDirectory(const Path& _archive_path, const Path& _destination_directory_name) {
  ExtractToDirectory(platform::ZipArchive(platform::ReadFile(_archive_path)), _destination_directory_name);
}

void ZipUtils::ExtractToDirectory(const platform::ZipArchive& _source, const Path& _destination_directory_name,
                                  bool _overwrite_files) {
  for (const platform::ZipEntry& entry : _source.GetEntries()) {
    ExtractRelativeToDirectory(entry, _destination_directory_name, _overwrite_files);
  }
}

void ZipUtils::ExtractRelativeToDirectory(const platform::ZipEntry& _source, const Path& _destination_directory_name,
                                          bool _overwrite) {
  if (_destination_directory_name.empty()) throw std::invalid_argument("_destination_directory_name is empty");
  platform::CreateFolder(_destination_directory_name);

  // With its closing separator, or "data" would let "data2" pass.
  const Path folder = (fs::absolute(_destination_directory_name) / "").lexically_normal();
  const Path target = (folder / _source.GetFullName()).lexically_normal();
  if (!target.native().starts_with(folder.native())) {
    throw platform::ZipError(fmt::format("The entry '{}' lies outside the destination folder", _source.GetFullName()));
  }
  target.has_filename() ? ExtractToFile(_source, target, _overwrite) : platform::CreateFolder(target);
}

void ZipUtils::ExtractToFile(const platform::ZipEntry& _source, const Path& _destination_file_name, bool _overwrite) {
  if (_destination_file_name.empty()) throw std::invalid_argument("_destination_file_name is empty");
  if (!_overwrite && fs::exists(fs::symlink_status(_destination_file_name))) {
    throw platform::FileError(fmt::format("The file {} already exists", _destination_file_name.string()));
  }
  platform::WriteFile(_destination_file_name, _source.Read());
  platform::TrySetLastWriteTime(_destination_file_name, _source.GetLastWriteTime());
}

}  // namespace sdk
