/*
 * Plays the menu tutorials the way a player would and checks that they end with a usable menu.
 * FollowTheHand taps where the hand points until the save marks the tutorial as completed, and the
 * logged analytics steps show which way it went. Most tests disturb this with early taps, stray
 * taps, an interrupted start or content without houses. The lists of switched-off buttons and
 * greyed graphics then tell what a tutorial has left behind.
 */
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/main_menu_manager.h"
#include "game/meta/notifications/notification_manager.h"
#include "game/meta/tutorials/main_menu_kingdom_tutorial.h"
#include "game/run/tutorials/tutorial_hand.h"
#include "game/run/tutorials/tutorials_manager.h"
#include "tests/game/meta/kingdom/kingdom_test.h"

namespace Prototypes::Tutorial {
namespace {

using Equipment::EquipmentManager;
using Kingdom::HouseName;
using testing::ElementsAre;
using enum TutorialType;

class MenuTutorialsTest : public Kingdom::KingdomTest {
 protected:
  // A test stores "0" under this key to make the tutorial still due.
  static std::string Done(TutorialType _type) { return TutorialsManager::GetTutorialCompletedSaveKey(_type); }

  // Taps where the hand points, or the background when there is no hand. A fidgety player taps elsewhere first.
  void FollowTheHand(TutorialType _type, bool _fidgety = false) {
    for (int taps = 0; !TutorialsManager::IsTutorialCompleted(_type); ++taps) {
      // Without this limit a tutorial that is stuck would keep the loop running for ever.
      if (taps == 15) Fail("The tutorial does not end");
      // Leaves time for the hand to appear and for popups to settle before the target is read.
      RunFor(0.9);
      const auto hand = FindObject("Menu").GetComponentInChildren<Duvodoved::TutorialHand>();
      const Vec2 target = hand ? WhereItLands(*hand) : Vec2(20, 960);
      // The stray taps come before the right one. Whatever they manage to open would show up as a
      // wrong or missing step.
      if (hand && _fidgety) TapAllBut(target);
      Tap(target);
    }
  }

  // The hand drops onto its target again and again.
  Vec2 WhereItLands(const Duvodoved::TutorialHand& _hand) {
    Vec2 lowest(_hand.GetTransform().GetPosition());
    // The position at one instant may be anywhere on the way down, so the lowest y of 30 frames is
    // taken as the place to tap.
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      lowest.y = std::min(lowest.y, _hand.GetTransform().GetPosition().y);
    }
    return lowest;
  }

  void TapAllBut(const Vec2& _target) {
    Drag({540, 1400}, {540, 600}, 0.1);
    for (float y = 100; y < 1920; y += 170) {
      for (float x = 100; x < 1080; x += 220) {
        // The grid has 5 columns and 11 rows. Points within 400 of the target are left out, so
        // that no stray tap does the guided step by accident.
        if (glm::distance(Vec2(x, y), _target) > 400) Tap(Vec2(x, y));
      }
    }
  }

  // The actions of that analytics category, in order.
  std::vector<std::string> Steps(const std::string& _category) const {
    std::vector<std::string> steps;
    for (const std::string& line : GetLogged()) {
      // The spaces on both sides keep "KingdomTutorial" from matching inside
      // "KingdomTutorialStarted".
      const size_t at = line.find(" " + _category + " ");
      if (!line.starts_with("Analytics: Track event request") || at == std::string::npos) continue;
      // Skips the category and its two spaces, 17 characters for "KingdomTutorial". From "request:
      // MainMenu KingdomTutorial HouseRestored" this leaves "HouseRestored", which is then cut at
      // the next space or line end.
      const std::string rest = line.substr(at + _category.size() + 2);
      steps.push_back(rest.substr(0, rest.find_first_of(" \n")));
    }
    return steps;
  }

  std::vector<std::string> SwitchedOffButtons() {
    std::vector<std::string> names;
    for (const auto& button : FindObject("Menu").GetComponentsInChildren<ButtonBase>(Search::IncludeInactive)) {
      // One that has never been initialised is not interactive either, but nobody has switched it off.
      button->TryInit();
      if (!button->IsInteractive()) names.push_back(button->GetName());
    }
    return names;
  }

  std::vector<std::string> GreyedGraphics() {
    std::vector<std::string> names;
    for (const auto& graphic : FindObject("Menu").GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
      // Compares with the exact grey of a deactivated button, so a graphic that is still fading is
      // not listed.
      if (graphic->GetColor() == ButtonDeactivator::DEACTIVATED_BUTTON_COLOR) names.push_back(graphic->GetName());
    }
    return names;
  }

  static size_t Count(EquipmentManager::DataType _type) {
    return EquipmentManager::Instance()->GetEquipmentData(_type).size();
  }
};

TEST_F(MenuTutorialsTest, InTheKingdomOnlyTheGuidedTapsCount) {
  OpenMenu({{Done(KingdomTutorial), "0"}});
  FollowTheHand(KingdomTutorial, true);
  EXPECT_THAT(Steps("KingdomTutorial"), ElementsAre("KingdomTutorialStarted", "KingdomOpened", "HouseRestored",
                                                    "AbilityPurchased", "LobbyOpened", "KingdomTutorialCompleted"));
  // These three are still switched off when the tutorial is over, and the kingdom must work again
  // regardless.
  EXPECT_THAT(SwitchedOffButtons(), ElementsAre("StagesButton", "ShopTabButton", "EquipmentTabButton"));

  Tap("KingdomTabButton");
  Tap("ChurchHouse");
  TapProduct(1);
  See("PURCHASE");
  TapBackground();
  EXPECT_FALSE(IsShown("PURCHASE"));
}

TEST_F(MenuTutorialsTest, APriceTappedBeforeTheHandArrivesStillLeadsOn) {
  OpenMenu({{Done(KingdomTutorial), "0"}});
  Tap("KingdomTabButton");
  Tap("ChurchHouse");
  // The wait is long enough for the popup to take a tap and too short for the hand to arrive. The
  // tutorial must notice the payment although it has not yet pointed at it.
  RunFor(0.12);
  TapAt(Find<ButtonBase>("Pay"));
  EXPECT_THAT(Steps("KingdomTutorial"), testing::Contains("HouseRestored"));
  FollowTheHand(KingdomTutorial);
}

// The Church is already restored, so the tutorial skips HouseRestored and goes on with the
// purchase. The show of the other new villagers runs first and must not make it lose its place.
TEST_F(MenuTutorialsTest, AnInterruptedTutorialGoesOnAtTheShopEvenAfterAShowOfManyVillagers) {
  OpenMenu({{Done(KingdomTutorial), "0"}, {StateOf(HouseName::Church), "2"}, {LAST_STAGE, "6"}});
  Tap("KingdomTabButton");
  RunFor(3);
  FollowTheHand(KingdomTutorial);
  EXPECT_THAT(Steps("KingdomTutorial"), ElementsAre("KingdomTutorialStarted", "KingdomOpened", "AbilityPurchased",
                                                    "LobbyOpened", "KingdomTutorialCompleted"));
}

// With an empty data list there is no Church to point at. The tutorial has to complete anyway, or
// its switched-off buttons would lock the player in.
TEST_F(MenuTutorialsTest, AKingdomWithoutDataDoesNotLockTheMenu) {
  WriteContent("data/kingdom/houses", "{type: DataHolder, data: []}");
  OpenMenu({{Done(KingdomTutorial), "0"}});
  FollowTheHand(KingdomTutorial);
  Logged("House data not found for house: Church");
}

TEST_F(MenuTutorialsTest, AKingdomWithoutHousesDoesNotLockTheMenu) {
  WriteContent("scenes/DuvodovedMainMenu", R"(
    extends: [scenes/menu/frame, scenes/menu/popups, scenes/menu/lobby, scenes/menu/equipment, scenes/menu/shop,
              scenes/menu/presents, scenes/menu/missions, scenes/menu/kingdom]
    children: {Menu/Tabs/KingdomTab: {KingdomController: {houses: []}}}
  )");
  OpenMenu({{Done(KingdomTutorial), "0"}});
  FollowTheHand(KingdomTutorial);
  Logged("The kingdom has no houses");
  // A house that is not found gives the zero position and a log entry, so callers get a usable
  // value.
  EXPECT_EQ(Controller().GetKingdomHousePostion(HouseName::Church), Vec3(0));
  Logged("Kingdom house not found Church");
}

TEST_F(MenuTutorialsTest, APlayerWithoutAWeaponIsGivenOneAndEndsWithAWholeMenu) {
  OpenMenu({{Done(MainMenuEquipment), "0"}});
  Tap("Collect");
  FollowTheHand(MainMenuEquipment, true);
  EXPECT_THAT(Steps("EquipmentTutorial"),
              ElementsAre("EquipmentTutorialStarted", "EquipmentScreenOpened", "EquipmentEquipped", "LobbyOpened",
                          "EquipmentTutorialCompleted"));
  EXPECT_EQ(Count(EquipmentManager::DataType::Equipped), 1u);
  // Stray taps during the tutorial must not leave a button off, nor a graphic grey on the
  // equipment screen, which is checked after it has been opened.
  EXPECT_THAT(SwitchedOffButtons(), testing::IsEmpty());
  EXPECT_TRUE(HasBadge("MissionsButton"));
  Tap("EquipmentTabButton");
  RunFor(0.5);
  EXPECT_THAT(GreyedGraphics(), testing::IsEmpty());
}

// The menu opens with the tutorial not due, so a weapon can be put on first. The tutorial needs an
// empty slot to teach equipping, and it must get one by taking this weapon off: the total stays at
// 1.
TEST_F(MenuTutorialsTest, AWornWeaponIsTakenOffRatherThanGivenAgain) {
  OpenMenu();
  EquipmentManager& inventory = *EquipmentManager::Instance();
  const auto weapon = inventory.CreateNewEquipmentData("weaponstar", {}, 1)->UniqueEquipmentData;
  // The weapon joins the collection before it is equipped, in the order a player would get and
  // wear it.
  inventory.AddEquipmentToCollection(weapon);
  inventory.EquipEquipment(weapon);
  SaveManager::SetBool(Done(MainMenuEquipment), false);
  TutorialsManager::Instance()->StartTutorial(MainMenuEquipment);
  Step(2);
  EXPECT_EQ(Count(EquipmentManager::DataType::Equipped), 0u);
  FollowTheHand(MainMenuEquipment);
  EXPECT_EQ(Count(EquipmentManager::DataType::Equipped), 1u);
  EXPECT_EQ(Count(EquipmentManager::DataType::All), 1u);
}

TEST_F(MenuTutorialsTest, ATutorialWithoutAHandStillHearsThePlayButtonOnce) {
  // The using lines open up inherited methods so that the test can call them directly.
  struct Handless : MainMenuKingdomTutorial {
    using MainMenuKingdomTutorial::ClickOnStartGameplayButton;
    using MainMenuKingdomTutorial::DetectGameplayStartButtonClick;
  };
  OpenMenu();
  auto& tutorial = Object::Create("Tutorial").AddComponent<Handless>();
  int taps = 0;
  tutorial.DetectGameplayStartButtonClick({this, [&] { ++taps; }});
  tutorial.ClickOnStartGameplayButton({this, [&] { ++taps; }});
  Logged("Tutorial arrow not spawned!");
  Tap("PlayButton");
  Find<ButtonBase>("PlayButton").InvokeOnClick();
  // Two listeners are registered and each hears the first press. The second press adds nothing, or
  // the count would be 4.
  EXPECT_EQ(taps, 2);
}

// The tutorial blocks the menu while it waits for the tab. Here the lobby is opened in between, so
// the wait has to run out by itself and hand the menu back.
TEST_F(MenuTutorialsTest, ATabThatNeverOpensGivesTheMenuBackAfterAWhile) {
  struct Guide : MainMenuKingdomTutorial {
    using MainMenuKingdomTutorial::DeactivateUIButtons;
    using MainMenuKingdomTutorial::SelectScreen;
  };
  OpenMenu();
  auto& tutorial = Object::Create("Tutorial").AddComponent<Guide>();
  tutorial.DeactivateUIButtons();
  bool isOpened = false;
  tutorial.SelectScreen(MainMenu::ScreenType::Kingdom, {this, [&] { isOpened = true; }});
  Tap("KingdomTabButton");
  // Something takes the player elsewhere before the tab is in.
  MainMenu::MainMenuManager::Instance()->OpenScreen(MainMenu::ScreenType::Lobby);
  RunFor(2);
  EXPECT_TRUE(Object::Find("TutorialBlocker"));
  // After 2 seconds the blocker still covers the menu, so a tap on another tab cannot get through.
  EXPECT_THROW(Tap("ShopTabButton", 0), std::exception) << "covered";

  RunFor(2);
  EXPECT_FALSE(Object::Find("TutorialBlocker"));
  EXPECT_EQ(CountLogged("Tutorial: the Kingdom tab did not open"), 1);
  // Giving up is not the same as success, so the callback for an opened tab must stay silent.
  EXPECT_FALSE(isOpened);
  EXPECT_THAT(SwitchedOffButtons(), testing::IsEmpty());
  Tap("ShopTabButton");
  RunFor(0.5);
  EXPECT_EQ(MainMenu::MainMenuManager::Instance()->GetActiveScreen(), MainMenu::ScreenType::Shop);
}

// Switching a button back on paints it white, so each coloured part must be left out of its tint lists.
TEST_F(MenuTutorialsTest, NoButtonLosesItsColoursByBeingSwitchedOffAndOn) {
  OpenMenu({{StateOf(HouseName::Church), "2"}});
  // A sign leaves its button when that is switched off, which would disturb the comparison of the
  // graphics.
  Notifications::NotificationManager::Instance()->HideNotifications();
  const auto check = [this] {
    RunFor(0.5);
    // Inactive buttons are not searched, so the check is repeated on each screen once it is open.
    for (const auto& button : FindObject("Menu").GetComponentsInChildren<ButtonBase>()) {
      std::vector<std::pair<Ref<Graphic>, Color>> before;
      for (const auto& graphic : button->GetComponentsInChildren<Graphic>()) {
        // The colours are copied before the switch, and the references keep each one paired with
        // its graphic.
        before.emplace_back(graphic, graphic->GetColor());
      }
      button->DeactivateButton();
      button->ActivateButton();
      for (const auto& [graphic, color] : before) {
        EXPECT_TRUE(graphic->GetColor() == color) << button->GetName() << "/" << graphic->GetName();
      }
    }
  };
  check();
  Tap("EquipmentTabButton");
  check();
  Tap("KingdomTabButton");
  Tap("ChurchHouse");
  check();
}

}  // namespace
}  // namespace Prototypes::Tutorial
