/*
 * A draggable panel with readouts for frame rate and memory. Each frame PerformancePopUp
 * overwrites digits inside two fixed-length strings and passes them on with the plain number; an
 * indicator shows the text, feeds its graph and takes its colour from that graph's history. The
 * base class handles dragging and the expand button, and leaves what expanding means to its
 * subclass.
 */
#include "sdk/devtools/performance/performance_pop_up.h"

#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/core/runtime/time_utils.h"
#include "sdk/core/tools/quor_tools.h"
#include "sdk/devtools/performance/graph.h"

namespace sdk {
namespace {

constexpr float PANEL_MARGINS = 50;

// A number's place in a readout. Leading zeros are blank, except among the last `alwaysShown` digits.
struct Field {
  int start;
  int width;
  int alwaysShown = 1;
};
// The positions index into frameData and memoryData, so a change to the wording of those strings
// must be matched here.
constexpr Field FPS{5, 3, 2}, USED{8, 5}, TOTAL{19, 5}, PERCENT{29, 2}, PERCENT_TENTHS{32, 1};

// Only the last digits of a longer number show.
void Write(std::string& _text, const Field& _field, int _value) {
  _value = std::max(_value, 0);
  // Goes from the last digit to the first. In the FPS field 7 becomes " 07": the second digit is
  // among those always shown, the third is blank. The string keeps its length.
  for (int place = 0; place < _field.width; ++place, _value /= 10) {
    const bool isBlank = _value == 0 && place >= _field.alwaysShown;
    _text[_field.start + _field.width - 1 - place] = isBlank ? ' ' : static_cast<char>('0' + _value % 10);
  }
}

}  // namespace

namespace performance {

void Indicator::OnFirstFrame() {
  // Taken before anything expands, because Resize builds both sizes from it and repeated calls
  // must not add up.
  size = engine::UiOf(*this).GetSize();
  // Gives the graph its height, which Resize reads when expanding.
  if (graph) graph->Init();
}

void Indicator::SetValue(const std::string& _text, float _value) {
  label->SetText(_text);
  if (!graph) return;
  // Comes before the colour is read, so that the swatch already reflects this value.
  graph->AddValue(_value);
  image->SetColor(graph->GetColorForIndicator());
}

void Indicator::SetValue(const engine::Color& _color, const std::string& _text) {
  label->SetText(_text);
  image->SetColor(_color);
}

void Indicator::Resize(bool _expanded) {
  if (!graph) return;
  graph->GetObject().SetActive(_expanded);
  engine::UiOf(*this).SetSize({size.x, size.y + (_expanded ? engine::UiOf(*graph).GetSize().y : 0)});
}

}  // namespace performance

void QuorDragableUI::OnCreate() {
  expandCollapseButton->OnClick.Add(this, &QuorDragableUI::ExpandCollapse);
  expandCollapseButtonText->SetText(EXPAND_TEXT);
}

void QuorDragableUI::OnDragBegin(const engine::PointerEvent& _event) {
  // Keeping this distance while dragging stops the panel from jumping to the pointer.
  offset = GetTransform().GetPosition() - engine::Vec3(_event.position, 0);
}

void QuorDragableUI::OnDrag(const engine::PointerEvent& _event) {
  GetTransform().SetPosition(engine::Vec3(_event.position, 0) + offset);
}

void QuorDragableUI::ExpandCollapse() {
  expanded = !expanded;
  expandCollapseButtonText->SetText(expanded ? COLLAPSE_TEXT : EXPAND_TEXT);
  expanded ? OnExpand() : OnCollapse();
  // Must follow the hooks, because the indicators change their heights there and the panel adds
  // those up.
  Resize();
}

void QuorDragableUI::Resize() {
  // Two children 40 and 60 high make the panel 150 high.
  float height = PANEL_MARGINS;
  for (const engine::Transform* child : GetTransform().GetChildren()) height += engine::UiOf(*child).GetSize().y;
  engine::UiOf(*this).SetSize({engine::UiOf(*this).GetSize().x, height});
}

void PerformancePopUp::OnFirstFrame() {
  totalMemory = QuorTools::Instance()->GetTotalAvailableMemory();
  // Written once; the updates of the other fields leave these digits alone.
  Write(memoryData, TOTAL, totalMemory);
}

void PerformancePopUp::OnUpdate() {
  UpdateFPS();
  UpdateCurrentMemory();
}

void PerformancePopUp::UpdateFPS() {
  const int fps = TimeUtils::frames_per_second();
  Write(frameData, FPS, fps);
  frameIndicator->SetValue(frameData, fps);
}

void PerformancePopUp::UpdateCurrentMemory() {
  const int used = std::max(QuorTools::Instance()->GetCurrentlyUsedMemory(), 0);
  const float percent = totalMemory > 0 ? static_cast<float>(used) / totalMemory : 0;
  // 1500 of 4000 gives 375: the percent field gets 37, and the tenths field, one digit wide, keeps
  // only the final 5. The graph gets 37.5.
  const int tenths = static_cast<int>(percent * 1000);
  Write(memoryData, USED, used);
  Write(memoryData, PERCENT, tenths / 10);
  Write(memoryData, PERCENT_TENTHS, tenths);
  memoryIndicator->SetValue(memoryData, percent * 100);
}

void PerformancePopUp::OnExpand() {
  frameIndicator->Expand();
  memoryIndicator->Expand();
}

void PerformancePopUp::OnCollapse() {
  frameIndicator->Collapse();
  memoryIndicator->Collapse();
}

}  // namespace sdk
