/*
 * Turns a parsed scene or template document into live objects in two passes. Build walks the
 * document depth first, assembles each object under its parent, adds its components and records
 * both in a tree of BuiltObject, next to the keys and nodes they came from. ReadAllFields then
 * walks that tree and fills the components, while an ObjectScope turns references into objects or
 * components. The second pass needs the finished tree, since a reference may point at something
 * later in the document.
 */
#include "engine/content/object_builder.h"

#include <fmt/format.h>

#include <list>

#include "engine/content/content.h"
#include "engine/content/content_files.h"
#include "engine/content/placement.h"
#include "engine/content/type_registry.h"
#include "engine/core/type_name.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {

// An object together with the keys that it and its components have in the file, which are what references go by.
struct BuiltObject {
  // Points into the document, as the keys do, so the document has to stay in place until the
  // fields are read.
  struct Part {
    const ContentNode* node;
    const TypeInfo* type;
    Component* component;
  };

  std::string_view key;
  Object* object = nullptr;  // Null at the top of a scene.
  const BuiltObject* parent = nullptr;
  // A list, because each child's own children point back at it through `parent`, and adding a
  // sibling must not move it.
  std::list<BuiltObject> children;
  std::vector<Part> parts;
};

namespace {

// Keys in a map must differ, so "Star#2" is how a second "Star" is written.
std::string_view WithoutLabel(std::string_view _key) { return _key.substr(0, _key.find('#')); }

void Build(BuiltObject& _built, const ContentNode& _node, std::string_view _name);

void BuildChildren(BuiltObject& _parent, const ContentNode& _children) {
  for (const ContentNode& node : _children.AsMap()) {
    BuiltObject& child = _parent.children.emplace_back(BuiltObject{.key = node.GetKey(), .parent = &_parent});
    // The entry keeps the label and the object loses it: "Star#2" makes an object named "Star"
    // that references still reach as "Star#2".
    Build(child, node, WithoutLabel(node.GetKey()));
  }
}

void Build(BuiltObject& _built, const ContentNode& _node, std::string_view _name) {
  Transform* parent = _built.parent && _built.parent->object ? &_built.parent->object->GetTransform() : nullptr;
  Object& object = World::Assemble(std::string(_name), ReadPlacement(_node, parent && parent->AsUi()), parent);
  _built.object = &object;

  for (const ContentNode& entry : _node.AsMap()) {
    const std::string& key = entry.GetKey();
    if (key == "children") {
      BuildChildren(_built, entry);
    } else if (key == "name") {
      // Only a template's root takes this name. Elsewhere, scene roots included, the key has
      // already given one and the entry is passed over.
      if (!_built.parent) object.SetName(entry.AsText());
    } else if (key == "active") {
      object.SetActive(entry.AsBool());
    } else if (key == "tag") {
      object.SetTag(entry.AsText());
    } else if (key == "layer") {
      const std::optional<int> layer = Layers::Find(entry.AsText());
      if (!layer) entry.Fail(fmt::format("there is no layer '{}'", entry.AsText()));
      object.SetLayer(*layer);
    } else if (const RegisteredType* type = TypeRegistry::FindComponent(WithoutLabel(key))) {
      // The label is dropped only to find the type, so a labelled key can add a second component
      // of the same type. The part keeps the full key through its node, and the fields wait for
      // the second pass.
      _built.parts.push_back({&entry, type->info, &object.AddComponent(type->createComponent())});
    } else if (!IsPlacementKey(key)) {
      entry.Fail(fmt::format("'{}' is neither a known component nor a property of an object", key));
    }
  }
}

Tracked& Pick(Object& _object, const ContentNode& _reference, const ReadScope::Wanted& _wanted) {
  if (_wanted.matches(_object)) return _object;
  for (const auto& component : _object.GetAllComponents()) {
    if (_wanted.matches(*component)) return *component;
  }
  _reference.Fail(fmt::format("'{}' has no {}", _reference.AsText(), TypeName(_wanted.type)));
}

// The shallowest object with that key at or below `_top`.
const BuiltObject* FindBelow(const BuiltObject& _top, std::string_view _key, const ContentNode& _reference) {
  // Goes down one level at a time. A match hides deeper objects with the same key, while two on
  // the same level are an error and not a silent choice.
  for (std::vector<const BuiltObject*> level{&_top}; !level.empty();) {
    const auto count = std::ranges::count(level, _key, &BuiltObject::key);
    if (count > 1) _reference.Fail(fmt::format("several objects are named '{}'; give more of the path", _key));
    if (count == 1) return *std::ranges::find(level, _key, &BuiltObject::key);

    std::vector<const BuiltObject*> next;
    for (const BuiltObject* object : level) {
      for (const BuiltObject& child : object->children) next.push_back(&child);
    }
    level = std::move(next);
  }
  return nullptr;
}

// Looks references up from one object: first below it, then below its parent, and so on outwards. A template that is
// used twice in a scene thus finds its own "Label" each time.
class ObjectScope : public ReadScope {
 public:
  explicit ObjectScope(const BuiltObject& _holder) : holder(_holder) {}

  Tracked& Resolve(const ContentNode& _reference, const Wanted& _wanted) const override {
    const std::string_view text = _reference.AsText();
    if (text.starts_with("templates/")) return ReadScope::Resolve(_reference, _wanted);

    // "Panel/Label:Text" splits into the path "Panel/Label" and the component key "Text". Without
    // a colon `substr` takes the whole text, and Pick chooses by type.
    const size_t colon = text.find(':');
    const BuiltObject* target = Follow(text.substr(0, colon), _reference);
    if (!target || !target->object) _reference.Fail(fmt::format("there is no object '{}'", text.substr(0, colon)));
    if (colon == std::string_view::npos) return Pick(*target->object, _reference, _wanted);

    for (const BuiltObject::Part& part : target->parts) {
      // Compared with its label, which is how a second component of one type is told from the
      // first.
      if (part.node->GetKey() == text.substr(colon + 1) && _wanted.matches(*part.component)) return *part.component;
    }
    _reference.Fail(fmt::format("'{}' is not a {}", text, TypeName(_wanted.type)));
  }

 private:
  const BuiltObject* Follow(std::string_view _path, const ContentNode& _reference) const {
    const BuiltObject* current = &holder;
    // For "A/B" `start` goes 0, 2, 4 and stops past the size of 3. On the last step `find` gives
    // npos, and `substr` cuts the overlong count at the end of the path.
    for (size_t start = 0; current && start <= _path.size();) {
      const std::string_view step = _path.substr(start, _path.find('/', start) - start);
      if (step == "..") {
        current = current->parent;
      } else if (step != ".") {
        // Only a name in first place is searched for outwards; after ".." or another name the
        // search stays at or below `current`.
        current = start == 0 ? FindNearest(step, _reference) : FindBelow(*current, step, _reference);
      }
      start += step.size() + 1;
    }
    return current;
  }

  const BuiltObject* FindNearest(std::string_view _key, const ContentNode& _reference) const {
    for (const BuiltObject* scope = &holder; scope; scope = scope->parent) {
      if (const BuiltObject* found = FindBelow(*scope, _key, _reference)) return found;
    }
    return nullptr;
  }

  const BuiltObject& holder;
};

void ReadAllFields(const BuiltObject& _built) {
  for (const auto& [node, type, component] : _built.parts) {
    // The cast gives the address of the whole object, from which the type's field addresses are
    // worked out; a Component pointer may lie elsewhere within it.
    type->ReadFields(*node, dynamic_cast<void*>(component), ObjectScope(_built));
  }
  for (const BuiltObject& child : _built.children) ReadAllFields(child);
}

}  // namespace

Tracked& ReadScope::Resolve(const ContentNode& _reference, const Wanted& _wanted) const {
  return Pick(*Content::LoadTemplate(_reference.AsText(), _reference), _reference, _wanted);
}

ObjectBuilder::ObjectBuilder(const ContentNode& _document, const std::string& _name)
    : top(std::make_unique<BuiltObject>()) {
  Build(*top, _document, _name);
}

ObjectBuilder::ObjectBuilder(const ContentNode& _document) : top(std::make_unique<BuiltObject>()) {
  for (const ContentNode& entry : _document.AsMap()) {
    // An 'extends' entry fails here too, so it has to be taken out before the document arrives.
    if (entry.GetKey() != "children") entry.Fail("a scene has only 'extends' and 'children'");
    BuildChildren(*top, entry);
  }
}

ObjectBuilder::~ObjectBuilder() = default;

std::vector<Object*> ObjectBuilder::GetRoots() const {
  if (top->object) return {top->object};
  std::vector<Object*> roots;
  for (const BuiltObject& child : top->children) roots.push_back(child.object);
  return roots;
}

void ObjectBuilder::ReadFields() const {
  try {
    ReadAllFields(*top);
  } catch (const ContentError&) {
    for (Object* root : GetRoots()) root->DestroyNow();
    throw;
  }
}

std::vector<Object*> BuildScene(const std::string& _name) {
  const ObjectBuilder builder(ContentFiles::Read("scenes/" + _name));
  builder.ReadFields();
  return builder.GetRoots();
}

}  // namespace engine
