#include "sdk/core/test_ads/test_ads_controller.h"

#include "engine/core/viewport.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "sdk/core/runtime/sdk_debug.h"

namespace sdk {
namespace {

constexpr float PANEL_REFERENCE_SIDE = 1280;

}  // namespace

void TestAdsEvents::OnCreate() {
  completedButton->OnClick.Add(this, &TestAdsEvents::CloseCompleted);
  notCompletedButton->OnClick.Add(this, &TestAdsEvents::CloseNotCompleted);
}

void TestAdsEvents::CloseCompleted() { TestAdsController::Instance()->CloseAd(true); }
void TestAdsEvents::CloseNotCompleted() { TestAdsController::Instance()->CloseAd(false); }

void TestAdsController::OnCreate() {
  if (instance) return GetObject().Destroy();
  instance = this;
  GetObject().KeepAcrossScenes();
}

void TestAdsController::OnUpdate() {
  if (!panel) return;
  const bool isSeen = showPanel && ConsoleHooks::console_open;
  if (panel->GetObject().IsActive() != isSeen) panel->GetObject().SetActive(isSeen);
  if (!isSeen) return;
  const engine::Vec2 screen = engine::Viewport::GetSize();
  const float multiplier = std::max(screen.x, screen.y) / PANEL_REFERENCE_SIDE;
  panel->SetLocalScale(engine::Vec3(multiplier));
}

void TestAdsController::ShowAd(const std::string& _adType, const std::string& _adLocation) {
  if (testAdsReferences) testAdsReferences->GetObject().Destroy();
  // Under this object it outlives a scene change, which would otherwise leave the show without an end.
  testAdsReferences = engine::Clone(test_ad_template, GetTransform());
  testAdsReferences->textAdLocationName->SetText(_adLocation);
  testAdsReferences->textAdTypeName->SetText(_adType);
}

void TestAdsController::CloseAd(bool _completed) {
  if (!testAdsReferences) return;
  std::exchange(testAdsReferences, nullptr)->GetObject().Destroy();
  close_callback(_completed);
}

}  // namespace sdk
