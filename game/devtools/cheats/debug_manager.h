#pragma once

#include "game/framework/core/singleton.h"
#include "game/framework/prices/price_data.h"

namespace Prototypes::Duvodoved::Debugger {

// Adds the game's own pages to the developer console.
class DebugConsoleTabsCreator : public Component {
 public:
  struct DebugConsoleTab {
    std::string TabTitle;
    Ref<Object> TabPrefab;
    BOOST_DESCRIBE_CLASS(DebugConsoleTab, (), (TabTitle, TabPrefab), (), ())
  };

  // Only the first call counts.
  void CreateTabs();

 private:
  std::vector<DebugConsoleTab> tabs;
  bool isTabsCreated = false;
  BOOST_DESCRIBE_CLASS(DebugConsoleTabsCreator, (Component), (), (), (tabs))
};

// Carries out the cheats, and has their pages made. The debug mode lasts for this launch only.
class DebugManager : public Singleton<DebugManager> {
 public:
  void ChangeDebugModeState();
  bool IsDebugModeEnabled() const;
  void AddCurrency(CurrencyType _type, int _amount);

 private:
  void OnFirstFrame() override;

  Ref<DebugConsoleTabsCreator> debugConsoleTabsCreator;
  BOOST_DESCRIBE_CLASS(DebugManager, (Singleton), (), (), (debugConsoleTabsCreator))
};

}  // namespace Prototypes::Duvodoved::Debugger
