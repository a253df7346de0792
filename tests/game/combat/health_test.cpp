/*
 * Checks the arithmetic of health: clamping, rounding, which changes are announced, and
 * regeneration over time. Make() loads a scene with a single hero and sets the maximum and current
 * health, so each call starts afresh.
 */
#include "game/combat/health/character_health.h"
#include "game/framework/core/pauser.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Duvodoved::Gameplay {

class HealthTest : public EngineTest {
 protected:
  CharacterHealth& Make(int _max, int _current, std::string_view _fields = "") {
    LoadScene(fmt::format("children: {{Hero: {{CharacterHealth: {{{}}}}}}}", _fields));
    CharacterHealth& health = Find<CharacterHealth>("Hero");
    health.Init(_max, _current);
    return health;
  }
};

TEST_F(HealthTest, EveryChangeIsClampedAndOnlyPlainOnesAreAnnounced) {
  CharacterHealth& health = Make(50, 30);
  int changes = 0;
  health.OnHealthChanged.Add(this, [&] { ++changes; });
  // A quarter of 50 is 12.5, which counts as 13. This way of healing does not raise the event.
  health.RestoreHealthPercentage(25);
  EXPECT_EQ(health.GetCurrentHealth(), 43);
  EXPECT_EQ(changes, 0);
  // The current health drops by the same 20 as the maximum, from 43 to 23.
  health.AddToMaxHealth(-20);
  EXPECT_EQ(health.GetCurrentHealth(), 23);
  health.AddToHealth(std::numeric_limits<int>::max());
  EXPECT_EQ(health.GetCurrentHealthPercentage(), 100);
  health.TakeDamage(std::numeric_limits<int>::max(), false, false);
  EXPECT_FALSE(health.IsAlive());
  // The change of maximum, the healing and the damage.
  EXPECT_EQ(changes, 3);
  health.SetInfiniteHealth(true);
  EXPECT_TRUE(health.IsAlive());

  health.IncreaseHpGeneration(1);
  health.SetHealthBarOnScreenState(false);
  EXPECT_EQ(CountLogged("Hp generation not enabled"), 1);
  EXPECT_EQ(CountLogged("health bar not found! Hero"), 1);
  // A maximum of zero must not end in a division by zero.
  EXPECT_EQ(Make(0, CharacterHealth::FULL).GetCurrentHealthPercentage(), 0);
}

TEST_F(HealthTest, RegenerationCarriesItsFractionAndWaitsOutAPause) {
  CharacterHealth& health = Make(20, 10, "useHpGeneration: true");
  health.IncreaseHpGeneration(2.5f);
  // One whole second has passed: 2.5 gives 2 points and keeps 0.5.
  RunFor(1.6);
  EXPECT_EQ(health.GetCurrentHealth(), 12);
  Pauser::Instance().PauseRequest(true);
  RunFor(5);
  Pauser::Instance().PauseRequest(false);
  RunFor(0.3);
  EXPECT_EQ(health.GetCurrentHealth(), 12);
  // Passes the second full second of unpaused time, where 0.5 + 2.5 gives 3 points.
  RunFor(0.2);
  EXPECT_EQ(health.GetCurrentHealth(), 15);

  RunFor(2.5);
  health.AddToHealth(-10);
  RunFor(0.9);
  EXPECT_EQ(health.GetCurrentHealth(), 10) << "it stopped when full, and starts a fresh second";
}

}  // namespace Prototypes::Duvodoved::Gameplay
