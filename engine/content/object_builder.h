#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_node.h"

namespace engine {

class Object;
struct BuiltObject;

// Makes the sleeping objects that a scene or template file describes. The constructor makes the objects and their
// components; reading the fields is a second step, because a field may refer to anything in the file.
class ObjectBuilder {
 public:
  // A template: the document is its one root.
  ObjectBuilder(const ContentNode& _document, const std::string& _name);
  // A scene: the document's children are its roots.
  explicit ObjectBuilder(const ContentNode& _document);
  ~ObjectBuilder();

  std::vector<Object*> GetRoots() const;

  // On an error the objects are destroyed.
  void ReadFields() const;

 private:
  std::unique_ptr<BuiltObject> top;
};

// The roots of content/scenes/`_name`.yaml, complete but not yet in the scene.
std::vector<Object*> BuildScene(const std::string& _name);

}  // namespace engine
