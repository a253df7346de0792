/*
 * Lists the configured A/B tests as cloned rows and forces a chosen test and variant through
 * ABTesting::OverrideTest. A click travels upwards: the variant row raises its event with its
 * variant, the test row adds its own test and raises that again, and the page makes the override.
 * The list is filled once AppConfig is loaded, either at once or from its state event. Two text
 * fields offer a second way in, for numbers that are not in the list.
 */
#include "sdk/devtools/pages/ab/content_ab.h"

#include "engine/engine.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/config/ab_testing.h"
#include "sdk/core/config/app_config.h"

namespace sdk {
namespace {

// The label's own text is the template. Only the first occurrence is replaced, and a text without
// the placeholder is written back as it was.
void Fill(engine::Label& _label, std::string_view _placeholder, const std::string& _value) {
  std::string text = _label.GetText();
  if (const size_t at = text.find(_placeholder); at != std::string::npos) text.replace(at, _placeholder.size(), _value);
  _label.SetText(std::move(text));
}

}  // namespace

void ABTestVariantGroup::Init(const AppConfigABTestVariant& _variant) {
  // The first call has used up the placeholder, so a later variant could not be shown any more.
  if (ab_test_variant) return;
  ab_test_variant = _variant;
  Fill(*label_text, TEMPLATE_TEST_VARIANT_ID, std::to_string(_variant.variant_id));
  // Reads the stored copy at the time of the click, so the caller's variant need not live that
  // long.
  assign_button->OnClick.Add(this, [this] { ABTestVariantAssignedEvent.Raise(*ab_test_variant); });
}

bool ABTestGroup::Init(const AppConfigABTest& _test) {
  // A repeated call gives the same answer as the first: an empty list still counts as a list.
  if (ab_test) return ab_test->variants.has_value();
  ab_test = _test;
  const size_t count = _test.variants ? _test.variants->size() : 0;
  Fill(*text_label, TEMPLATE_TEST_ID, std::to_string(_test.test_id));
  Fill(*text_label, TEMPLATE_TEST_COUNTRIES, _test.enabled_countries);
  // The configuration holds a fraction: 0.25 is shown as 25 percent.
  Fill(*text_label, TEMPLATE_TEST_PERCENTAGE, platform::FormatFixed(_test.percentage * 100, 2) + " %");
  Fill(*text_label, TEMPLATE_TEST_VARIANT_COUNT, std::to_string(count));
  // Three cases: a filled list can be expanded, an empty list can be assigned directly, and a
  // missing list offers neither button.
  expand_button->GetObject().SetActive(count > 0);
  assign_test_button->GetObject().SetActive(_test.variants && count == 0);
  if (!_test.variants) return false;

  const auto assign = [this](const AppConfigABTestVariant& _variant) { ABTestAssignedEvent.Raise(*ab_test, _variant); };
  for (const AppConfigABTestVariant& variant : *_test.variants) {
    // The rows hang under the group object, so ToggleExpanded shows or hides them all with one
    // call.
    ABTestVariantGroup& row = engine::Clone(variant_template, expanded_group_object->GetTransform());
    row.Init(variant);
    row.ABTestVariantAssignedEvent.Add(this, assign);
  }
  expand_button->OnClick.Add(this, &ABTestGroup::ToggleExpanded);
  assign_test_button->OnClick.Add(this, [assign] { assign({}); });
  return true;
}

void ABTestGroup::ToggleExpanded() {
  // The flag starts as false, so the first click unfolds the row.
  entry_expanded = !entry_expanded;
  expand_button->GetComponent<engine::Image>()->SetColor(entry_expanded ? engine::Color{0.5f, 0.5f, 0.5f, 1}
                                                                        : engine::Color::WHITE);
  expand_button_text->SetText(entry_expanded ? "-" : "+");
  expanded_group_object->SetActive(entry_expanded);
}

void ContentAB::OnCreate() {
  custom_test_assign_button->OnClick.Add(this, &ContentAB::OnClickAssignCustomTestButton);
  // When the configuration is already there, the page fills the list now and does not subscribe.
  // Otherwise every later report of the loaded state builds the list anew.
  if (AppConfig::state() == AppConfig::STATE_LOADED) return InitEntries();
  AppConfig::OnStateChanged.Add(this, [this](AppConfig::State _state) {
    if (_state == AppConfig::STATE_LOADED) InitEntries();
  });
}

void ContentAB::InitEntries() {
  ab_test_groups.clear();
  // Rows that cannot assign are not in the list, but they go too. The rest of the content stays.
  for (engine::Transform* child : content->GetChildren()) {
    if (child->GetObject().GetComponent<ABTestGroup>()) child->GetObject().Destroy();
  }
  for (const std::optional<AppConfigABTest>& test : AppConfig::SettingsOrDefaults().ab_tests.tests) {
    if (!test) continue;
    ABTestGroup& row = engine::Clone(test_template, content);
    // Such a row stays on screen as a description, but gets no handler.
    if (!row.Init(*test)) continue;
    row.ABTestAssignedEvent.Add(this, [](const AppConfigABTest& _test, const AppConfigABTestVariant& _variant) {
      ABTesting::OverrideTest(_test.test_id, _variant.variant_id, _variant.parameters);
    });
    ab_test_groups.push_back(row);
  }
}

void ContentAB::OnClickAssignCustomTestButton() {
  const std::optional<int> test = platform::ParseInt(custom_test_input_field->GetText());
  const std::optional<int> variant = platform::ParseInt(custom_variant_input_field->GetText());
  // Both numbers must parse before anything is cleared, so rejected input stays in the fields to
  // be corrected.
  if (!test || !variant) return;
  custom_test_input_field->SetText("");
  custom_variant_input_field->SetText("");
  ABTesting::OverrideTest(*test, *variant, {});
}

void ContentAB::OnUpdate() {
  const auto follow = [](int& _cached, int _current, engine::Label& _label) {
    // The exchange stores the new number and returns the old one, so a label is written only on a
    // change: going from 0 to 7 writes "7" once, and later frames write nothing.
    if (std::exchange(_cached, _current) != _current) _label.SetText(std::to_string(_current));
  };
  follow(cached_current_test, ABTesting::test_id(), *current_test_id_label_text);
  follow(cached_current_variant, ABTesting::variant_id(), *current_variant_id_label_text);
  // Only checks for blanks. Text that is not a number still enables the button and is turned down
  // by the click handler.
  custom_test_assign_button->SetInteractable(!platform::Trim(custom_test_input_field->GetText()).empty() &&
                                             !platform::Trim(custom_variant_input_field->GetText()).empty());
}

}  // namespace sdk
