/*
 * Owns the console's life: it catches logs from the whole process, opens the window by code, and
 * runs the commands typed into it. Enough presses in a row on the ActionButton show a masked input
 * line for a limited time. A line whose hash matches the configured digest opens the console,
 * after which the same field takes commands. Logs that arrive while it is closed wait in a bounded
 * queue and are replayed on opening. The static methods act on the single live instance, and those
 * that add tabs, commands or versions do nothing before it exists.
 */
#include "sdk/devtools/console/debug_console.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "platform/crypto/crypto.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/runtime/console_port.h"
#include "sdk/core/runtime/time_utils.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_controls.h"
#include "sdk/devtools/integration/content_integration_test.h"
#include "sdk/devtools/pages/ab/content_ab.h"
#include "sdk/devtools/pages/ads/content_ads.h"
#include "sdk/devtools/pages/ads/content_stats.h"
#include "sdk/devtools/pages/general/content_general.h"
#include "sdk/devtools/pages/logs/content_sdk_debugging.h"
#include "sdk/devtools/pages/logs/content_text.h"
#include "sdk/devtools/pages/saved_data/content_saved_data.h"
#include "sdk/devtools/versions/package_versions.h"

namespace sdk {
namespace {

constexpr int MESSAGE_COLOR = static_cast<int>(engine::LogType::Log);

const std::string& GetUnlockDigest() { return SdkSettings::Current().console.KEY; }

// A command with a known name replaces the old one in its place, so names stay unique and the help
// text lists each once.
void Store(std::vector<DebugConsoleCommand>& _commands, const DebugConsoleCommand& _command) {
  const auto found = std::ranges::find(_commands, _command.command, &DebugConsoleCommand::command);
  if (found == _commands.end()) return _commands.push_back(_command);
  *found = _command;
}

// The callback gets the whole line, its own name included, and has to pick out its arguments
// itself.
bool TryRun(const std::vector<DebugConsoleCommand>& _commands, const std::string& _name, const std::string& _line) {
  const auto found = std::ranges::find(_commands, _name, &DebugConsoleCommand::command);
  if (found == _commands.end()) return false;
  found->commandCallback(_line);
  return true;
}

}  // namespace

// The subscription belongs to the process and not to a console, so messages are collected even
// before one has been created.
void DebugConsole::RegisterLogs() { engine::Log::OnMessage.Add(engine::Owner::Process(), HandleLogs); }

void DebugConsole::HandleLogs(const engine::LogMessage& _message) {
  DebugLog log(_message.text, _message.trace, _message.type);
  if (console_open() && liveConsole) return liveConsole->console->HandleLog(log);
  // At the limit the oldest message makes room, so the queue holds the latest ones.
  if (logsQueue.size() == LOGS_QUEUE_LIMIT) logsQueue.pop_front();
  logsQueue.push_back(std::move(log));
}

engine::Ref<engine::Object> DebugConsole::AddTab(const std::string& _name,
                                                 const engine::Ref<engine::Object>& _template) {
  if (!liveConsole) return nullptr;
  return liveConsole->console->AddTab(_name, _template);
}

void DebugConsole::RemoveTab(const std::string& _name) {
  if (liveConsole) liveConsole->console->RemoveTab(_name);
}

void DebugConsole::AddCommand(const std::string& _name, const std::string& _description,
                              DebugConsoleCommand::CommandCallback _callback, bool _enableOnLockedConsole) {
  if (!liveConsole) return;
  const DebugConsoleCommand command{_name, _description, std::move(_callback)};
  Store(liveConsole->command_list, command);
  // Such a command goes into both lists, so it works before unlocking as well as after.
  if (_enableOnLockedConsole) Store(liveConsole->locked_command_list, command);
}

void DebugConsole::AddSDKVersion(const std::vector<PackageVersion>& _versions) {
  if (!liveConsole) return;
  std::string text;
  for (const PackageVersion& version : _versions) text += version.ToString() + '\n';
  liveConsole->console->LogVersion(text);
}

// SHA-512 yields 64 bytes, so the text has 128 hex digits. The configured digest has to be in this
// same form to match.
std::string DebugConsole::computeHash(std::string_view _text) { return platform::ToHex(platform::Sha512(_text)); }

void DebugConsole::OnCreate() {
  // The first instance wins. A later one removes itself before it can create tabs or take over the
  // port.
  if (liveConsole) return DestroyComponent();
  liveConsole = this;
  // This comes first because it fills the page references that the lines below test and use.
  CreateBuiltInTabs();
  if (console->content_general) console->content_general->Init();
  if (console->content_sdk_debugging) console->content_sdk_debugging->Init();
  ConnectToSdk();
  PackageVersions::Init();
}

void DebugConsole::ConnectToSdk() {
  ConsolePort::AddTab = {this,
                         [](const std::string& _name, engine::Ref<engine::Object> _page) { AddTab(_name, _page); }};
  ConsolePort::RemoveTab = {this, [](const std::string& _name) { RemoveTab(_name); }};
  ConsolePort::AddSDKVersion = {this, AddSDKVersion};
  // Without an ads page neither hook is connected, which is why UpdateLastAdInfo can use the page
  // without a check.
  if (!console->content_ads) return;
  ConsoleHooks::OnPrivacyAnswerChanged.Add(this, [this] { console->content_ads->UpdateInfo(); });
  ConsoleHooks::OnAdCompleted.Add(this, &DebugConsole::UpdateLastAdInfo);
}

void DebugConsole::UpdateLastAdInfo(const std::string& _adNetwork, const std::string& _adType, bool _rewardGiven) {
  console->content_ads->UpdateLastAdInfo(
      fmt::format("Last completed ad info:\nAd network: {}\nAd type: {}\nReward given: {}\n", _adNetwork, _adType,
                  platform::FormatBool(_rewardGiven)));
}

void DebugConsole::CreateBuiltInTabs() {
  // A build may leave a page out.
  const auto add = [this]<class Page>(const char* _name, const engine::Ref<engine::Object>& _template,
                                      engine::Ref<Page>& _page) {
    if (_template)
      _page = console->AddTab(_name, _template).GetComponentInChildren<Page>(engine::Search::IncludeInactive);
  };
  add("Ads", ads_template, console->content_ads);
  add("Versions", versions_template, console->content_versions);
  add("Logs", logs_template, console->content_logs);
  add("Stats", stats_template, console->content_stats);
  add("SDK Debugging", sdk_debugging_template, console->content_sdk_debugging);
  add("SDK Debugging Logs", sdk_debugging_logs_template, console->content_sdk_debugging_logs);
  add("Integration tests", integration_tests_template, console->content_integration_tests);
  add("Saved Data", saved_data_template, console->content_saved_data);
  add("General", general_template, console->content_general);
  add("A/B", ab_template, console->content_ab);
}

void DebugConsole::OnFirstFrame() {
  // Commands are replaced by name, so a second instance going on from here would put its own
  // "close" and "help" in place of the live ones.
  if (liveConsole != this) return SetEnabled(false);
  AddCommand("close", "Closes console", {this, &DebugConsole::Close}, false);
  AddCommand("help", "List of all commands", {this, &DebugConsole::ListAllCommands}, false);
  input_field->OnEndEdit.Add(this, &DebugConsole::onInputFieldChange);

  ConsoleHooks::console_open = false;
  // The parts are hidden one by one and not through Close, which would write 0 over the saved
  // state before it is read below.
  console->GetObject().SetActive(false);
  input->SetActive(false);
  // A store that came from a developer's machine must not open the console of a build that has no code.
  if (SavedData::GetInt(KEY_SAVED_STATE) > 0 && !GetUnlockDigest().empty()) {
    // Show runs first so that the console counts as open when the field is set up, and the field
    // then appears unmasked.
    Show();
    ShowUnlockField();
  }
}

void DebugConsole::OnUpdate() {
  if (console_open()) UpdateGameInfo();
  TryShow();
  // The time limit applies only to a line waiting for the code. Once the console is open it no
  // longer counts down.
  if (!input_active || console_open()) return;
  input_timeout -= engine::Time::RealStep();
  if (!input_timeout.IsPositive()) Close();
}

void DebugConsole::OnDestroy() {
  // A duplicate that is being destroyed must not mark the live console as closed.
  if (liveConsole == this) ConsoleHooks::console_open = false;
}

void DebugConsole::TryShow() {
  if (input_active || ActionButton::actions_couted < CLICK_THRESHOLD) return;
  ActionButton::Reset();
  // Must come before the flag is set, since ShowUnlockField returns at once when input_active is
  // true.
  ShowUnlockField();
  input_active = true;
  input_timeout = INPUT_ACTIVATION_LIMIT;
}

void DebugConsole::ShowUnlockField() {
  if (input_active) return;
  input->SetActive(true);
  input_field->SetMasked(!console_open());
}

void DebugConsole::onInputFieldChange(const std::string& _enteredText) {
  input_field->SetText("");
  // Hiding the line ends its editing too, and what was left in it then was never sent.
  if (!input_field->GetObject().IsActiveInHierarchy()) return;

  // The name ends at the first space: "help me" gives "help", and a line without a space is taken
  // whole. A line that starts with a space gives an empty name, which an open console ignores.
  const std::string name = _enteredText.substr(0, _enteredText.find(' '));
  if (!console_open()) {
    // The whole line is hashed, not just the name, so spaces in the code count.
    if (platform::SecretsEqual(computeHash(_enteredText), GetUnlockDigest())) return Show();
    // A line that is neither the code nor a command allowed while locked hides the field, and the
    // presses have to be made again. A command that runs leaves the field and its countdown as
    // they are.
    if (!TryRun(locked_command_list, name, _enteredText)) Close();
  } else if (!name.empty() && !TryRun(command_list, name, _enteredText)) {
    console->content_logs->AddLog(fmt::format("Command '{}' not found, use 'help' to get all commands", name),
                                  MESSAGE_COLOR);
  }
}

void DebugConsole::Show() {
  if (console_open()) return;
  consoleContainer->SetActive(true);
  ConsoleHooks::console_open = true;
  console->GetObject().SetActive(true);
  input_field->SetMasked(false);
  // Remembered so that the next start opens the console by itself, until Close writes 0.
  SavedData::SetInt(KEY_SAVED_STATE, 1);
  // The queue is emptied before the replay, and the console is already marked open, so a message
  // logged meanwhile goes directly to the window and not into the list being looped over.
  for (const DebugLog& log : std::exchange(logsQueue, {})) console->HandleLog(log);
}

void DebugConsole::Close() {
  // Clears presses made while the console was open, which could otherwise bring the input line
  // back on the next update.
  ActionButton::Reset();
  input_active = false;
  ConsoleHooks::console_open = false;
  consoleContainer->SetActive(false);
  console->GetObject().SetActive(false);
  input->SetActive(false);
  SavedData::SetInt(KEY_SAVED_STATE, 0);
}

void DebugConsole::ListAllCommands() {
  std::string text = "List of all available commands:";
  // Commands that also work while locked appear here too, since AddCommand stores them in both
  // lists.
  for (const DebugConsoleCommand& each : command_list)
    text += fmt::format("\n'{}' - {}", each.command, each.description);
  console->content_logs->AddLog(text, MESSAGE_COLOR);
}

void DebugConsole::UpdateGameInfo() {
  // This runs on every update while the console is open, so the part taken from the settings is
  // built once and reused. A later change of those settings would not show.
  if (application_text.empty()) {
    const SdkSettings& settings = SdkSettings::Current();
    application_text = fmt::format("Game ID: {}, v:{}\n", settings.bundleId, settings.version);
  }
  txtGameInfo->SetText(
      fmt::format("{}Scene ID: {}\nCurrent time: {}   FPS: {}", application_text, engine::Scenes::GetActiveName(),
                  platform::Clock::LocalNow().Format(CONSOLE_TIME_FORMAT), TimeUtils::frames_per_second()));
}

}  // namespace sdk
