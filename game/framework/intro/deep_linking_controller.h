#pragma once

#include "game/framework/foundation.h"
#include "sdk/core/deep_links/deep_link_controller.h"

namespace Prototypes {

// Answers fernwick://lanternfox/open. Starting the game is all that the link is for, so it only says that it came.
class DeepLinkingController : public Component, public sdk::IDeepLinkController {
 public:
  sdk::DLControllerAttribute GetDLControllerAttribute() const override { return {"fernwick", "lanternfox"}; }
  std::vector<sdk::DLRoute> GetDLRoutes() override {
    return {sdk::DLRoute("open", this, &DeepLinkingController::OpenGame)};
  }

 private:
  void OpenGame() { Logger::Log("DeepLinkingController: OpenGame() called!"); }

  BOOST_DESCRIBE_CLASS(DeepLinkingController, (Component), (), (), ())
};

}  // namespace Prototypes
