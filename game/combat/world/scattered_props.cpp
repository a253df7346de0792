/*
 * Strews props over a patch of ground, then shrinks them away or grows them back as ground is
 * claimed and released. OnFirstFrame places them once and records foot, reach and full scale in
 * placed, which StepAsideFromClearedGround reads on every change.
 */
#include "game/combat/world/scattered_props.h"

#include <numeric>
#include <random>

#include "engine/render/sprite_renderer.h"
#include "game/combat/world/cleared_ground.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float STEP_ASIDE_SECONDS = 0.25f;
// Not quite nothing, so that no collider is ever made of zero size on the way.
constexpr float SMALLEST_SHARE = 0.05f;

}  // namespace

void ScatteredProps::OnFirstFrame() {
  // The share of a plot in which its prop may stand; the rest keeps neighbours apart.
  constexpr float PLOT_FILL = 0.55f;

  const Vec2 center = ToGround(GetTransform().GetPosition());
  // Seeding from the rounded centre gives the same patch the same layout each time.
  std::seed_seq seed{RoundToInt(center.x), RoundToInt(center.y)};
  std::minstd_rand chance(seed);
  // The draw runs from 0 to 1000, so the result lies between -0.275 and 0.275 of a plot.
  const auto jitter = [&] { return PLOT_FILL * (static_cast<float>(chance() % 1001) / 1000 - 0.5f); };

  std::vector<int> freePlots(plotsPerSide * plotsPerSide);
  std::iota(freePlots.begin(), freePlots.end(), 0);
  for (const Group& group : groups) {
    for (int i = 0; i < group.amount && group.prefab && !freePlots.empty(); ++i) {
      // Swapping the pick to the back makes removal cheap and keeps a plot from being used twice.
      std::swap(freePlots[chance() % freePlots.size()], freePlots.back());
      const int plot = freePlots.back();
      freePlots.pop_back();

      // With 4 plots a side, plot 6 is column 2, row 1; without jitter that is (2.5, 1.5), or
      // (0.125, -0.125) of the size from the centre.
      const Vec2 place{plot % plotsPerSide + 0.5f + jitter(), plot / plotsPerSide + 0.5f + jitter()};
      const Vec2 position = center + (place / static_cast<float>(plotsPerSide) - 0.5f) * size;
      // Measured from the world's origin, not the patch's centre. A skipped prop still uses up its
      // plot and its turn, so fewer than amount may appear.
      if (glm::length(position) < group.clearing) continue;

      Object& prop = Clone(group.prefab, GetTransform());
      prop.GetTransform().SetPosition(FromGround(position));
      const Ref<SpriteRenderer> picture = prop.GetComponentInChildren<SpriteRenderer>();
      if (picture && !group.sprites.empty()) picture->SetSprite(group.sprites[i % group.sprites.size()]);
      placed.push_back({prop, position, group.reach, prop.GetTransform().GetLocalScale()});
    }
  }

  ClearedGround::OnChanged.Add(this, &ScatteredProps::StepAsideFromClearedGround);
  // Catches claims made before the subscription.
  StepAsideFromClearedGround();
}

void ScatteredProps::StepAsideFromClearedGround() {
  for (Placed& entry : placed) {
    if (!entry.prop) continue;
    const bool aside = ClearedGround::Covers(entry.foot, entry.reach);
    // Props whose state is unchanged keep their running tween.
    if (aside == entry.isAside) continue;
    entry.isAside = aside;

    const Ref<Object> prop = entry.prop;
    Transform& transform = prop->GetTransform();
    if (aside) {
      entry.tween
          .Replace(Tweens::Scale(transform, entry.scale * SMALLEST_SHARE, STEP_ASIDE_SECONDS).SetEase(Ease::InBack))
          .SetOnComplete({this, [prop] {
                            if (prop) prop->SetActive(false);
                          }});
    } else {
      prop->SetActive(true);
      entry.tween.Replace(Tweens::Scale(transform, entry.scale, STEP_ASIDE_SECONDS).SetEase(Ease::OutBack));
    }
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
