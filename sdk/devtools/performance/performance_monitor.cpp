/*
 * Overlays the frame rate and a scrolling chart of frame times. The component placed on an object
 * only builds a canvas with a second instance and removes itself; the static reference keeps later
 * ones from building another. Each frame the second instance writes one column into one of two
 * textures and slides both left by a pixel, and the textures take turns as they fill.
 */
#include "sdk/devtools/performance/performance_monitor.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/core/viewport.h"
#include "engine/input/input.h"
#include "engine/render/textures/writable_texture.h"
#include "engine/scene/ui_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/texture_image.h"
#include "sdk/core/runtime/time_utils.h"

namespace sdk {
namespace {

using engine::Color;
using engine::Object;
using engine::UiOf;
using engine::Vec2;

constexpr int SORTING_ORDER = 20001;
constexpr float CHART_SQUASH = 0.15f;
// Shares of the screen.
constexpr float CHART_MARGIN = 0.025f;
constexpr float SWITCH_RIGHT = 0.12f;
constexpr float SWITCH_BOTTOM = 0.935f;

}  // namespace

void PerformanceMonitor::OnFirstFrame() {
  // True only for the instance on the canvas, which must stay.
  if (created) return;
  // Happens whether or not an overlay is already running. What follows works on the new canvas and
  // its own instance.
  DestroyComponent();
  if (running) return;
  Object& canvas = Object::CreateUi("PerformanceMonitorCanvas");
  canvas.AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
  canvas.KeepAcrossScenes();
  running = canvas.AddComponent<PerformanceMonitor>();
  running->CreateImages();
  // Set last, because OnUpdate uses the images and the label as soon as this is true.
  running->created = true;
}

void PerformanceMonitor::CreateImages() {
  const Vec2 screen = engine::Viewport::GetSize();
  mask = Object::CreateUi("Mask", GetTransform());
  mask->AddComponent<engine::Mask>();
  engine::UiTransform& ui = UiOf(*mask);
  ui.SetAnchors({0, 0}, {0, 0});
  ui.SetSize(Vec2(maxMsCount, 2 * maxMsCount));
  ui.SetAnchoredPosition(screen * CHART_MARGIN + Vec2(maxMsCount / 2, maxMsCount / 4));
  // With maxMsCount at 300 the mask is 300 by 600 and appears 90 high. The images are its
  // children, so they are squashed with it.
  ui.SetLocalScale({1, CHART_SQUASH, 1});
  rawImage1 = CreateImageAndTexture(0);
  rawImage2 = CreateImageAndTexture(maxMsCount);
  // Starts one width to the right and moves left as fast as its columns fill, so the newest column
  // stays at the mask's right edge: after 10 frames column 9 is at 290 + 9 = 299.
  currentImage = rawImage2;

  label = Object::CreateUi("FrameRate", GetTransform()).AddComponent<engine::Label>();
  label->SetAlignment(engine::Alignment::TopLeft);
  label->SetFontSize(static_cast<int>(screen.y) / 15);
  label->SetColor({0, 0, 0.5f});
}

engine::TextureImage& PerformanceMonitor::CreateImageAndTexture(float _x) {
  auto& image = Object::CreateUi("RawImage", mask->GetTransform()).AddComponent<engine::TextureImage>();
  image.SetTexture(std::make_shared<engine::WritableTexture>(glm::ivec2(maxMsCount, 2 * maxMsCount)));
  UiOf(image).SetAnchoredPosition({_x, 0});
  return image;
}

void PerformanceMonitor::OnUpdate() {
  if (!created) return;
  CalculateFps();
  LogUpdate();
  CheckToTurnOffOnGraph();
  MoveImages(*rawImage1);
  MoveImages(*rawImage2);
}

void PerformanceMonitor::CalculateFps() {
  fps.Add(TimeUtils::capped_unscaled_step(), 1 / fpsUpdateRate);
  label->SetText(fmt::format("{:.1f} fps", fps.fps));
}

void PerformanceMonitor::LogUpdate() {
  engine::WritableTexture& texture = *currentImage->GetTexture();
  const int height = texture.GetSize().y;
  // A frame of 0.02 seconds, with 0.1 as the maximum and a height of 600, is green up to pixel
  // 120. Longer frames than the maximum fill the column. The pixels above are cleared, which wipes
  // the bar from the previous round.
  const float bar = engine::Time::RealDelta() * height / maxDeltaTime;
  for (int y = 0; y < height; ++y) texture.SetPixel(msCount, y, y <= bar ? Color::GREEN : Color::CLEAR);
  if (++msCount < maxMsCount) return;
  msCount = 0;
  currentImage = currentImage == rawImage1 ? rawImage2 : rawImage1;
}

void PerformanceMonitor::CheckToTurnOffOnGraph() {
  const engine::Touch* touch = engine::Input::GetNewTouch();
  if (!touch) return;
  const Vec2 share = touch->startPosition / engine::Viewport::GetSize();
  // Only the mask with the chart is switched. The label is not its child and stays, and columns
  // are still written while the chart is hidden.
  if (share.x <= SWITCH_RIGHT && share.y >= SWITCH_BOTTOM) mask->SetActive(!mask->IsActive());
}

void PerformanceMonitor::MoveImages(engine::TextureImage& _image) const {
  // An image that has passed the left edge comes back on the right, outside the mask. Its old
  // columns are overwritten one by one before they slide into view.
  const float x = UiOf(_image).GetAnchoredPosition().x - 1;
  UiOf(_image).SetAnchoredPosition(Vec2(x <= -maxMsCount ? maxMsCount : x, 0));
}

}  // namespace sdk
