/*
 * Carries out debug cheats and registers the console pages. The manager's first frame triggers the
 * tabs creator, while the cheat methods run on demand and log what they did.
 */
#include "game/devtools/cheats/debug_manager.h"

#include "game/framework/diagnostics/config.h"
#include "game/menu/currency/currency_manager.h"
#include "platform/text/enum_names.h"
#include "platform/text/numbers.h"
#include "sdk/devtools/console/debug_console.h"

namespace Prototypes::Duvodoved::Debugger {

void DebugConsoleTabsCreator::CreateTabs() {
  // The exchange sets the flag and returns its old value, so a second call leaves before adding
  // the tabs again.
  if (std::exchange(isTabsCreated, true)) return;
  for (const DebugConsoleTab& tab : tabs) sdk::DebugConsole::AddTab(tab.TabTitle, tab.TabPrefab);
}

void DebugManager::OnFirstFrame() {
  // A manager that is not the singleton's instance adds no tabs.
  if (IsInstance()) debugConsoleTabsCreator->CreateTabs();
}

void DebugManager::ChangeDebugModeState() {
  Config::DEBUG = !Config::DEBUG;
  Logger::LogDebug("Debug mode state: " + platform::FormatBool(Config::DEBUG));
}

bool DebugManager::IsDebugModeEnabled() const { return Config::DEBUG; }

void DebugManager::AddCurrency(CurrencyType _type, int _amount) {
  Currency::CurrencyManager::AddCurrency(_type, _amount);
  Logger::LogDebug(fmt::format("Currency added: {} {}", platform::EnumName(_type), _amount));
}

}  // namespace Prototypes::Duvodoved::Debugger
