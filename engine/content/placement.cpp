/*
 * Builds an object's transform from its placement keys, with neutral values for those left out.
 * For an interface object the rect is first read into an AuthoredRect, which MakeUiTransform turns
 * into anchors, pivot and offsets. Position, rotation and scale are then applied to either kind of
 * transform.
 */
#include "engine/content/placement.h"

#include "engine/content/fields.h"
#include "engine/scene/ui_transform.h"

namespace engine {
namespace {

// Anchors by name. The pivot goes to the middle of the anchors, so `at` measures from the named corner or edge.
struct Anchor {
  Vec2 min;
  Vec2 max;

  static Anchor FromContent(const ContentNode& _node) {
    static const std::pair<std::string_view, Anchor> NAMED[] = {
        {"center", {{.5, .5}, {.5, .5}}}, {"left", {{0, .5}, {0, .5}}},      {"right", {{1, .5}, {1, .5}}},
        {"top", {{.5, 1}, {.5, 1}}},      {"top-left", {{0, 1}, {0, 1}}},    {"top-right", {{1, 1}, {1, 1}}},
        {"bottom", {{.5, 0}, {.5, 0}}},   {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},       {"fill-x", {{0, .5}, {1, .5}}},    {"fill-y", {{.5, 0}, {.5, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
        {"fill-right", {{1, 0}, {1, 1}}}};

    // A list gives min x, min y, max x and max y, so [0, 1, 1, 1] equals "fill-top".
    if (_node.GetKind() == ContentNode::Kind::List) {
      std::array<float, 4> edges{};
      ReadValue(_node, edges);
      return {{edges[0], edges[1]}, {edges[2], edges[3]}};
    }
    std::vector<std::string_view> names;
    for (const auto& named : NAMED) names.push_back(named.first);
    // The choice is used as an index, so `names` has to keep the order of NAMED.
    return NAMED[ReadChoice(_node, names)].second;
  }
};

struct AuthoredRect {
  std::optional<Anchor> anchor;
  std::optional<Vec2> pivot;
  std::optional<Vec2> size;
  Vec2 at;
  std::array<float, 4> inset{};  // Left, top, right, bottom.
  BOOST_DESCRIBE_CLASS(AuthoredRect, (), (anchor, pivot, size, at, inset), (), ())
};

std::unique_ptr<Transform> MakeUiTransform(const AuthoredRect& _rect) {
  // Without an anchor, a given size means a box at the centre, and no size means filling the
  // parent.
  const Anchor anchor = _rect.anchor.value_or(_rect.size ? Anchor{Vec2(0.5f), Vec2(0.5f)} : Anchor{Vec2(0), Vec2(1)});
  auto transform = std::make_unique<UiTransform>();
  transform->SetAnchors(anchor.min, anchor.max);
  transform->SetPivot(_rect.pivot.value_or((anchor.min + anchor.max) / 2.0f));
  transform->SetAnchoredPosition(_rect.at);

  // Along an axis that stretches the inset decides; along one that does not, the size.
  const Vec2 stretches(glm::notEqual(anchor.min, anchor.max));
  const auto [left, top, right, bottom] = _rect.inset;
  // "fill-top" stretches along x alone, so a size of [200, 40] leaves a delta of (0, 40).
  transform->SetSizeDelta(_rect.size.value_or(Vec2(0)) * (1.0f - stretches));
  // Shifts the offsets that the calls above have produced, so it has to come after anchors, pivot,
  // position and size.
  transform->SetOffsets(transform->GetOffsetMin() + Vec2(left, bottom) * stretches,
                        transform->GetOffsetMax() - Vec2(right, top) * stretches);
  return transform;
}

template <class T>
T ReadOr(const ContentNode& _object, std::string_view _key, T _value) {
  if (const ContentNode* node = _object.Find(_key)) ReadValue(*node, _value);
  return _value;
}

}  // namespace

std::unique_ptr<Transform> ReadPlacement(const ContentNode& _object, bool _isParentUi) {
  const bool isUi = _isParentUi || _object.Find("rect");
  auto transform = isUi ? MakeUiTransform(ReadOr(_object, "rect", AuthoredRect())) : std::make_unique<Transform>();
  // Written only when given, so that a default of zero does not replace the position that a rect
  // has set.
  if (_object.Find("position")) transform->SetLocalPosition(ReadOr(_object, "position", Vec3(0)));
  transform->SetLocalRotation(Euler(ReadOr(_object, "rotation", Vec3(0))));
  transform->SetLocalScale(ReadOr(_object, "scale", Vec3(1)));
  return transform;
}

// Build skips these keys as already read; a key added to ReadPlacement but not here would be
// rejected as unknown.
bool IsPlacementKey(std::string_view _key) {
  return _key == "position" || _key == "rotation" || _key == "scale" || _key == "rect";
}

}  // namespace engine
