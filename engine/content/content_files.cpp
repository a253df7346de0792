/*
 * Keeps a stack of content folders and the documents read through them. Find takes the first match
 * from the front, where AddFolder puts the newest folder, and List merges all folders into one
 * set. Read resolves a document once and then returns the kept one, so a folder added later does
 * not change it.
 */
#include "engine/content/content_files.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> folders;

// A document without a value is still being read.
std::map<std::string, std::optional<ContentNode>> documents;

}  // namespace

void ContentFiles::AddFolder(const fs::path& _folder) {
  std::error_code error;
  if (!fs::is_directory(_folder, error)) throw ContentError(_folder.string() + ": there is no such content folder");
  folders.insert(folders.begin(), fs::canonical(_folder));
}

std::optional<fs::path> ContentFiles::Find(std::string_view _path) {
  std::error_code error;
  for (const fs::path& folder : folders) {
    if (fs::is_regular_file(folder / _path, error)) return folder / _path;
  }
  return std::nullopt;
}

std::vector<std::string> ContentFiles::List(std::string_view _folder, std::string_view _extension) {
  std::set<std::string> paths;
  std::error_code error;
  for (const fs::path& folder : folders) {
    for (const fs::path& file : fs::recursive_directory_iterator(folder / _folder, error)) {
      // Paths are relative to the content folder, so they can go straight to Read:
      // audio/events/ui.yaml becomes audio/events/ui.
      if (file.extension() == _extension) paths.insert(file.lexically_relative(folder).replace_extension().string());
    }
  }
  return {paths.begin(), paths.end()};
}

const ContentNode& ContentFiles::Read(const std::string& _path, const ContentNode& _askedBy) {
  const auto [document, isNew] = documents.try_emplace(_path);
  if (!isNew) {
    // If a extends b and b extends a, the inner Read of a finds its entry still without a value.
    if (!document->second) _askedBy.Fail(fmt::format("'{}' extends itself", _path));
    return *document->second;
  }

  try {
    const std::optional<fs::path> file = Find(_path + ".yaml");
    if (!file) _askedBy.Fail(fmt::format("there is no content file '{}.yaml'", _path));
    ContentNode resolved;
    resolved.Overlay(ContentNode::ParseFile(*file));
    return document->second.emplace(std::move(resolved));
  } catch (const ContentError&) {
    // Left in place, the entry without a value would make a later Read report a circle.
    documents.erase(document);
    throw;
  }
}

void ContentFiles::ForgetDocuments() { documents.clear(); }

}  // namespace engine
