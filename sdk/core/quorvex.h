#pragma once

#include "engine/scene/component.h"

namespace sdk {

// The SDK's bootstrap. Its services are static and never run by themselves: the first of these components starts them
// in order, ticks them every frame and survives scene loads. Its child "AdOverlay" shows while an ad does.
class Quorvex : public engine::Component {
 public:
  static constexpr char AD_OVERLAY_NAME[] = "AdOverlay";

  static engine::Ref<Quorvex> Instance() { return instance; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool _paused) override;
  void OnApplicationQuit() override;

  static void Init();
  void SetOverlay(bool _visible);

  static inline engine::Ref<Quorvex> instance;
  engine::Ref<engine::Transform> adOverlay;
  BOOST_DESCRIBE_CLASS(Quorvex, (engine::Component), (), (), ())
};

}  // namespace sdk
