/*
 * Drives the developer console as a player would, by taps and typed lines, and feeds it log
 * messages, then checks rows, labels, the clipboard, saved data and written files. Taps on a
 * hidden area reveal an input line, the right code typed there opens the console, and from then on
 * the same line takes commands. Messages logged while it is closed wait in bounded queues and turn
 * into rows when it is shown. Tests that need an open console begin with OpenConsole and pick a
 * page with ShowTab, while those about opening it start with Launch.
 */
#include "tests/support/console_test.h"

#include "engine/content/content.h"
#include "engine/input/clipboard.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/json/json.h"
#include "sdk/core/config/ab_testing.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/pages/ab/content_ab.h"
#include "sdk/devtools/pages/logs/content_text.h"
#include "sdk/devtools/pages/logs/log_entry.h"

namespace {

using namespace engine;
using platform::Folders;
using sdk::DebugConsole;
using sdk::LogEntry;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class DeveloperConsole : public ConsoleTest {
 protected:
  bool IsInputShown() { return FindObject("InputLine").IsActiveInHierarchy(); }

  std::vector<Ref<LogEntry>> RowsOf(const std::string& _tab) {
    // Inactive rows are included, so that a page can be counted while another one is shown.
    return FindObject("Tab-" + _tab).GetComponentsInChildren<LogEntry>(Search::IncludeInactive);
  }

  static std::string TextOf(const Ref<LogEntry>& _row, std::string_view _label = "Text") {
    return _row->GetTransform().FindChild(_label)->GetComponent<Label>()->GetText();
  }

  static void Write(const std::string& _text, LogType _type = LogType::Log, const std::string& _trace = "") {
    Log::Write({_text, _trace, _type});
  }
};

TEST_F(DeveloperConsole, SevenTapsInARowRevealTheInputForFifteenSeconds) {
  Launch();
  TapHiddenArea(6);
  // A tap elsewhere breaks the row, so the six taps before it and the six after it do not add up.
  // One more then makes seven.
  Tap(Vec2(20, 1900));
  TapHiddenArea(6);
  EXPECT_FALSE(IsInputShown());
  TapHiddenArea(1);
  ASSERT_TRUE(IsInputShown());

  RunFor(10);
  // Another seven taps, ten seconds in, do not restart the fifteen seconds: the line still
  // disappears after the five that follow.
  TapHiddenArea(7);
  Tap("InputLine");
  Type(CODE);
  EXPECT_FALSE(IsShown(CODE));
  RunFor(5);
  EXPECT_FALSE(IsInputShown());
  EXPECT_FALSE(DebugConsole::console_open()) << "the code was never confirmed";
}

TEST_F(DeveloperConsole, OnlyTheExactCodeOpensIt) {
  Launch();
  // A trailing space or a capital letter is enough to refuse the code, and a command such as help
  // does nothing while the console is closed. A refused line hides the input, which is why each
  // round taps it open again.
  for (const char* line : {"", "open lantern ", "Open lantern", "help"}) {
    TapHiddenArea(7);
    EnterLine(line);
    EXPECT_FALSE(IsInputShown() || DebugConsole::console_open()) << line;
  }
  OpenConsole();
  EXPECT_EQ(sdk::SavedData::GetInt(DebugConsole::KEY_SAVED_STATE), 1);
  EnterLine("close");
  EXPECT_FALSE(IsInputShown() || IsShown("Tabs"));
  EXPECT_EQ(sdk::SavedData::GetInt(DebugConsole::KEY_SAVED_STATE), 0);
}

TEST_F(DeveloperConsole, NeverOpensWithoutADigest) {
  WriteSettings("sdk: {console: {KEY: ''}}");
  // The saved state is 1, as an open console leaves it. The console has to be closed right after
  // the launch as well as after both lines.
  Launch([] {
    sdk::SavedData::Init();
    sdk::SavedData::SetInt(DebugConsole::KEY_SAVED_STATE, 1);
  });
  for (const char* line : {"", CODE}) {
    EXPECT_FALSE(DebugConsole::console_open());
    TapHiddenArea(7);
    EnterLine(line);
  }
  EXPECT_FALSE(DebugConsole::console_open());
}

TEST_F(DeveloperConsole, TheFirstWordChoosesTheCommand) {
  OpenConsole();
  std::vector<std::string> calls;
  DebugConsole::AddCommand("echo", "Old", {this, [&] { calls.push_back("old"); }}, false);
  DebugConsole::AddCommand("last", "Last", nullptr, false);
  // Adding a command under a known name replaces its callback and its description, so help lists
  // echo once, as New. This callback takes the line and receives all of it, the command word
  // included.
  DebugConsole::AddCommand("echo", "New", {this, [&](const std::string& _line) { calls.push_back(_line); }}, false);

  // The leading space makes the first word something other than echo, so this line reaches no
  // callback.
  EnterLine(" echo");
  EnterLine("echo a b");
  EXPECT_THAT(calls, ElementsAre("echo a b"));
  EnterLine("Echo a");
  EXPECT_EQ(RowsOf("Logs").back()->GetFullText(), "Command 'Echo' not found, use 'help' to get all commands");
  EnterLine("help me");
  EXPECT_THAT(RowsOf("Logs").back()->GetFullText(),
              testing::EndsWith("'help' - List of all commands\n'echo' - New\n'last' - Last"));
}

TEST_F(DeveloperConsole, KeepsOnlyTheNewestLogsWhileClosed) {
  Launch();
  // These three seconds give the 12:00:03 in the time stamp that is expected below.
  RunFor(3);
  for (int i = 0; i < 1000; ++i) {
    Write(fmt::format("line {}", i));
    // These lines go to a queue of their own with its own limit. Sharing one with the plain logs
    // would leave fewer of the numbered lines in it.
    sdk::SDKDebug::Log(sdk::SDKDebug::ServiceName::Kidoz, "line");
  }
  EXPECT_THAT(RowsOf("Logs"), testing::IsEmpty());
  EXPECT_EQ(sdk::ConsoleHooks::logQueue.size(), sdk::ConsoleHooks::LOG_QUEUE_LIMIT);

  DebugConsole::instance()->Show();
  const auto rows = RowsOf("Logs");
  ASSERT_EQ(rows.size(), DebugConsole::LOGS_QUEUE_LIMIT);
  EXPECT_THAT(rows.front()->GetFullText(), StartsWith("line 800\nDuvodovedIntro\n2025-06-02 12:00:03."));

  Tap("ShowTabs");
  ShowTab("Logs");
  // Showing the page trims its 200 rows to the newest 50. The view stands at the end, and a line
  // logged afterwards comes into sight without scrolling.
  EXPECT_EQ(RowsOf("Logs").size(), 50u);
  See("line 999");
  Write("followed");
  See("followed");
}

// Each of the game's buttons gets one overlay, however often they are shown, and the console's own get none.
TEST_F(DeveloperConsole, TouchAreasCoverTheGamesButtonsUntilHidden) {
  OpenConsole();
  ShowTab("General");
  const auto overlaid = [] {
    std::vector<std::string> buttons;
    // An overlay is a clone placed under the button it covers, so its parent's name tells which
    // button that is. The names are sorted so that the order in which the world lists its objects
    // does not matter.
    for (Object* object : World::GetActiveObjects()) {
      if (object->GetName() == "hitbox(Clone)") buttons.push_back(object->GetTransform().GetParent()->GetName());
    }
    std::ranges::sort(buttons);
    return buttons;
  };
  for (int i = 0; i < 2; ++i) {
    Tap("Show touch areas");
    EXPECT_THAT(overlaid(), ElementsAre("Agree", "Terms"));
  }
  Tap("Hide touch areas");
  Step();
  EXPECT_THAT(overlaid(), testing::IsEmpty());
}

TEST_F(DeveloperConsole, ShowsOnePageAtATimeAndRemovesTheFirstOfAName) {
  OpenConsole();
  const Ref<Object> page = Content::LoadTemplate("templates/console/widgets/page");
  const Ref<Object> first = DebugConsole::AddTab("Twice", page);
  const Ref<Object> second = DebugConsole::AddTab("Twice", page);
  DebugConsole::RemoveTab("Twice");
  // Removing a name that no tab has must change nothing. The step after it lets a frame pass
  // before the reference to the removed tab is tested.
  DebugConsole::RemoveTab("Never");
  Step();
  EXPECT_FALSE(first);

  ShowTab("Logs");
  ShowTab("Twice");
  EXPECT_TRUE(second->IsActive());
  EXPECT_FALSE(IsShown("Pause Logs"));
  // After the first tap the tab list is gone. After the second it is back, and the page that was
  // open is switched off.
  Tap("ShowTabs");
  EXPECT_FALSE(IsShown("Twice"));
  Tap("ShowTabs");
  EXPECT_TRUE(IsShown("Twice"));
  EXPECT_FALSE(second->IsActive());
}

TEST_F(DeveloperConsole, TheIndicatorShowsTheWorstLogSinceItWasCleared) {
  OpenConsole();
  ShowTab("Logs");
  const Image& light = Find<Image>("Warning");
  Write("a", LogType::Warning);
  Write("b", LogType::Error);
  // A warning after an error does not lower the light from red, since the worst message counts and
  // not the latest.
  Write("c", LogType::Warning);
  EXPECT_EQ(light.GetColor(), Color::RED);

  Tap("Clear Warning");
  // Neither this assert nor the error written during the pause may light the indicator. The error
  // is thrown away, not held back, so after the pause a warning shows its own yellow and not red.
  Write("d", LogType::Assert);
  Tap("Pause Logs");
  Write("discarded", LogType::Error);
  EXPECT_FALSE(light.IsRunning());
  EXPECT_THAT(sdk::ContentText::GetContentText(false), Not(HasSubstr("discarded")));

  Tap("Continue Logs");
  Write("e", LogType::Warning);
  EXPECT_TRUE(light.IsRunning());
  EXPECT_EQ(light.GetColor(), (Color{1, 0.92156863f, 0.015686275f}));
}

TEST_F(DeveloperConsole, CountsRepeatsOnOneRowForAsLongAsThatRowLasts) {
  OpenConsole();
  ShowTab("Logs");
  const size_t before = RowsOf("Logs").size();
  // Messages are the same only if text and trace both match. The first trace differs, which makes
  // two new rows, and the second of them counts three.
  for (const char* trace : {"here\n", "there\n", "there\n", "there\n"}) Write("again", LogType::Log, trace);
  ASSERT_EQ(RowsOf("Logs").size(), before + 2);
  EXPECT_EQ(TextOf(RowsOf("Logs").back(), "Counter"), "3");

  // Sixty fillers exceed the 50 rows that a page keeps, so the counted row is removed. The same
  // message then needs a new row and must not be counted on the one that is gone.
  for (int i = 0; i < 60; ++i) DebugConsole::instance()->console->content_logs->AddLog("filler", 99);
  Step();
  Write("again", LogType::Log, "there\n");
  EXPECT_EQ(TextOf(RowsOf("Logs").back()), "again");
}

TEST_F(DeveloperConsole, ARowShowsItsFirstLineUntilTapped) {
  OpenConsole();
  ShowTab("Logs");
  sdk::ContentText& logs = *DebugConsole::instance()->console->content_logs;
  const std::string full(100, 'x');
  // A first line of 100 characters fills the row and gets dots. With 99 the line break is reached
  // first and ends the row without them. A text that starts with a break has no first line to
  // show, so it appears whole.
  EXPECT_EQ(TextOf(logs.AddLog(full + "\nmore", 3)), full + "...");
  EXPECT_EQ(TextOf(logs.AddLog(full.substr(1) + "\nmore", 3)), full.substr(1));
  EXPECT_EQ(TextOf(logs.AddLog("\nfirst\nsecond", 3)), "\nfirst\nsecond");
  // Markup takes no room, and a row never ends inside it.
  const std::string grey = "<color=#808080FF>" + full.substr(2) + "</color>";
  EXPECT_EQ(TextOf(logs.AddLog(grey, 3)), grey);
  // The 98 characters inside the markup and the two after it make 100, so the dots are added
  // although nothing follows. In the next case the cut comes before the closing tag, which is
  // dropped with the rest.
  EXPECT_EQ(TextOf(logs.AddLog(grey + "yz", 3)), grey + "yz...");
  EXPECT_EQ(TextOf(logs.AddLog("<color=#808080FF>" + full + " Sending instantly</color>", 3)),
            "<color=#808080FF>" + full + "...");

  LogEntry& row = logs.AddLog("headline\ndetail", 3);
  // The rows have copy buttons of the same name, so this one is renamed for the tap to reach the
  // right row.
  row.GetTransform().FindChild("Copy")->GetObject().SetName("ThisCopy");
  Tap("headline");
  EXPECT_EQ(TextOf(row), "headline\ndetail");
  Tap("ThisCopy");
  EXPECT_EQ(Clipboard::GetText(), "headline\ndetail");
  RunFor(2.8);
  EXPECT_TRUE(IsShown("Coppied!"));
  NotSee("Coppied!", 0.4);
}

TEST_F(DeveloperConsole, AServicesSwitchSetsItsTestModeAndShowsItsMessages) {
  using sdk::SDKDebug;
  OpenConsole();
  SDKDebug::Log(SDKDebug::ServiceName::Kidoz, "has a switch");
  SDKDebug::Log(SDKDebug::ServiceName::Adverty, "has none");
  // Only the service initialised here gets a switch. Its earlier message is kept, but the page
  // hides it until the switch turns the test mode on.
  SDKDebug::InitDebugService(SDKDebug::ServiceName::Kidoz);
  ShowTab("SDK Debugging Logs");
  EXPECT_FALSE(IsShown("has a switch"));

  ShowTab("SDK Debugging");
  Tap("Switch");
  EXPECT_TRUE(SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::Kidoz));
  ShowTab("SDK Debugging Logs");
  EXPECT_TRUE(IsShown("has a switch"));
  EXPECT_FALSE(IsShown("has none"));
  Tap("Copy Logs");
  // Copying ignores the filter of the page: the message of the service without a switch is in the
  // clipboard although it is not shown.
  EXPECT_THAT(Clipboard::GetText(), testing::ContainsRegex("has a switch\n.*has none\n"));
  EXPECT_THAT(Clipboard::GetText(), Not(HasSubstr("Bundle ID")));
}

TEST_F(DeveloperConsole, SavingLogsReportsWhetherTheFileWasWritten) {
  OpenConsole();
  ShowTab("Logs");
  const auto file = options.dataFolder / "_games.fernwick.duvodoved_12:00_logs.txt";
  // A folder with something in it now stands where the file would go, so writing has to fail. The
  // name contains the hour and minute, so the second save must come within the same minute to meet
  // the same path.
  std::filesystem::create_directories(file / "in the way");
  Tap("Save Logs");
  Logged("Logs could not be saved in: " + file.string());
  EXPECT_EQ(CountLogged("Logs were saved in: "), 0);

  std::filesystem::remove_all(file);
  Tap("Save Logs");
  Logged("Logs were saved in: " + file.string());
  EXPECT_THAT(platform::ReadFile(file), HasSubstr("AppConfig.settings.ads_enabled: True\n"));
}

TEST_F(DeveloperConsole, AnABTestWithoutAListOfVariantsIsShownButCannotBeAssigned) {
  platform::Json config =
      platform::Json::Parse(platform::ReadFile(Folders::PackagedContent() / "sdk/app_config.android"));
  platform::Json settings = config["settings"];
  // Three shapes of entry: null gets no row, a test without a list of variants gets a row whose
  // assign button is hidden, and one with an empty list can still be assigned and yields variant
  // 0.
  settings.Set("ab_tests", platform::Json::Parse(R"({"tests": [null,
      {"test_id": 5, "percentage": 0, "enabled_countries": "ALL"},
      {"test_id": 6, "percentage": 0, "enabled_countries": "ALL", "variants": []}]})"));
  config.Set("settings", settings);
  WriteContentFile("sdk/app_config.android", config.ToString());
  OpenConsole();
  ShowTab("A/B");
  See("Test 5: 0.00 % of ALL, 0 variants");
  See("Test 6: 0.00 % of ALL, 0 variants");
  const auto rows = FindObject("Tab-A/B").GetComponentsInChildren<sdk::ABTestGroup>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0]->GetTransform().FindChild("Head/AssignTest")->GetObject().IsActiveInHierarchy());

  Tap("AssignTest");
  EXPECT_EQ(sdk::ABTesting::test_id(), 6);
  EXPECT_EQ(sdk::ABTesting::variant_id(), 0);
}

}  // namespace
