#pragma once

#include "engine/scene/ui_transform.h"
#include "sdk/devtools/integration/integration_test.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace sdk {

// One test's row. A tap switches between its first line and its whole text.
class IntegrationTestEntry : public engine::Component {
 public:
  void Init(std::string _text);
  // The first line, with its markup.
  const std::string& TestName() const { return testName; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Refresh(); }
  void Toggle();
  void Refresh();

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> text;
  engine::Ref<engine::UiTransform> rt;
  std::string fullText;
  std::string testName;
  bool showFull = false;
  BOOST_DESCRIBE_CLASS(IntegrationTestEntry, (engine::Component), (), (), (button, text, rt))
};

// The console's tab of integration tests: a row for each, and the time until the next attempt.
class ContentIntegrationTest : public engine::Component {
 public:
  static constexpr float ALL_PASSED = -1;

  void UpdateTimer(float _seconds);
  // Rewrites the first row whose name contains the first result's text, or else adds a row.
  void UpdateTestResult(const IntegrationTest::Results& _results);
  static std::string GetFullText(const IntegrationTest::Results& _results);

 private:
  void OnEnable() override;

  engine::Ref<engine::UiTransform> transform_content_list;
  engine::Ref<IntegrationTestEntry> row_template;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::UiTransform> rt;
  engine::Ref<engine::Label> status;
  std::vector<engine::Ref<IntegrationTestEntry>> integration_test_entries;
  BOOST_DESCRIBE_CLASS(ContentIntegrationTest, (engine::Component), (), (),
                       (transform_content_list, row_template, scrollRect, rt, status))
};

}  // namespace sdk
