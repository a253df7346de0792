#pragma once

#include "engine/scene/component.h"

namespace sdk {

// Keeps a house-ad panel on screen for as long as its object lives. Until a panel is ready it asks again every frame.
class PanelAdController : public engine::Component {
 public:
  enum State { STATE_DISABLED, STATE_WAITING, STATE_SHOWING };

  void Show();
  void Hide();
  State GetState() const { return state; }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

  bool animationOnClose = false;
  bool autoShow = true;
  bool autoClose = true;
  State state = STATE_DISABLED;
  bool printLogs = false;
  BOOST_DESCRIBE_CLASS(PanelAdController, (engine::Component), (), (), (animationOnClose, autoShow, autoClose))
};

}  // namespace sdk
