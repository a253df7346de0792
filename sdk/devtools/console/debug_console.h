#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/duration.h"
#include "engine/scene/component.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/devtools/console/debug_log.h"

namespace engine {
class Label;
class TextField;
}  // namespace engine

namespace sdk {

class Console;
class Input;
struct PackageVersion;

// A word that the console's line runs: its name, what "help" says of it, and what it does.
struct DebugConsoleCommand {
  // With the whole line as it was typed.
  using CommandCallback = engine::Callback<const std::string&>;

  std::string command;
  std::string description;
  CommandCallback commandCallback;
};

// The hidden developer console. Seven taps on its tap area reveal an input line, and the code whose digest is in the
// settings opens it, also for later launches, until "close" is typed. Other modules add their tabs and commands
// through the static functions, which do nothing while there is no console.
class DebugConsole : public engine::Component {
 public:
  static constexpr char KEY_SAVED_STATE[] = "debug_console_enabled";
  static constexpr int CLICK_THRESHOLD = 7;
  // Seconds.
  static constexpr int INPUT_ACTIVATION_LIMIT = 15;
  // How many of the newest logs wait for the console to open.
  static constexpr size_t LOGS_QUEUE_LIMIT = 200;

  static engine::Ref<DebugConsole> instance() { return liveConsole; }
  static bool console_open() { return ConsoleHooks::console_open; }
  bool console_active() const { return console_open(); }

  // Call it once, before the first scene loads, so that no message is missed.
  static void RegisterLogs();
  // Returns the page.
  static engine::Ref<engine::Object> AddTab(const std::string& _name, const engine::Ref<engine::Object>& _template);
  static void RemoveTab(const std::string& _name);
  // Replaces a command of the same name.
  static void AddCommand(const std::string& _name, const std::string& _description,
                         DebugConsoleCommand::CommandCallback _callback, bool _enableOnLockedConsole);
  static void AddSDKVersion(const std::vector<PackageVersion>& _versions);

  // SHA-512, in lower-case hexadecimal digits.
  static std::string computeHash(std::string_view _text);

  void Show();
  void Close();

  engine::Ref<Input> input;
  engine::Ref<Console> console;

 private:
  // In the order of registration.
  using Commands = std::vector<DebugConsoleCommand>;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void HandleLogs(const engine::LogMessage& _message);
  void CreateBuiltInTabs();
  void ConnectToSdk();
  void UpdateLastAdInfo(const std::string& _adNetwork, const std::string& _adType, bool _rewardGiven);
  void TryShow();
  void ShowUnlockField();
  void onInputFieldChange(const std::string& _enteredText);
  void ListAllCommands();
  void UpdateGameInfo();

  static inline engine::Ref<DebugConsole> liveConsole;
  static inline std::deque<DebugLog> logsQueue;

  engine::Ref<engine::TextField> input_field;
  engine::Ref<engine::Object> consoleContainer;
  engine::Ref<engine::Label> txtGameInfo;
  engine::Ref<engine::Object> ads_template;
  engine::Ref<engine::Object> versions_template;
  engine::Ref<engine::Object> logs_template;
  engine::Ref<engine::Object> stats_template;
  engine::Ref<engine::Object> sdk_debugging_template;
  engine::Ref<engine::Object> sdk_debugging_logs_template;
  engine::Ref<engine::Object> integration_tests_template;
  engine::Ref<engine::Object> saved_data_template;
  engine::Ref<engine::Object> general_template;
  engine::Ref<engine::Object> ab_template;

  Commands command_list;
  Commands locked_command_list;
  // The taps have revealed the input line, and its time is running out.
  bool input_active = false;
  engine::Duration input_timeout;
  std::string application_text;
  BOOST_DESCRIBE_CLASS(DebugConsole, (engine::Component), (input, console), (),
                       (input_field, consoleContainer, txtGameInfo, ads_template, versions_template, logs_template,
                        stats_template, sdk_debugging_template, sdk_debugging_logs_template, integration_tests_template,
                        saved_data_template, general_template, ab_template))
};

}  // namespace sdk
