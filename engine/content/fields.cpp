/*
 * Turns a content node into one plain value or the index of a choice. The ReadPlain overloads
 * build on the node's own typed readers and add the checks that vectors, colours and curves need.
 * A failed check throws through the node, so the message can name the place in the file.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

namespace engine {
namespace {

template <class Vector>
void ReadVector(const ContentNode& _node, Vector& _value) {
  if (_node.GetKind() == ContentNode::Kind::Scalar) {
    _value = Vector(static_cast<float>(_node.AsNumber()));
    return;
  }
  const std::vector<ContentNode>& numbers = _node.AsList();
  const int count = static_cast<int>(numbers.size());
  // An empty node counts as a list of none and fails here. A Vec3 takes two or three numbers, a
  // Vec2 exactly two.
  if (count < 2 || count > Vector::length()) _node.Fail(fmt::format("expected {} numbers", Vector::length()));
  for (int axis = 0; axis < count; ++axis) ReadPlain(numbers[axis], _value[axis]);
}

}  // namespace

void ReadPlain(const ContentNode& _node, bool& _value) { _value = _node.AsBool(); }

void ReadPlain(const ContentNode& _node, float& _value) { _value = static_cast<float>(_node.AsNumber()); }

void ReadPlain(const ContentNode& _node, double& _value) { _value = _node.AsNumber(); }

void ReadPlain(const ContentNode& _node, std::string& _value) { _value = _node.AsText(); }

void ReadPlain(const ContentNode& _node, Vec2& _value) { ReadVector(_node, _value); }

void ReadPlain(const ContentNode& _node, Vec3& _value) { ReadVector(_node, _value); }

void ReadPlain(const ContentNode& _node, Color& _value) {
  const std::optional<Color> color = Color::Parse(_node.AsText());
  if (!color) _node.Fail("expected a colour such as \"#ffb627\", in quotes");
  _value = *color;
}

void ReadPlain(const ContentNode& _node, Curve& _value) {
  std::vector<Vec2> points;
  ReadValue(_node, points);
  // Looks for neighbours where the left x is not below the right one, so x values of 0, 0.5, 0.5
  // fail at the repeated 0.5. No points or a single point pass.
  if (std::ranges::adjacent_find(points, std::greater_equal(), [](const Vec2& _point) { return _point.x; }) !=
      points.end()) {
    _node.Fail("the points of a curve must rise in x");
  }
  _value = Curve(std::move(points));
}

size_t ReadChoice(const ContentNode& _node, const std::vector<std::string_view>& _names) {
  const auto found = std::ranges::find(_names, _node.AsText());
  if (found == _names.end()) _node.Fail(fmt::format("'{}' is not one of: {}", _node.AsText(), fmt::join(_names, ", ")));
  return found - _names.begin();
}

}  // namespace engine
