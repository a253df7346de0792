/*
 * Draws a history of values as a line over stacked coloured bands. Graph sorts its sections with
 * the largest value first and gives both renderers a copy; they walk it backwards to go from the
 * lowest band up, so that order must hold. Values become shares of the height when they are
 * stored, and the colours for the lowest and highest share are worked out then too, ready for an
 * indicator to ask.
 */
#include "sdk/devtools/performance/graph.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/ui_transform.h"

namespace sdk::performance {
namespace {

using engine::Color;
using engine::UiOf;
using engine::Vec2;

int SumSizes(const Sections& _sections) {
  int total = 0;
  for (const GraphVerticalSection& band : _sections) total += band.size;
  return total;
}

}  // namespace

void BackgroundRenderer::SetSections(Sections _sections) {
  sections = std::move(_sections);
  UpdateSize();
}

void BackgroundRenderer::SetSecondsToSave(float _seconds) {
  secondsToSave = _seconds;
  UpdateHorizontalLegend();
}

void BackgroundRenderer::CreateLegend(const engine::Ref<engine::Label>& _template) {
  if (!_template) return;
  labelTemplate = _template;
  UpdateVerticalLegend();
  UpdateHorizontalLegend();
}

void BackgroundRenderer::UpdateSize() {
  // The width stays and the height becomes the sum of the bands. Graph::Init reads this height
  // afterwards for its own size.
  UiOf(*this).SetSize(Vec2(UiOf(*this).GetSize().x, SumSizes(sections)));
  UpdateVerticalLegend();
}

void BackgroundRenderer::UpdateHorizontalLegend() {
  // With n labels there are n - 1 gaps; the floor of 1 avoids a division by zero for a single
  // label. Four labels over 60 seconds read -60s, -40s, -20s and -0s from left to right.
  const float gaps = std::max(static_cast<float>(horizontalSection.size()) - 1, 1.0f);
  for (size_t i = 0; i < horizontalSection.size(); ++i) {
    engine::UiTransform& ui = UiOf(*horizontalSection[i]);
    ui.SetAnchoredPosition({i * UiOf(*this).GetSize().x / gaps, ui.GetAnchoredPosition().y});
    horizontalSection[i]->SetText(fmt::format("-{}s", static_cast<int>(secondsToSave - i * secondsToSave / gaps)));
  }
}

void BackgroundRenderer::UpdateVerticalLegend() {
  if (!labelTemplate) return;
  float top = 0;
  for (size_t i = 0; i < sections.size(); ++i) {
    const GraphVerticalSection& band = sections.rbegin()[i];
    // Labels are cloned only for bands that have none yet; later calls move and rewrite the same
    // ones.
    if (i == bandLabels.size()) bandLabels.push_back(engine::Clone(labelTemplate, GetTransform()));
    top += band.size;
    engine::UiTransform& ui = UiOf(*bandLabels[i]);
    ui.SetAnchoredPosition({ui.GetAnchoredPosition().x, top - ui.GetSize().y / 2});
    bandLabels[i]->SetText(std::to_string(band.value));
  }
}

void BackgroundRenderer::Draw(engine::DrawList& _list, const Color& _tint) const {
  engine::Rect rect = UiOf(*this).GetRect();
  for (auto band = sections.rbegin(); band != sections.rend(); ++band) {
    rect.size.y = band->size;
    _list.AddRect(rect, band->color * _tint);
    rect.min.y += band->size;
  }
}

void UILineRenderer::Init(float _secondsToSave) {
  // The start value is stored unconverted, so it is a share of the height and not in the data's
  // unit. With 120 slots for 60 seconds, each slot then stands for half a second.
  data.assign(std::max(dataLength, 0), startValue);
  minTimeForElement = _secondsToSave / std::max(dataLength, 1);
}

void UILineRenderer::SetSections(Sections _sections) {
  sections = std::move(_sections);
  // The floors of 1 here and below keep later divisions valid when there are no sections or their
  // numbers are zero.
  totalSectionsSize = std::max(SumSizes(sections), 1);
  maxVerticalValue = sections.empty() ? 1 : std::max(sections.front().value, 1);
}

// Maps a value to a share of the height, with each band stretched to its own size. With bands up
// to 30 (size 20) and up to 60 (size 40), 45 lies halfway up the second: (20 + 0.5 * 40) / 60 =
// 0.67.
float UILineRenderer::RecalculateValue(float _value) const {
  if (_value >= maxVerticalValue) return 1;
  if (_value <= 0) return 0;
  if (sections.size() < 2) return _value / maxVerticalValue;
  float below = 0;
  float lowerBound = 0;
  for (auto band = sections.rbegin(); band != sections.rend(); ++band) {
    // A value that gets this far is above lowerBound, so the bound it fits under is too, and the
    // division is never by zero, even if two bands share a bound.
    if (_value <= band->value)
      return (below + (_value - lowerBound) / (band->value - lowerBound) * band->size) / totalSectionsSize;
    below += band->size;
    lowerBound = band->value;
  }
  return 1;
}

// Takes a share of the height, not a raw value. A height right on an edge belongs to the band
// below it, and bands without height at the bottom are passed over.
Color UILineRenderer::GetColorForGraphValue(float _height) const {
  float top = 0;
  for (auto band = sections.rbegin(); band != sections.rend(); ++band) {
    top += band->size;
    if (top > 0 && top / totalSectionsSize >= _height) return band->indicatorColor;
  }
  return Color::WHITE;
}

void UILineRenderer::AddValue(float _value) {
  // Nothing is stored before Init has given the slots their number and duration.
  if (data.empty() || minTimeForElement <= 0) return;
  const double now = engine::Time::Real();
  // Counts the whole slots since the last stored value. After 1.3 seconds with slots of 0.5 this
  // is 2: the history moves left by two and both freed slots get the new value. The cap keeps a
  // long pause from overflowing the int or shifting past the history.
  const int slots = static_cast<int>(std::min((now - lastUpdated) / minTimeForElement, data.size() - 1.0));
  if (slots <= 0) return;
  std::fill(std::shift_left(data.begin(), data.end(), slots), data.end(), RecalculateValue(_value));
  const auto [lowest, highest] = std::ranges::minmax(data);
  minValueColor = GetColorForGraphValue(lowest);
  maxValueColor = GetColorForGraphValue(highest);
  lastUpdated = now;
}

void UILineRenderer::Draw(engine::DrawList& _list, const Color& _tint) const {
  const engine::Rect& rect = UiOf(*this).GetRect();
  const auto point = [&](size_t _slot) {
    return rect.min + rect.size * Vec2(_slot / (data.size() - 1.0f), data[_slot]);
  };
  // Starting at 1 means that fewer than two slots draw nothing, so point() never divides by zero.
  for (size_t i = 1; i < data.size(); ++i) _list.AddLine(point(i - 1), point(i), lineWidth, GetColor() * _tint);
}

void Graph::Init() {
  std::ranges::stable_sort(sections, std::greater(), &GraphVerticalSection::value);
  // The background must have its sections before its height is read below.
  backgroundRenderer->SetSections(sections);
  backgroundRenderer->SetSecondsToSave(secondsToSave);
  UiOf(*this).SetSize({UiOf(*this).GetSize().x, UiOf(*backgroundRenderer).GetSize().y + bottomPadding});
  if (!lineRenderer) return;
  lineRenderer->Init(secondsToSave);
  lineRenderer->SetSections(sections);
}

void Graph::AddValue(float _value) {
  if (lineRenderer) lineRenderer->AddValue(_value);
}

Color Graph::GetColorForIndicator() const {
  if (!lineRenderer) return Color::WHITE;
  // The minimum suits values that are worse when low, such as a frame rate; the maximum suits
  // those that are worse when high.
  return useMaxValueForIndicator ? lineRenderer->MaxValueColor() : lineRenderer->MinValueColor();
}

void Graph::Draw(engine::DrawList& _list, const Color& _tint) const {
  _list.AddRect(UiOf(*this).GetRect(), GetColor() * _tint);
}

}  // namespace sdk::performance
