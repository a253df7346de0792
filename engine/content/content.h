#pragma once

#include <memory>
#include <string>

#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace engine {

// Templates and data assets by path. Most are reached through fields that name them; this is for the few that code
// asks for itself. Each is loaded on first use, with everything it refers to, and kept. Errors throw ContentError.
class Content {
 public:
  // Such as "templates/enemies/toadstool". Clone the result; never change it.
  static Ref<Object> LoadTemplate(const std::string& _path, const ContentNode& _askedBy = {});

  // Such as "data/stages/meadows".
  template <class T>
  static std::shared_ptr<T> LoadData(const std::string& _path) {
    return std::static_pointer_cast<T>(LoadData(_path, TypeOf<T>(), {}));
  }
  static std::shared_ptr<void> LoadData(const std::string& _path, const TypeInfo& _wanted, const ContentNode& _askedBy);

  // Forgets everything loaded, at shutdown.
  static void Clear();
};

}  // namespace engine
