/*
 * Opens the main menu's popups in the lobby, taps through them and checks what they show, when a
 * closing tap counts and how often it is reported. The fixture enters the lobby first. Its helpers
 * open the rewards popup with a callback that raises `exits`, and collect label texts for
 * comparison. The other popups are opened through `MainMenuUI` with settings built in the test.
 * The waits between opening and tapping matter, since several checks depend on how far an
 * animation has come.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/popups/product_info_popup.h"
#include "game/menu/popups/rewards_popup.h"
#include "game/menu/popups/unlocked_popup.h"
#include "tests/game/run/ui/screens_test.h"

namespace Prototypes::MainMenu {

namespace {

const Vec2 BESIDE_THE_POPUP{20, 260};

class MenuPopupsTest : public ScreensTest {
 protected:
  void SetUp() override { EnterLobby(); }
  static MainMenuUI& Ui() { return *MainMenuUI::Instance(); }
  static std::shared_ptr<RewardData> Coins(const char* _text) {
    return std::make_shared<RewardData>(Sprite::Load("art/currencies/coins"), _text);
  }

  // `exits` rises when closing starts and not when the popup is gone, so a test can read it right
  // after the tap.
  void ShowRewards(RewardList _rewards) {
    RewardsPopup::Settings settings;
    settings.Rewards = std::move(_rewards);
    settings.OnExitStarted = {this, [this] { ++exits; }};
    Ui().ShowRewardsPopup(settings);
  }

  // The texts keep the order in which the labels are found, so comparing with ElementsAre checks
  // the order of the rows too.
  std::vector<std::string> ReadLabels(const char* _popup, const char* _name) {
    std::vector<std::string> texts;
    for (const auto& label : FindObject(_popup).GetComponentsInChildren<Label>()) {
      if (label->GetName() == _name) texts.push_back(label->GetText());
    }
    return texts;
  }

  int exits = 0;
};

TEST_F(MenuPopupsTest, RewardsCloseOnlyOnceRevealedAndReuseTheirRows) {
  const auto framed = Coins("Lv.3");
  framed->CustomFrameIcon = Sprite::Load("art/ui/frame_epic");
  // The null entry gets no row, which leaves five of six. "0" and "-5" keep their rows but show an
  // empty amount.
  ShowRewards({framed, Coins("0"), nullptr, Coins("-5"), Coins("25"), Coins("12500")});
  // The frame is up after 0.3 s, the last of the five rows after 0.5 s, and the button 0.1 s after that.
  RunFor(0.15);
  const auto revealing = FindObject("RewardsPopup").GetComponentsInChildren<RewardsPopupItem>();
  EXPECT_FLOAT_EQ(revealing.at(0)->GetGraphic().GetTransform().GetLocalScale().x, 1)
      << "the first row grows with the frame";
  // This brings the time to 0.45 s, before the last row is up, so the tap beside the popup has to
  // be ignored.
  RunFor(0.3);
  Tap(BESIDE_THE_POPUP);
  EXPECT_EQ(exits, 0);
  RunFor(0.4);
  EXPECT_THAT(ReadLabels("RewardsPopup", "Amount"), testing::ElementsAre("Lv.3", "", "", "25", "12500"));
  ShotInEveryShape("rewards");
  Tap(BESIDE_THE_POPUP);
  EXPECT_EQ(exits, 1);

  // The popup had five rows a moment ago and the first wore the epic frame. One reward must now
  // leave one row, back in the common frame.
  ShowRewards({Coins("7")});
  RunFor(1);
  const auto rows = FindObject("RewardsPopup").GetComponentsInChildren<RewardsPopupItem>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetComponentInChildren<Image>()->GetSprite(), Sprite::Load("art/ui/frame_common"));
  Shot("one_reward.png");
  // The place is looked up once, so the second tap lands there while the popup is already closing.
  // `exits` then stands at 2: one from the first popup and one from this.
  const Vec2 collect = *FindTapPoint("Collect");
  Tap(collect);
  Tap(collect);
  EXPECT_EQ(exits, 2);
}

TEST_F(MenuPopupsTest, RewardsWithoutRowsCanStillBeClosed) {
  ShowRewards({nullptr});
  Tap("Collect");
  EXPECT_EQ(exits, 1);
  NotSee("Rewards");
}

TEST_F(MenuPopupsTest, APopupGoesHomeEvenIfItWasReopenedOnTheWay) {
  Transform& popup = FindObject("NetworkErrorPopup").GetTransform();
  Transform& home = FindObject("LobbyTab").GetTransform();
  // The popup becomes the lobby tab's first child, which lets the end of the test check both its
  // parent and its place among the siblings.
  popup.SetParent(home, Keep::Local);
  popup.SetSiblingIndex(0);
  // The second round opens the popup straight after the tap on "Okay", while it may still be on
  // its way back. It must remember the lobby tab as its home and not the popups' parent it was
  // under at that moment.
  for (int i = 0; i < 2; ++i) {
    Ui().ShowNetworkErrorPopup();
    RunFor(0.5);
    EXPECT_EQ(popup.GetParent(), &Ui().GetPopupsParent());
    Shot("network_error.png");
    Tap("Okay");
  }
  NotSee("No connection");
  RunFor(0.1);
  EXPECT_EQ(&home.GetChild(0), &popup);
}

TEST_F(MenuPopupsTest, AnnouncementsChainFromTheTapThatClosesThem) {
  UnlockedPopup::UnlockedPopupSettings second;
  second.Title = "New land unlocked!";
  second.DescriptionInTitle = "2. Desert";
  second.Icon = Sprite::Load("art/stages/desert");
  second.PreferedIconSize = {600, 600};
  // The copy is made before the callback is set, so `second` opens nothing when it closes and the
  // chain ends there. The callback refers to `second`, which lives until the end of the test.
  auto first = second;
  first.OnCloseStarted = {this, [&] { Ui().ShowUnlockedPopup(second); }};
  Ui().ShowUnlockedPopup(first);
  Step(2);
  Tap(Vec2(540, 960));
  // Added after the tap that closes the first announcement, so this callback belongs to the second
  // one and runs on the next tap.
  Ui().GetUnlockedPopup().AddToOnCloseStarted({this, [this] { ++exits; }});
  RunFor(1);
  See("New land unlocked!");
  ShotInEveryShape("unlocked");
  Tap(Vec2(540, 960));
  EXPECT_EQ(exits, 1);
  NotSee("New land unlocked!");

  // Settings of the base type don't fit this popup, which has to log that once.
  Ui().ShowUnlockedPopup(SettingsBase());
  EXPECT_EQ(CountLogged("Unlocked popup wrong type of settings detected!"), 1);
}

TEST_F(MenuPopupsTest, AnInfoCardReplacesItsLinesAndReportsEachStepOnce) {
  std::string steps;
  ProductInfoPopup::InfoPopupSettings card;
  card.Title = "Silver chest";
  card.DescriptionInTitle = "Holds one piece of equipment.";
  card.Icon = Sprite::Load("art/shop/chest_silver");
  card.OnOpened = {this, [&] { steps += "opened "; }};
  card.OnCloseStarted = {this, [&] { steps += "closing "; }};
  card.OnClosed = {this, [&] { steps += "closed"; }};
  // The card is shown twice without closing, first with one line and then with both. Two lines
  // must remain, not three, and "opened" must be reported a single time.
  for (const char* line : {"Common: 70%", "Great: 30%"}) {
    card.Descriptions.push_back({Sprite::Load("art/ui/icons/star_full"), line, {70, 70}});
    Ui().ShowProductInfoPopup(card);
  }
  RunFor(0.5);
  EXPECT_THAT(ReadLabels("ProductInfoPopup", "Text"), testing::ElementsAre("Common: 70%", "Great: 30%"));
  ShotInEveryShape("product_info");
  const Vec2 close = *FindTapPoint("Close");
  Tap(close);
  Tap(close);
  RunFor(0.5);
  EXPECT_EQ(steps, "opened closing closed");

  // Showing the card with an empty list must also clear the two lines left from before.
  card.Descriptions.clear();
  Ui().ShowProductInfoPopup(card);
  RunFor(0.5);
  EXPECT_TRUE(ReadLabels("ProductInfoPopup", "Text").empty());
  Shot("product_info_bare.png");
}

TEST_F(MenuPopupsTest, ButtonsAreFoundByTheirIdentifiers) {
  EXPECT_EQ(Ui().TryGetButtonByIdentifier(ButtonsIdentifiers::LOBBY_GAMEPLAY_START_BUTTON_IDENTIFIER)->GetName(),
            "PlayButton");
  EXPECT_FALSE(Ui().TryGetButtonByIdentifier("gameplaystart"));
  EXPECT_EQ(CountLogged("Button with identifier gameplaystart not found"), 1);
}

}  // namespace

}  // namespace Prototypes::MainMenu
