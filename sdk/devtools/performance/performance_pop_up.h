#pragma once

#include <string>

#include "engine/scene/ui_transform.h"
#include "engine/ui/pointer.h"

namespace engine {
class Button;
class Image;
class Label;
struct Color;
}  // namespace engine

namespace sdk {
namespace performance {

class Graph;

// One readout: a text, a swatch in the colour of its recent worst value, and perhaps a graph that folds out below.
class Indicator : public engine::Component {
 public:
  void SetValue(const std::string& _text, float _value);
  void SetValue(const engine::Color& _color, const std::string& _text);
  void Expand() { Resize(true); }
  void Collapse() { Resize(false); }

 private:
  void OnFirstFrame() override;
  void Resize(bool _expanded);

  engine::Ref<engine::Label> label;
  engine::Ref<engine::Image> image;
  engine::Ref<Graph> graph;
  // When collapsed.
  engine::Vec2 size;
  BOOST_DESCRIBE_CLASS(Indicator, (engine::Component), (), (), (label, image, graph))
};

}  // namespace performance

// A panel that can be dragged about, with a button that expands and collapses it.
class QuorDragableUI : public engine::Component, public engine::DragHandler {
 public:
  static constexpr char EXPAND_TEXT[] = "Expand";
  static constexpr char COLLAPSE_TEXT[] = "Collapse";

  void OnDragBegin(const engine::PointerEvent& _event) override;
  void OnDrag(const engine::PointerEvent& _event) override;

 private:
  void OnCreate() override;
  virtual void OnExpand() {}
  virtual void OnCollapse() {}
  void ExpandCollapse();
  void Resize();

  engine::Ref<engine::Button> expandCollapseButton;
  engine::Ref<engine::Label> expandCollapseButtonText;
  // From the pointer to the panel.
  engine::Vec3 offset;
  bool expanded = false;
  BOOST_DESCRIBE_CLASS(QuorDragableUI, (engine::Component), (), (), (expandCollapseButton, expandCollapseButtonText))
};

// Shows the frame rate and the memory in use, each with its history.
class PerformancePopUp : public QuorDragableUI {
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnExpand() override;
  void OnCollapse() override;
  void UpdateFPS();
  void UpdateCurrentMemory();

  engine::Ref<performance::Indicator> frameIndicator;
  engine::Ref<performance::Indicator> memoryIndicator;
  // Rewritten in place.
  std::string frameData = "FPS: ___";
  std::string memoryData = "Memory: _____ MB / _____ MB (__._ %)";
  int totalMemory = 0;
  BOOST_DESCRIBE_CLASS(PerformancePopUp, (QuorDragableUI), (), (), (frameIndicator, memoryIndicator))
};

}  // namespace sdk
