/*
 * Reads the packaged settings and then the overlay into the same object, so that values the
 * overlay doesn't mention keep their packaged ones.
 */
#include "app/settings.h"

#include "engine/content/content_files.h"
#include "engine/content/fields.h"

namespace app {

Settings Settings::Load(const std::filesystem::path& _overlay) {
  Settings settings;
  engine::ReadValue(engine::ContentFiles::Read("settings"), settings);
  if (!_overlay.empty()) engine::ReadValue(engine::ContentNode::ParseFile(_overlay), settings);
  return settings;
}

}  // namespace app
