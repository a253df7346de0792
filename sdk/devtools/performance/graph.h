#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace sdk::performance {

// One band of a graph's values.
struct GraphVerticalSection {
  engine::Color color;
  engine::Color indicatorColor;
  // Its height on the graph.
  int size = 0;
  // Its upper bound, in the data's unit.
  int value = 0;
};
BOOST_DESCRIBE_STRUCT(GraphVerticalSection, (), (color, indicatorColor, size, value))

// The renderers take them with the largest value first.
using Sections = std::vector<GraphVerticalSection>;

// The coloured bands behind a graph's line, and the labels of both axes. Its pivot is its bottom left corner.
class BackgroundRenderer : public engine::Graphic {
 public:
  void SetSections(Sections _sections);
  void SetSecondsToSave(float _seconds);
  void CreateLegend(const engine::Ref<engine::Label>& _template);
  void Draw(engine::DrawList& _list, const engine::Color& _tint) const override;

 private:
  void UpdateSize();
  void UpdateHorizontalLegend();
  void UpdateVerticalLegend();

  std::vector<engine::Ref<engine::Label>> horizontalSection;
  engine::Ref<engine::Label> labelTemplate;
  // From the lowest band.
  std::vector<engine::Ref<engine::Label>> bandLabels;
  Sections sections;
  float secondsToSave = 0;
  BOOST_DESCRIBE_CLASS(BackgroundRenderer, (engine::Graphic), (), (), (horizontalSection, labelTemplate))
};

// A history of values, drawn as a line across its rectangle. Heights are shares of that rectangle, so the line follows
// the panel wherever it is moved.
class UILineRenderer : public engine::Graphic {
 public:
  void Init(float _secondsToSave);
  void SetSections(Sections _sections);
  // Dropped when it comes less than one slot's time after the last.
  void AddValue(float _value);
  float RecalculateValue(float _value) const;
  void Draw(engine::DrawList& _list, const engine::Color& _tint) const override;

  const engine::Color& MinValueColor() const { return minValueColor; }
  const engine::Color& MaxValueColor() const { return maxValueColor; }

 private:
  engine::Color GetColorForGraphValue(float _height) const;

  int dataLength = 120;
  float lineWidth = 2;
  float startValue = 0;

  // The oldest first.
  std::vector<float> data;
  Sections sections;
  int totalSectionsSize = 0;
  float maxVerticalValue = 1;
  float minTimeForElement = 0;
  double lastUpdated = 0;
  engine::Color minValueColor;
  engine::Color maxValueColor;
  BOOST_DESCRIBE_CLASS(UILineRenderer, (engine::Graphic), (), (), (dataLength, lineWidth, startValue))
};

// A scrolling history over coloured bands, on a backdrop of its own colour.
class Graph : public engine::Graphic {
 public:
  void Init();
  void AddValue(float _value);
  // That of the band which holds the history's minimum or maximum.
  engine::Color GetColorForIndicator() const;
  void Draw(engine::DrawList& _list, const engine::Color& _tint) const override;

 private:
  Sections sections;
  engine::Ref<BackgroundRenderer> backgroundRenderer;
  engine::Ref<UILineRenderer> lineRenderer;
  float secondsToSave = 60;
  float bottomPadding = 30;
  bool useMaxValueForIndicator = false;
  BOOST_DESCRIBE_CLASS(Graph, (engine::Graphic), (), (),
                       (sections, backgroundRenderer, lineRenderer, secondsToSave, bottomPadding,
                        useMaxValueForIndicator))
};

}  // namespace sdk::performance
