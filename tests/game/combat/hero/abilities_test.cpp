/*
 * Checks abilities in a real run: what passives do to the hero and his weapons, what is offered on
 * a level-up, and how items and purchases feed into both. A test first writes any content of its
 * own, then starts the run, gives abilities by identifier, and reads the result from health,
 * weapon settings or the log. Replaced content has to be written before StartRun(), as the run
 * loads it.
 */
#include <set>

#include "engine/content/content.h"
#include "game/combat/abilities/level_uppers.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/health/character_health.h"
#include "game/combat/stats/kingdom_stats_applier.h"
#include "game/combat/stats/player_manager.h"
#include "game/combat/stats/player_stats_changers.h"
#include "game/combat/weapons/weapon_ability_base.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/equipment/items/gameplay_equipment.h"
#include "game/meta/kingdom/data/kingdom_abilities_shop_data.h"
#include "game/meta/kingdom/data/kingdom_evolutions_shop_data.h"
#include "tests/game/combat/hero/hero_test.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

using testing::UnorderedElementsAre;

class Abilities : public HeroTest {
 protected:
  // Asks for far more than exist, so that the whole offer comes back whatever its order. The set
  // also merges duplicates, so a test for those has to look at the size of the list itself.
  std::set<std::string> GetAllOffers() const {
    std::set<std::string> offered;
    for (const auto& ability : abilities->GetLevelUpAbilities(100)) offered.insert(ability->GetUniqueIdentifier());
    return offered;
  }

  // Goes through the hero's own hit handling, so armor is already taken off the result.
  int HealthLostTo(int _hit) {
    const int before = GetHealth().GetCurrentHealth();
    hero->OnHit({.DamageAmount = _hit});
    return before - GetHealth().GetCurrentHealth();
  }
};

TEST_F(Abilities, ThePassivesOfTheHeroTakeEffect) {
  StartRun();
  Give("armor", 3);
  EXPECT_EQ(HealthLostTo(52), 49);
  // Armor of 3 would swallow a hit of 2, but at least one point gets through.
  EXPECT_EQ(HealthLostTo(2), 1);

  Give("health");
  EXPECT_EQ(hero->GetMaxHealth(), 110);
  // The two hits cost 50 of 100. The passive adds its 10 to the current health as well as to the
  // maximum.
  EXPECT_EQ(GetHealth().GetCurrentHealth(), 60);

  Give("regeneration", 4);
  // Five whole seconds at 2 points each; the spare half keeps the check clear of a tick.
  RunFor(5.5);
  EXPECT_EQ(GetHealth().GetCurrentHealth(), 70);

  int collected = 0;
  ExperienceController::OnExperienceChanged.Add(this, [&](int _collected, int) { collected = _collected; });
  // At 2.8 units the experience lies beyond the range of level 1 and within that of level 2.
  ExperienceController::Instance()->SpawnExperience(1, {2.8f, 0, 0}, hero);
  Give("pickup_range");
  RunFor(1);
  EXPECT_EQ(collected, 0);
  Give("pickup_range", 2);
  RunFor(1);
  EXPECT_EQ(collected, 1);
  EXPECT_FLOAT_EQ(FindObject("PickupRing").GetTransform().GetLocalScale().x, 1.8f * 1.35f * 1.2f);
}

TEST_F(Abilities, ThePassivesOfWeaponsReachOldAndNewOnesAndDoNotCompound) {
  StartRunWith("rune");
  const auto rune = TuningOf("rune");
  for (const char* passive : {"cooldown", "projectile_speed", "duration"}) Give(passive, 2);
  // Each level takes 8 points off the authored time: 1 - 2 * 0.08 = 0.84. Compounding would give
  // 0.92 * 0.92 = 0.8464.
  EXPECT_FLOAT_EQ(rune->WeaponSettings->CooldownTime, 1.8f * 0.84f);
  EXPECT_FLOAT_EQ(rune->ProjectileSettings->Speed, 12 * 1.3f);
  EXPECT_FLOAT_EQ(rune->ProjectileSettings->Duration, 3 * 1.4f);

  Give("rune", 5);
  Give("cooldown", 3);
  // Percentages apply to the authored 1.8, and the flat 0.5 from the rune's own levels comes off
  // afterwards, unscaled.
  EXPECT_FLOAT_EQ(rune->WeaponSettings->CooldownTime, 1.8f * 0.76f - 0.5f);
  // Percentages from both sources are summed before they apply: 30 from the passive and 25 from
  // the rune's levels.
  EXPECT_FLOAT_EQ(rune->ProjectileSettings->Speed, 12 * 1.55f);
  EXPECT_FLOAT_EQ(rune->ProjectileSettings->Duration, 3 * 1.4f + 1.5f);

  // Joins after the passives were taken, and still gets three levels of cooldown.
  Give("lash");
  EXPECT_FLOAT_EQ(TuningOf("lash")->WeaponSettings->CooldownTime, 1.0f * 0.76f);
  EXPECT_FLOAT_EQ(TuningOf("lash")->ProjectileSettings->Speed, 3.4f) << "the lash ignores this stat";

  // The run tunes a copy. Were the loaded data itself changed, the speed here would be 12 * 1.55 =
  // 18.6.
  const auto authored = Content::LoadData<WeaponAbilityData>("data/abilities/rune");
  EXPECT_EQ(authored->GetProjectileSettings()->Speed, 12);
}

TEST_F(Abilities, ChangesThatAStatCannotTakeAreReportedAndSkipped) {
  StartRunWith("star");
  WeaponAbilityStatsChangersHolder& weapon = hero->GetPrimaryWeapon()->GetStatsChanger();
  weapon.ApplyToStats({StatsType::DamageMultiplier, 50, StatsValueType::Percent, Operation::Add});
  weapon.ApplyToStats({StatsType::DamageMultiplier, 1.7f, StatsValueType::Amount, Operation::Add});
  // More than the whole cooldown is removed, and the result stops at zero instead of turning
  // negative.
  weapon.ApplyToStats({StatsType::Cooldown, 150, StatsValueType::Percent, Operation::Remove});
  // A weapon has no armor to change, so the call reports failure. The hero does have it, but takes
  // it as an amount and not as a percentage.
  EXPECT_FALSE(weapon.ApplyToStats({StatsType::Armor, 1, StatsValueType::Amount, Operation::Add}));
  hero->GetStatsChanger().ApplyToStats({StatsType::Armor, 50, StatsValueType::Percent, Operation::Add});

  EXPECT_EQ(TuningOf("star")->ProjectileSettings->DamageMultiplier, 2);
  EXPECT_EQ(TuningOf("star")->WeaponSettings->CooldownTime, 0);
  EXPECT_EQ(HealthLostTo(10), 10);
  // One from the weapon's damage multiplier and one from the hero's armor.
  EXPECT_EQ(CountLogged("percent change is not supported"), 2);
  EXPECT_EQ(CountLogged("Stats changer not found, type: Armor"), 1);
}

TEST_F(Abilities, AStepIsDescribedLineByLineAndNothingLevelsPastTheLast) {
  WriteContent("data/abilities/armor", R"(
type: AbilityData
uniqueIdentifier: armor
abilityObject: templates/passives/armor
levelUppersHolder:
  - LevelUppers:
      - {type: PassiveAbilityLevelUpAmountSender, value: 1, description: "One less."}
      - {type: PassiveAbilityLevelUpAmountSender, value: 2, description: "Two less."})");
  std::vector<std::string> traces;
  // Listens from before the run starts and keeps the traces of just the two messages counted
  // below.
  engine::Log::OnMessage.Add(this, [&](const engine::LogMessage& _message) {
    if (_message.text.starts_with("Unable to")) traces.push_back(_message.trace);
  });
  StartRun();
  Give("armor");
  const Ref<AbilityBase> armor = abilities->TryGetSpawnedAbility(*abilities->GetAbilityDataFromIdentifier("armor"));
  // The description is that of the next step, with one line for each of its level uppers.
  EXPECT_EQ(armor->GetLevelUpDescription(), "One less.\nTwo less.\n");
  // The first activation brings the ability's own single point of armor; the step has not been
  // taken yet.
  EXPECT_EQ(HealthLostTo(52), 51);

  // Its one step, and then an activation that it has no step for.
  Give("armor", 3);
  EXPECT_EQ(LevelOf("armor"), 3);
  EXPECT_FALSE(armor->CanLevelUp());
  EXPECT_EQ(armor->GetLevelUpDescription(), "");
  // 1 from the first activation, then 1 + 2 from the step, makes 4. The third activation adds
  // nothing, though it does count as a level.
  EXPECT_EQ(HealthLostTo(52), 48);
  EXPECT_EQ(CountLogged("Unable to level up ability"), 1);
  EXPECT_EQ(CountLogged("Unable to get ability description"), 1);
  // Each names the ability's object.
  EXPECT_THAT(traces, testing::Each(testing::EndsWith("on " + armor->GetName() + "\n")));
  EXPECT_EQ(traces.size(), 2U);
}

TEST_F(Abilities, TheOfferFollowsTheThresholdTheSlotsAndTheLastLevel) {
  StartRun();
  EXPECT_THAT(GetAllOffers(), UnorderedElementsAre("star", "blade", "orbit", "aura", "lash", "notes", "rune"));

  // Takes the star to its last level, so it leaves the offer although the hero still holds it.
  Give("star", 5);
  // Four weapons are now held. Those that can still grow stay in the offer, new ones drop out, and
  // the first passives appear.
  for (const char* weapon : {"blade", "orbit", "aura"}) Give(weapon);
  EXPECT_THAT(GetAllOffers(), UnorderedElementsAre("blade", "orbit", "aura", "armor", "pickup_range", "health"));
  EXPECT_EQ(abilities->GetLevelUpAbilities(3).size(), 3);

  abilities->UnlockAllAbilities();
  EXPECT_THAT(GetAllOffers(), testing::Contains("duration"));
}

TEST_F(Abilities, MisauthoredOnesDoNothingAndAreOfferedOnce) {
  // Has neither an object nor levels and is listed twice below; the other has an object but an
  // empty set of level uppers.
  WriteContent("data/hollow", "{type: AbilityData, uniqueIdentifier: hollow, spawnAbility: false}");
  WriteContent(
      "data/untuned",
      "{type: AbilityData, uniqueIdentifier: untuned, abilityObject: templates/weapons/aura, levelUppersHolder: [{}]}");
  WriteContent("data/hero/abilities", R"(
type: GameplayAbilitiesDataHolder
abilitiesDataByType: [{AbilityType: Weapon, AbilitiesData: [data/abilities/star, data/hollow, data/untuned, data/hollow]}])");
  StartRun();
  abilities->UnlockAllAbilities();
  Give("hollow", 3);
  Give("untuned", 2);
  RunFor(1);

  // Three are asked for and two come back, which shows that the duplicate is gone from the list
  // and not just from the set.
  EXPECT_EQ(abilities->GetLevelUpAbilities(3).size(), 2);
  EXPECT_THAT(GetAllOffers(), UnorderedElementsAre("star", "hollow"));
  EXPECT_EQ(CountLogged("Ability listed twice"), 1);
}

TEST_F(Abilities, EveryItemCanBeWornAtItsBestRarity) {
  StartRun();
  using namespace Equipment;
  // Starting the run may log such messages too, so just the difference counts.
  const int errorsBefore = CountLogged("not applied") + CountLogged("not supported");
  for (const auto& definition : Content::LoadData<EquipmentConstantDataHolder>("data/equipment/all")->GetAllData()) {
    const auto item =
        EquipmentManager::Instance()->CreateNewEquipmentData(definition->GetUniqueIdentifier(), Rarity::Legendary, 1);
    Clone(definition->GetGameplayPrefab()->GetComponent<GameplayEquipment>()).Init(item);
  }
  EXPECT_EQ(CountLogged("not applied") + CountLogged("not supported"), errorsBefore);
  // As many as the weapons offered at the start of a bare run.
  EXPECT_EQ(abilities->GetCurrentAbilities().size(), 7);
}

TEST_F(Abilities, WornItemsAndKingdomPurchasesShapeTheHero) {
  // Two item records, parted by a bar. The purchase is made before the scene loads, so the hero
  // starts with its effect.
  StartRun("weaponlash:1:1:1|armorleaf:2:0:1",
           [] { KingdomStatsApplier::GetAbilityShops().front()->ProductPurchased(0); });
  Step();

  ASSERT_TRUE(hero->GetPrimaryWeapon()) << "the weapon outlasts its item";
  EXPECT_EQ(LevelOf("lash"), 1);
  EXPECT_EQ(LevelOf("star"), 0);
  EXPECT_FLOAT_EQ(TuningOf("lash")->WeaponSettings->CooldownTime, 1.0f * 0.92f);
  EXPECT_EQ(TuningOf("lash")->ProjectileSettings->GetDamage(), 25);
  EXPECT_GT(hero->GetMaxHealth(), 100);
  Give("lash", 3);
  // The purchased ability joins the offer once the weapon has grown; one that was not bought stays
  // out.
  EXPECT_THAT(GetAllOffers(), testing::Contains("regeneration"));
  EXPECT_THAT(GetAllOffers(), testing::Not(testing::Contains("duration")));

  // The sums are cached, but never stale.
  KingdomStatsApplier::GetAvolutionsShopsData().front()->ProductPurchased(0);
  // The new sum has to exceed the health the hero got from the earlier purchases and items.
  EXPECT_GT(PlayerManager::Instance()->GetPlayerStats().front().Value, hero->GetMaxHealth());
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
