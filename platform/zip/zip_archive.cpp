#include "platform/zip/zip_archive.h"

#include <zip.h>

#include <array>

#include "platform/files/files.h"
#include "platform/files/folder_walk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The end-of-directory record alone. The library writes no file for an archive without entries.
const std::string EMPTY_ARCHIVE = "PK\5\6" + std::string(18, '\0');

[[noreturn]] void Fail(zip_t* _archive) { throw ZipError(zip_strerror(_archive)); }

[[noreturn]] void Fail(int _code) {
  zip_error_t error;
  zip_error_init_with_code(&error, _code);
  const std::string message = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw ZipError(message);
}

void AddFile(zip_t* _archive, const fs::path& _file, const std::string& _name, CompressionLevel _level) {
  zip_source_t* source = zip_source_file(_archive, _file.c_str(), 0, -1);
  if (!source) Fail(_archive);
  const zip_int64_t index = zip_file_add(_archive, _name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(source);
    Fail(_archive);
  }
  const int method = _level == CompressionLevel::NoCompression ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  if (zip_set_file_compression(_archive, index, method, _level == CompressionLevel::Fastest ? 1 : 9) != 0) {
    Fail(_archive);
  }
}

}  // namespace

struct OpenZip {
  // The handle reads from these.
  std::string bytes;
  ArchiveHandle handle{nullptr, zip_discard};
};

std::string ZipEntry::Read() const {
  zip_t* handle = archive->handle.get();
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(handle, index, 0), zip_fclose);
  if (!file) Fail(handle);

  // The stated size is not to be trusted, and the checksum is tested only at the end.
  std::string bytes;
  std::array<char, 4096> buffer;
  while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
    if (count < 0) throw ZipError(zip_file_strerror(file.get()));
    bytes.append(buffer.data(), count);
  }
  return bytes;
}

ZipArchive::ZipArchive(std::string _bytes) {
  if (_bytes.empty()) Fail(ZIP_ER_NOZIP);
  const auto archive = std::make_shared<OpenZip>();
  archive->bytes = std::move(_bytes);

  zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr);
  if (!source) Fail(ZIP_ER_MEMORY);
  zip_error_t error;
  zip_error_init(&error);
  archive->handle.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive->handle) {
    zip_source_free(source);
    Fail(zip_error_code_zip(&error));
  }

  entries.resize(zip_get_num_entries(archive->handle.get(), 0));
  for (size_t i = 0; i < entries.size(); ++i) {
    zip_stat_t facts;
    if (zip_stat_index(archive->handle.get(), i, 0, &facts) != 0) Fail(archive->handle.get());
    entries[i].archive = archive;
    entries[i].index = i;
    entries[i].fullName = facts.name;
    entries[i].lastWriteTime = DateTime::FromUnixSeconds(static_cast<double>(facts.mtime));
  }
}

void ZipArchive::CreateFromFolder(const fs::path& _folder, const fs::path& _archive, CompressionLevel _level,
                                  bool _includeBaseFolder) {
  const fs::path folder = fs::canonical(_folder);
  const fs::path base = _includeBaseFolder ? folder.parent_path() : folder;
  std::vector<fs::path> paths = WalkFolder(folder);
  if (_includeBaseFolder) paths.push_back(folder);

  int code = 0;
  ArchiveHandle archive(zip_open(_archive.c_str(), ZIP_CREATE | ZIP_EXCL, &code), zip_discard);
  if (!archive) Fail(code);
  for (const fs::path& path : paths) {
    const std::string name = path.lexically_relative(base);
    if (IsPlainFile(path)) {
      AddFile(archive.get(), path, name, _level);
    } else if (IsPlainFolder(path) && fs::is_empty(path)) {
      if (zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_GUESS) < 0) Fail(archive.get());
    }
  }

  if (zip_get_num_entries(archive.get(), 0) == 0) return WriteFile(_archive, EMPTY_ARCHIVE);
  // Closing frees the handle only when it succeeds.
  if (zip_close(archive.get()) != 0) Fail(archive.get());
  archive.release();
}

}  // namespace platform
