/*
 * Checks how indicators load their state, report changes and save them. An indicator keeps its
 * state under its own key as one number: 1 once its value is off, 0 once it is disabled. Setting
 * what already holds neither stores anything nor calls the listeners.
 */
#include "sdk/devtools/indicators/indicators.h"

#include "sdk/core/store/saved_data.h"
#include "tests/support/engine_test.h"

namespace sdk {
namespace {

using IndicatorsTest = EngineTest;

TEST_F(IndicatorsTest, StartFromTheStoreOrTheirDefaultsAndStoreOnlyChanges) {
  SavedData::Init();
  // The number is stored before the controller is first asked for, so that it starts from it: 1
  // means off.
  SavedData::SetInt("QuorIndicator_Sounds", 1);
  EXPECT_FALSE(IndicatorManager::GetController(IndicatorType::Sounds).GetValue());
  IndicatorController& vibration = IndicatorManager::GetController(IndicatorType::Vibration);
  EXPECT_TRUE(vibration.GetValue());
  EXPECT_FALSE(vibration.IsEnabled());

  std::vector<std::string> heard;
  IndicatorController& music = IndicatorManager::GetController(IndicatorType::Music);
  music.OnValueChanged.Add(this, [&](bool _on) { heard.push_back(fmt::format("value {}", _on)); });
  music.OnEnabledChanged.Add(this, [&](bool _on) { heard.push_back(fmt::format("enabled {}", _on)); });
  music.SetValue(true);
  EXPECT_FALSE(SavedData::HasKey("QuorIndicator_Music"));
  music.SetValue(false);
  // This repeats the value just set, and heard still gets a single "value false".
  music.SetValue(false);
  EXPECT_EQ(SavedData::GetString("QuorIndicator_Music"), "1");
  music.SetEnabled(false);
  EXPECT_EQ(SavedData::GetString("QuorIndicator_Music"), "0");
  EXPECT_THAT(heard, testing::ElementsAre("value false", "enabled false"));

  EXPECT_THROW(IndicatorManager::GetController(IndicatorType{4}), std::out_of_range);
}

}  // namespace
}  // namespace sdk
