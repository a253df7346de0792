#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace sdk {

// The two labels of the test-ad screen.
class TestAdsReferences : public engine::Component {
 public:
  engine::Ref<engine::Label> textAdLocationName;
  engine::Ref<engine::Label> textAdTypeName;

  BOOST_DESCRIBE_CLASS(TestAdsReferences, (engine::Component), (textAdLocationName, textAdTypeName), (), ())
};

// The two ways out of the test-ad screen.
class TestAdsEvents : public engine::Component {
 public:
  void CloseCompleted();
  void CloseNotCompleted();

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> completedButton;
  engine::Ref<engine::Button> notCompletedButton;
  BOOST_DESCRIBE_CLASS(TestAdsEvents, (engine::Component), (), (), (completedButton, notCompletedButton))
};

// Shows the test service's ads: a screen that names the ad and lets the tester choose its outcome, and a red panel that
// is seen only while the developer console is open.
class TestAdsController : public engine::Component {
 public:
  static engine::Ref<TestAdsController> Instance() { return instance; }

  void ShowAd(const std::string& _adType, const std::string& _adLocation);
  void CloseAd(bool _completed);
  void SetCloseCallback(engine::Callback<bool> _callback) { close_callback = std::move(_callback); }
  void ShowPanelAd() { showPanel = true; }
  void HidePanelAd() { showPanel = false; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  static inline engine::Ref<TestAdsController> instance;
  engine::Ref<TestAdsReferences> test_ad_template;
  // Its pivot is the screen's bottom right corner, and it is laid out for a screen whose longer side is 1280.
  engine::Ref<engine::Transform> panel;

  engine::Ref<TestAdsReferences> testAdsReferences;
  engine::Callback<bool> close_callback;
  bool showPanel = false;
  BOOST_DESCRIBE_CLASS(TestAdsController, (engine::Component), (), (), (test_ad_template, panel))
};

}  // namespace sdk
