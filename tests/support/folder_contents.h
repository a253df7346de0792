#pragma once

#include <filesystem>
#include <map>
#include <string>

// Files by their relative paths, with their bytes.
using FolderContents = std::map<std::string, std::string>;

void WriteFolder(const std::filesystem::path& _folder, const FolderContents& _files);
FolderContents ReadFolder(const std::filesystem::path& _folder);

// An uncompressed zip archive. Unlike those that the game makes, its entries may be named anything.
std::string MakeArchive(const FolderContents& _files);
