#pragma once

#include <memory>
#include <string_view>

namespace engine {

class ContentNode;
class Transform;

// The transform that an object's `position`, `rotation`, `scale` and `rect` describe. It is a UiTransform when the
// object has a `rect` or its parent is an interface object.
std::unique_ptr<Transform> ReadPlacement(const ContentNode& _object, bool _isParentUi);

bool IsPlacementKey(std::string_view _key);

}  // namespace engine
