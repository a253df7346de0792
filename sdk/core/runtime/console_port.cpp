/*
 * Looks for a console page's .yaml file first, and loads the template, named without the
 * extension, only if it exists.
 */
#include "sdk/core/runtime/console_port.h"

#include "engine/content/content.h"
#include "engine/content/content_files.h"

namespace sdk {

engine::Ref<engine::Object> ConsolePort::TryLoadPage(const std::string& _name) {
  const std::string path = PAGE_FOLDER + _name;
  return engine::ContentFiles::Find(path + ".yaml") ? engine::Content::LoadTemplate(path) : nullptr;
}

}  // namespace sdk
