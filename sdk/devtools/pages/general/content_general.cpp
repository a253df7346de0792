/*
 * Shows and copies the build details, switches the performance pop-up, and overlays the game's
 * buttons with hitbox markers. The pop-up's switch lives in SavedData: Init reads it to restore
 * the pop-up, and a click changes both the pop-up and the saved value. The pop-up and the markers
 * are clones that this page creates and keeps references to.
 */
#include "sdk/devtools/pages/general/content_general.h"

#include "engine/input/clipboard.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/quorvex.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/devtools/console/console_controls.h"
#include "sdk/devtools/console/debug_console.h"

namespace sdk {
namespace {

constexpr double COPIED_SECONDS = 3;
constexpr char TEXT_COPY[] = "Copy Info";

// What the deployment says of the build, then what the build itself knows.
std::string GetBuildInfo() {
  const SdkSettings& settings = SdkSettings::Current();
  const std::string details =
      fmt::format("Game: {}\nVersion: {}\nCompiler: {}", settings.bundleId, settings.version, __VERSION__);
  // Without a deployment text the details stand alone, with no empty line above them.
  return settings.console.buildInfo.empty() ? details : settings.console.buildInfo + "\n" + details;
}

}  // namespace

// Only a stored 1 counts as on.
bool ContentGeneral::PopUpEnabled() { return SavedData::GetInt(SAVED_DATA_KEY) == 1; }

void ContentGeneral::SetPopUpEnabled(bool _enabled) { SavedData::SetInt(SAVED_DATA_KEY, _enabled ? 1 : 0); }

void ContentGeneral::Init() {
  if (PopUpEnabled()) EnablePopUp();
  ShowSwitchState();
  DebugConsole::AddCommand("performance", "Enables performance graph", {this, &ContentGeneral::EnablePopUp}, true);
}

void ContentGeneral::OnCreate() {
  copyInfoButton->OnClick.Add(this, &ContentGeneral::CopyInfo);
  showHitboxesButton->OnClick.Add(this, &ContentGeneral::TryShowAllButtonsClickArea);
  removeHitboxesButton->OnClick.Add(this, &ContentGeneral::RemoveAllHitboxes);
}

void ContentGeneral::OnEnable() {
  // Added at each showing and cleared at each hiding, so that visits do not pile up handlers and
  // one click does not switch twice.
  performanceMonitorEnableButton->OnClick.Add(this, &ContentGeneral::OnClick);
  ShowSwitchState();
  buildInfoText->SetText(GetBuildInfo());
  // Hiding the page ends the routine that would have restored it.
  copyInfoText->SetText(TEXT_COPY);
}

void ContentGeneral::OnDisable() {
  // The button may already be gone when the page is torn down. Clear drops every handler on it,
  // not just this page's.
  if (performanceMonitorEnableButton) performanceMonitorEnableButton->OnClick.Clear();
}

void ContentGeneral::EnablePopUp() {
  // Cloned at the first need and reused afterwards. It goes beside the console's input, so the
  // console instance must exist by now.
  if (!popUp) popUp = engine::Clone(popUpTemplate, DebugConsole::instance()->input->GetTransform().GetParent());
  popUp->SetActive(true);
}

void ContentGeneral::DisablePopUp() {
  if (popUp) popUp->SetActive(false);
}

void ContentGeneral::OnClick() {
  // Goes by the saved switch, not by what is visible. If the "performance" command has opened the
  // pop-up while the switch is off, a click saves it as on and the pop-up stays.
  const bool enable = !PopUpEnabled();
  if (enable) {
    EnablePopUp();
  } else {
    DisablePopUp();
  }
  SetPopUpEnabled(enable);
  // Must follow the save, as the caption is read from the saved value.
  ShowSwitchState();
}

void ContentGeneral::ShowSwitchState() {
  // The caption names what a click will do, so the enabled state reads "Disable Pop Up".
  performanceMonitorEnableButtonText->SetText(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED);
}

void ContentGeneral::CopyInfo() { StartRoutine(ShowCopied()); }

engine::Routine ContentGeneral::ShowCopied() {
  copyInfoText->SetText("Copied!");
  engine::Clipboard::SetText(buildInfoText->GetText());
  co_await engine::Wait::RealSeconds(COPIED_SECONDS);
  copyInfoText->SetText(TEXT_COPY);
}

void ContentGeneral::TryShowAllButtonsClickArea() {
  // Clears the earlier markers first, or a second call would stack new ones on top of them.
  RemoveAllHitboxes();
  for (engine::Object* candidate : engine::World::GetActiveObjects()) {
    // Buttons with a Quorvex above them or on the same object are skipped.
    if (!candidate->GetComponent<engine::Button>() || candidate->GetComponentInParents<Quorvex>()) continue;
    hitboxes.push_back(engine::Clone(hitboxTemplate, candidate->GetTransform()));
  }
}

void ContentGeneral::RemoveAllHitboxes() {
  for (; !hitboxes.empty(); hitboxes.pop_back()) {
    // A marker hangs under its button and may have been destroyed along with it.
    if (hitboxes.back()) hitboxes.back()->Destroy();
  }
}

}  // namespace sdk
