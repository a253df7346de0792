#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace sdk {

// The console's "General" tab. It says which build this is, switches the performance pop-up, and can lay the touch
// area of each of the game's buttons over it.
class ContentGeneral : public engine::Component {
 public:
  static constexpr char SAVED_DATA_KEY[] = "quor_perfomance_monitor_enabled";
  static constexpr char TEXT_ENABLED[] = "Disable Pop Up";
  static constexpr char TEXT_DISABLED[] = "Enable Pop Up";

  // The saved switch, which decides whether the pop-up shows at launch.
  static bool PopUpEnabled();
  static void SetPopUpEnabled(bool _enabled);

  // The console calls it when it is created, as the page may never be shown.
  void Init();
  // For this launch only.
  void EnablePopUp();
  void DisablePopUp();
  void OnClick();
  void CopyInfo();
  void TryShowAllButtonsClickArea();
  void RemoveAllHitboxes();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowSwitchState();
  engine::Routine ShowCopied();

  engine::Ref<engine::Button> performanceMonitorEnableButton;
  engine::Ref<engine::Label> performanceMonitorEnableButtonText;
  engine::Ref<engine::Label> buildInfoText;
  engine::Ref<engine::Button> copyInfoButton;
  engine::Ref<engine::Label> copyInfoText;
  engine::Ref<engine::Button> showHitboxesButton;
  engine::Ref<engine::Button> removeHitboxesButton;
  engine::Ref<engine::Object> popUpTemplate;
  engine::Ref<engine::Object> hitboxTemplate;

  engine::Ref<engine::Object> popUp;
  std::vector<engine::Ref<engine::Object>> hitboxes;
  BOOST_DESCRIBE_CLASS(ContentGeneral, (engine::Component), (), (),
                       (performanceMonitorEnableButton, performanceMonitorEnableButtonText, buildInfoText,
                        copyInfoButton, copyInfoText, showHitboxesButton, removeHitboxesButton, popUpTemplate,
                        hitboxTemplate))
};

}  // namespace sdk
