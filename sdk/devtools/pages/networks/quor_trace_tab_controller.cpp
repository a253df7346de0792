/*
 * Shows the telemetry user id, the sampling percentage and one row per configured event, and sends
 * an edited percentage back. OnInitialized fills the page; it runs on every enable and again when
 * QuorTraceWrapper reports that it is ready. The id and percentage are refreshed each time, while
 * the event rows are built once.
 */
#include "sdk/devtools/pages/networks/quor_trace_tab_controller.h"

#include "engine/engine.h"
#include "engine/input/clipboard.h"
#include "platform/text/numbers.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/core/system/math_utils.h"
#include "sdk/networks/telemetry/quor_trace_config.h"
#include "sdk/networks/telemetry/quor_trace_wrapper.h"

namespace sdk {
namespace {

constexpr size_t PERCENTAGE_CHARACTERS = 10;

}  // namespace

void QuorTraceTabController::OnCreate() {
  userIDButton->OnClick.Add(this, &QuorTraceTabController::OnClickUserId);
  percentageInputField->OnEndEdit.Add(this, &QuorTraceTabController::SetCurrentValue);
}

void QuorTraceTabController::OnEnable() {
  // Called directly because the wrapper may have become ready while the page was disabled and not
  // listening.
  OnInitialized();
  QuorTraceWrapper::onInitialized.Add(this, &QuorTraceTabController::OnInitialized);
}

void QuorTraceTabController::OnDisable() { QuorTraceWrapper::onInitialized.Remove(this); }

void QuorTraceTabController::OnInitialized() {
  ShowUserId();
  // Cuts long fractions: "33.3333333333" is shown as "33.3333333". Shorter text stays whole.
  percentageInputField->SetText(QuorTraceWrapper::UserPercentageString().substr(0, PERCENTAGE_CHARACTERS));
  GenerateCurrentEventsText();
}

void QuorTraceTabController::ShowUserId() const {
  userIDText->SetText(fmt::format("User ID: {}", QuorTraceWrapper::UserID()));
}

void QuorTraceTabController::GenerateCurrentEventsText() {
  const QuorTraceConfig* config = QuorTraceWrapper::Config();
  // The order matters: with no config the exchange is not reached, so eventsAdded stays false and
  // a later call tries again. With a config the flag is set, and further calls add no duplicate
  // rows.
  if (!config || std::exchange(eventsAdded, true)) return;
  if (config->defaultEvents) {
    for (const EventConfig& event : *config->defaultEvents) CreateEventEntry(event);
  }
  for (const EventConfig& event : config->customEvents) CreateEventEntry(event);
}

void QuorTraceTabController::CreateEventEntry(const EventConfig& _event) const {
  std::string text = fmt::format(
      "{}\nEnabled: {}\nMaximum times event can be tracked: {}\nMaximum amount of additional parameters: {}\n"
      "Percentage of events tracked: {}\n",
      _event.ev, platform::FormatBool(_event.en), _event.mts <= 0 ? "infinite" : std::to_string(_event.mts), _event.mp,
      platform::FormatNumber(_event.p));
  if (!_event.pr.empty()) text += "Custom Parameters: \n";
  for (const auto& parameter : _event.pr) text += fmt::format("  '{}': '{}'\n", parameter.k, parameter.v);
  // The row shows just the first line until it is tapped. Init also registers it in
  // LogEntry::instances with is_debug_log false, so ContentText::GetContentText(false) includes
  // it.
  engine::Clone(eventTemplate, eventContentsParent).Init(std::move(text));
}

void QuorTraceTabController::OnClickUserId() {
  engine::Clipboard::SetText(std::to_string(QuorTraceWrapper::UserID()));
  userIDText->SetText("User ID copied");
  // Puts the id back after one second of real time. The clipboard gets the bare number, without
  // the "User ID: " label.
  WhenDone(RealTimeDelay(1), engine::Callback<>(this, [this] { ShowUserId(); }));
}

void QuorTraceTabController::SetCurrentValue() {
  QuorTraceWrapper::SetUserEventsPercentage(MathUtils::ParseDouble(percentageInputField->GetText(), 0));
}

}  // namespace sdk
