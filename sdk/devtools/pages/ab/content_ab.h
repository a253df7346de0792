#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/core/config/app_config_settings.h"

namespace sdk {

// One variant's row.
class ABTestVariantGroup : public engine::Component {
 public:
  static constexpr char TEMPLATE_TEST_VARIANT_ID[] = "{TEST_VARIANT_ID}";

  // Only the first call counts.
  void Init(const AppConfigABTestVariant& _variant);

  engine::Event<const AppConfigABTestVariant&> ABTestVariantAssignedEvent;

 private:
  engine::Ref<engine::Button> assign_button;
  engine::Ref<engine::Label> label_text;
  std::optional<AppConfigABTestVariant> ab_test_variant;
  BOOST_DESCRIBE_CLASS(ABTestVariantGroup, (engine::Component), (), (), (assign_button, label_text))
};

// One test's row, which folds out into its variants. A test without any is assigned as it is.
class ABTestGroup : public engine::Component {
 public:
  static constexpr char TEMPLATE_TEST_ID[] = "{TEST_ID}";
  static constexpr char TEMPLATE_TEST_COUNTRIES[] = "{TEST_COUNTRIES}";
  static constexpr char TEMPLATE_TEST_PERCENTAGE[] = "{TEST_PERCENTAGE}";
  static constexpr char TEMPLATE_TEST_VARIANT_COUNT[] = "{TEST_VARIANT_COUNT}";

  // Only the first call counts. A test without a list of variants makes a row that only describes it: the answer is
  // then false.
  bool Init(const AppConfigABTest& _test);

  // With a blank variant when there is none.
  engine::Event<const AppConfigABTest&, const AppConfigABTestVariant&> ABTestAssignedEvent;

 private:
  void ToggleExpanded();

  engine::Ref<ABTestVariantGroup> variant_template;
  engine::Ref<engine::Object> expanded_group_object;
  engine::Ref<engine::Button> expand_button;
  engine::Ref<engine::Button> assign_test_button;
  engine::Ref<engine::Label> expand_button_text;
  engine::Ref<engine::Label> text_label;
  std::optional<AppConfigABTest> ab_test;
  bool entry_expanded = false;
  BOOST_DESCRIBE_CLASS(ABTestGroup, (engine::Component), (), (),
                       (variant_template, expanded_group_object, expand_button, assign_test_button, expand_button_text,
                        text_label))
};

// The "A/B" tab: the configured tests, and a way to put this installation into any test and variant for good.
class ContentAB : public engine::Component {
 public:
  void InitEntries();
  void OnClickAssignCustomTestButton();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Ref<engine::Label> current_test_id_label_text;
  engine::Ref<engine::Label> current_variant_id_label_text;
  engine::Ref<engine::Transform> content;
  engine::Ref<ABTestGroup> test_template;
  engine::Ref<engine::TextField> custom_test_input_field;
  engine::Ref<engine::TextField> custom_variant_input_field;
  engine::Ref<engine::Button> custom_test_assign_button;
  std::vector<engine::Ref<ABTestGroup>> ab_test_groups;
  // What the labels show. They start at "0".
  int cached_current_test = 0;
  int cached_current_variant = 0;
  BOOST_DESCRIBE_CLASS(ContentAB, (engine::Component), (), (),
                       (current_test_id_label_text, current_variant_id_label_text, content, test_template,
                        custom_test_input_field, custom_variant_input_field, custom_test_assign_button))
};

}  // namespace sdk
