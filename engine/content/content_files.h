#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_node.h"

namespace engine {

// Finds content by its path, such as "art/hero/idle.svg", in a stack of folders. A folder added later hides the files
// of the same path in earlier ones.
class ContentFiles {
 public:
  static void AddFolder(const std::filesystem::path& _folder);

  static std::optional<std::filesystem::path> Find(std::string_view _path);

  // The sorted paths, without the extension, of all such files anywhere below `_folder`.
  static std::vector<std::string> List(std::string_view _folder, std::string_view _extension);

  // The YAML file at `_path` + ".yaml", with every `extends` in it worked out. A missing file is blamed on `_askedBy`.
  static const ContentNode& Read(const std::string& _path, const ContentNode& _askedBy = {});

  // Frees what Read has kept. Nothing that it returned may still be in use.
  static void ForgetDocuments();
};

}  // namespace engine
