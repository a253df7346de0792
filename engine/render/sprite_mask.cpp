/*
 * Keeps a list of the enabled masks and, on request, carries the outline of each one's picture to
 * the screen as a set of half-planes. Masks without a picture or an outline give no hole.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/textures/picture.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

std::vector<Ref<SpriteMask>> runningMasks;

}  // namespace

std::vector<ConvexShape> SpriteMask::GetHoles(const DrawList& _list) {
  std::vector<ConvexShape> holes;
  for (const Ref<SpriteMask>& mask : runningMasks) {
    Picture* const picture = mask->sprite.GetPicture();
    if (!picture || picture->GetOutline().empty()) continue;

    const Affine placement = _list.ToScreen(mask->GetTransform().GetWorldMatrix());
    const Vec2 size = mask->sprite.GetWorldSize();
    // From the screen back to fractions of the picture. The forward map starts at the bottom left
    // corner, half a size from the object, because the picture is centred on it.
    const std::optional<Affine> toPicture =
        Affine{placement.x * size.x, placement.y * size.y, placement.Apply(-size / 2.0f)}.Invert();
    if (!toPicture) continue;

    ConvexShape& hole = holes.emplace_back();
    for (const auto& [normal, limit] : picture->GetOutline()) {
      // For a screen point s, dot(normal, toPicture(s)) <= limit is regrouped by s.x and s.y. The
      // new normals are not of unit length.
      hole.push_back({{glm::dot(normal, toPicture->x), glm::dot(normal, toPicture->y)},
                      limit - glm::dot(normal, toPicture->origin)});
    }
  }
  return holes;
}

void SpriteMask::OnEnable() { runningMasks.push_back(this); }

void SpriteMask::OnDisable() { std::erase(runningMasks, Ref(this)); }

}  // namespace engine
