#include "standins/ads/ad_screen.h"

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/engine.h"
#include "engine/runtime/main_loop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace standins {
namespace {

using engine::Application;
using Kind = AdRequest::Kind;

constexpr char TEMPLATE[] = "templates/standins/ads/full_screen";
constexpr float END_CARD_SECONDS = 1.5f;

}  // namespace

bool AdScreen::TryOpen(AdRequest _request) {
  if (engine::MainLoop::IsModal()) return false;
  engine::Clone(engine::Content::LoadTemplate(TEMPLATE)->GetComponent<AdScreen>()).Begin(std::move(_request));
  return true;
}

void AdScreen::Begin(AdRequest _request) {
  request = std::move(_request);
  GetObject().KeepAcrossScenes();
  networkName->SetText(request.network);
  closeButton->GetObject().SetActive(request.closing != AdRequest::Closing::OnlyAtEnd);
  progress->GetObject().SetActive(request.kind != Kind::Static);
  ShowProgress();

  closeButton->OnClick.Add(this, &AdScreen::OnCloseTapped);
  leaveButton->OnClick.Add(this, &AdScreen::Close);
  linkButton->OnClick.Add(this, [this] { Application::Post(request.onClicked); });
  if (request.kind == Kind::Playable) mascot->OnClick.Add(this, &AdScreen::OnTargetTapped);
  lastRealTime = engine::Time::Real();
  engine::MainLoop::BeginModal({this, &AdScreen::Animate});
}

bool AdScreen::IsVideo() const { return request.kind == Kind::Video || request.kind == Kind::RewardedVideo; }

void AdScreen::Animate() {
  const double now = engine::Time::Real();
  // Capped, so that a video does not play on while the window is minimised.
  const float delta = std::min(static_cast<float>(now - std::exchange(lastRealTime, now)), engine::Time::MAX_DELTA);
  if (!IsVideo() || warning->IsActive()) return;

  secondsPlayed += delta;
  engine::UiOf(*mascot).SetAnchoredPosition({120 * std::sin(secondsPlayed * 0.9f), 45 * std::sin(secondsPlayed * 2)});
  if (!isCompleted && secondsPlayed >= request.seconds) Complete();
  ShowProgress();
  if (secondsPlayed >= request.seconds + END_CARD_SECONDS) Close();
}

void AdScreen::ShowProgress() {
  if (request.kind == Kind::Playable) {
    const size_t left = targetPlaces.size() - targetsHit;
    progress->SetValue(static_cast<float>(targetsHit) / static_cast<float>(targetPlaces.size()));
    status->SetText(isCompleted ? "You caught it!" : fmt::format("Tap the balloon! {} to go", left));
    engine::UiOf(*mascot).SetAnchoredPosition(isCompleted ? engine::Vec2(0) : targetPlaces[targetsHit]);
  } else if (IsVideo()) {
    const bool isRewarded = request.kind == Kind::RewardedVideo;
    const auto left = static_cast<int>(std::ceil(request.seconds - secondsPlayed));
    progress->SetValue(isCompleted ? 1 : secondsPlayed / request.seconds);
    status->SetText(isCompleted ? (isRewarded ? "Reward earned!" : "Thanks for watching!")
                                : fmt::format("{} in {}", isRewarded ? "Reward" : "Ends", left));
  }
}

void AdScreen::OnTargetTapped() {
  if (!isCompleted && ++targetsHit == targetPlaces.size()) Complete();
  ShowProgress();
}

void AdScreen::Complete() {
  isCompleted = true;
  closeButton->GetObject().SetActive(true);
  Application::Post(request.onCompleted);
}

void AdScreen::OnCloseTapped() {
  if (request.closing == AdRequest::Closing::AfterWarning && !isCompleted) return warning->SetActive(true);
  Close();
}

void AdScreen::Close() {
  Application::Post(request.onClosed);
  engine::MainLoop::EndModal();
  GetObject().DestroyNow();
}

}  // namespace standins
