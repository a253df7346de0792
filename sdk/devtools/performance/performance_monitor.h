#pragma once

#include "engine/scene/component.h"
#include "sdk/core/analytics/fps_tracker_controller.h"

namespace engine {
class Label;
class TextureImage;
}  // namespace engine

namespace sdk {

// An overlay with the averaged frame rate and a scrolling chart of frame times, which a press in the top left corner
// hides and shows. Put it on any object: it moves itself to a canvas of its own, which outlives the scene.
class PerformanceMonitor : public engine::Component {
  void OnFirstFrame() override;
  void OnUpdate() override;

  void CreateImages();
  engine::TextureImage& CreateImageAndTexture(float _x);
  void CalculateFps();
  void LogUpdate();
  void CheckToTurnOffOnGraph();
  void MoveImages(engine::TextureImage& _image) const;

  static inline engine::Ref<PerformanceMonitor> running;

  // The frame time that fills a column.
  float maxDeltaTime = 0.1f;
  float fpsUpdateRate = 1;
  int maxMsCount = 300;

  int msCount = 0;
  FrameRateWindow fps;
  engine::Ref<engine::Object> mask;
  engine::Ref<engine::TextureImage> rawImage1;
  engine::Ref<engine::TextureImage> rawImage2;
  engine::Ref<engine::TextureImage> currentImage;
  engine::Ref<engine::Label> label;
  bool created = false;
  BOOST_DESCRIBE_CLASS(PerformanceMonitor, (engine::Component), (), (), (maxDeltaTime, fpsUpdateRate, maxMsCount))
};

}  // namespace sdk
