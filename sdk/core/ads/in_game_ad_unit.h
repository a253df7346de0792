#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace sdk {

class AdService;

// Marks an object of the scene as a surface on which a network may draw an ad. While it is enabled the ad system knows
// of it, and it asks for an ad each time that it is enabled.
class InGameAdUnit : public engine::Component {
 public:
  enum class RenderType { UI, Mesh, Sprite };
  BOOST_DESCRIBE_NESTED_ENUM(RenderType, UI, Mesh, Sprite)
  enum class Ratio { Box, Portrait, Landscape, WideLandscape };
  BOOST_DESCRIBE_NESTED_ENUM(Ratio, Box, Portrait, Landscape, WideLandscape)
  enum class State { Disabled, Enabled, ShowingAd };

  bool Show();
  // For the service that begins to draw on it.
  void SetShowing(AdService& _service);
  void Reset();
  void Interact();
  void DeactivatePlaceholderRenderer();

  State CurrentState() const { return state; }
  AdService* ActiveService() const { return activeService; }
  bool HandleClick() const { return handleClick; }
  void SetHandleClick(bool _handleClick);

  engine::Event<InGameAdUnit&> InteractEvent;
  engine::Event<InGameAdUnit&, bool> HandleClickStateChangedEvent;

  // Stands where the ad is drawn.
  engine::Ref<engine::Object> Placeholder;
  RenderType AdRenderType = RenderType::UI;
  Ratio AdRatio = Ratio::Box;
  bool InteractableUnit = true;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool deactivatePlaceholderRendererOnAwake = true;
  bool handleClick = true;
  AdService* activeService = nullptr;
  State state = State::Disabled;
  BOOST_DESCRIBE_CLASS(InGameAdUnit, (engine::Component), (Placeholder, AdRenderType, AdRatio, InteractableUnit), (),
                       (deactivatePlaceholderRendererOnAwake, handleClick))
};

}  // namespace sdk
