/*
 * Moves files between a map and the disk, and builds zip archives whose entry names a real folder
 * could not hold. MakeArchive writes the files under disguised names, zips them, then puts the
 * real names back into the archive's bytes.
 */
#include "tests/support/folder_contents.h"

#include "platform/files/files.h"
#include "platform/files/folder_walk.h"
#include "platform/text/strings.h"
#include "platform/zip/zip_archive.h"
#include "tests/support/temporary_folder.h"

void WriteFolder(const std::filesystem::path& _folder, const FolderContents& _files) {
  for (const auto& [name, bytes] : _files) platform::WriteFile(_folder / name, bytes);
}

FolderContents ReadFolder(const std::filesystem::path& _folder) {
  FolderContents files;
  for (const std::filesystem::path& entry : platform::WalkFolder(_folder)) {
    // Folders are passed over, so an empty one leaves no trace in the result.
    if (platform::IsPlainFile(entry)) files[entry.lexically_relative(_folder)] = platform::ReadFile(entry);
  }
  return files;
}

std::string MakeArchive(const FolderContents& _files) {
  // No checksum covers a name, so a harmless one of the same length can be swapped afterwards.
  const auto disguise = [](const std::string& _name) { return platform::ReplaceAll(_name, "/", "#"); };
  const TemporaryFolder folder;
  // A name such as ../a becomes ..#a, a plain file that stays inside the folder.
  for (const auto& [name, bytes] : _files) platform::WriteFile(folder / "files" / disguise(name), bytes);
  platform::ZipArchive::CreateFromFolder(folder / "files", folder / "zip", platform::CompressionLevel::NoCompression,
                                         false);
  std::string archive = platform::ReadFile(folder / "zip");
  // A zip names each entry twice, beside its data and in the central directory, and this replaces
  // both. Equal lengths keep the stored offsets right. File contents are searched as well, so they
  // must not contain a disguised name.
  for (const auto& [name, bytes] : _files) archive = platform::ReplaceAll(archive, disguise(name), name);
  return archive;
}
