/*
 * Builds a text label from nothing but a parent, a rectangle and a style.
 */
#include "sdk/core/ui/gui_utils.h"

#include "engine/scene/ui_transform.h"
#include "engine/ui/label.h"

namespace sdk {

engine::Label& GUIUtils::OutlinedLabel(engine::Transform& _parent, const engine::Rect& _rect, const std::string& _text,
                                       const GUIStyle& _style, const engine::Color& _outlineColor) {
  engine::Object& object = engine::Object::CreateUi("OutlinedLabel", _parent);
  // Both anchors sit in the parent's bottom left corner, so the offsets below are plain positions.
  engine::UiOf(object).SetAnchors({0, 0}, {0, 0});
  engine::UiOf(object).SetOffsets(_rect.min, _rect.Max());

  engine::Label& label = object.AddComponent<engine::Label>();
  label.SetText(_style.isBold ? "<b>" + _text + "</b>" : _text);
  label.SetFontSize(_style.fontSize);
  label.SetColor(_style.textColor);
  label.SetAlignment(engine::Alignment::TopLeft);
  // The width is a share of the font size: at size 24 it is 1/24, about 0.042.
  label.SetOutline(1 / _style.fontSize, _outlineColor);
  return label;
}

}  // namespace sdk
