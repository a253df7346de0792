/*
 * Simulates and draws particles, one emitter at a time, while the public controls walk the tree
 * below an emitter to reach its layers. Each late update moves the living particles, removes the
 * expired ones and then emits: bursts and the steady stream both end in Spawn. In world space the
 * object's frame is applied once, at birth; in local space particles stay in local units and the
 * frame is applied when they are drawn or measured. PlayAlone sets the state that Emit advances,
 * and the emission ends itself unless it loops.
 */
#include "engine/render/particle_emitter.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float PREWARM_STEP = 0.1f;

std::minstd_rand seeds;

// Visits the emitters on the active objects below `_parent` until `_visit` returns true, and says whether it did.
template <class Visit>
bool AnyBelow(const Transform& _parent, const Visit& _visit) {
  // An inactive child is skipped with everything below it; a disabled emitter is passed over, but
  // the search still goes on beneath it.
  for (const Transform* child : _parent.GetChildren()) {
    if (!child->GetObject().IsActive()) continue;
    for (const auto& component : child->GetObject().GetAllComponents()) {
      auto* const emitter = dynamic_cast<ParticleEmitter*>(component.get());
      if (emitter && emitter->IsEnabled() && _visit(*emitter)) return true;
    }
    if (AnyBelow(*child, _visit)) return true;
  }
  return false;
}

// Visits the root whatever its state, then the layers below. The inner visitor returns false so
// that the walk never stops early.
template <class Visit>
void ForEachLayer(ParticleEmitter& _root, const Visit& _visit) {
  _visit(_root);
  AnyBelow(_root.GetTransform(), [&](ParticleEmitter& _each) {
    _visit(_each);
    return false;
  });
}

// Clockwise from up.
Vec2 HeadingOf(float _degrees) { return {std::sin(glm::radians(_degrees)), std::cos(glm::radians(_degrees))}; }

// The inverse of HeadingOf, hence x before y: (1, 0) gives 90.
float DegreesOf(const Vec2& _heading) { return glm::degrees(std::atan2(_heading.x, _heading.y)); }

float ScaleOf(const Affine& _frame) { return std::max(glm::length(_frame.x), glm::length(_frame.y)); }

}  // namespace

ParticleEmitter::Range ParticleEmitter::Range::FromContent(const ContentNode& _node) {
  Vec2 bounds;
  ReadPlain(_node, bounds);
  return {bounds.x, bounds.y};
}

void ParticleEmitter::Play() {
  ForEachLayer(*this, [](ParticleEmitter& _each) { _each.PlayAlone(); });
}

void ParticleEmitter::Stop() {
  // Also lifts a pause, or the remaining particles would stay frozen.
  ForEachLayer(*this, [](ParticleEmitter& _each) { _each.isEmitting = _each.isPaused = false; });
}

void ParticleEmitter::Pause() {
  // An emitter with nothing alive is not marked, or the next Play would merely lift the pause
  // instead of starting it.
  ForEachLayer(*this, [](ParticleEmitter& _each) { _each.isPaused = _each.IsAliveAlone(); });
}

void ParticleEmitter::Clear() {
  ForEachLayer(*this, [](ParticleEmitter& _each) { _each.particles.clear(); });
}

void ParticleEmitter::Rewind() {
  ForEachLayer(*this, [](ParticleEmitter& _each) { _each.clock = 0; });
}

bool ParticleEmitter::IsAlive() const {
  return IsAliveAlone() || AnyBelow(GetTransform(), [](const ParticleEmitter& _each) { return _each.IsAliveAlone(); });
}

Rect ParticleEmitter::GetBounds() const {
  if (particles.empty()) return {ToGround(GetTransform().GetPosition()), Vec2(0)};
  Vec2 min = particles.front().position;
  Vec2 max = min;
  for (const Particle& particle : particles) {
    // A whole size each way leaves room for turning, and for growing to twice the size.
    min = glm::min(min, particle.position - particle.size);
    max = glm::max(max, particle.position + particle.size);
  }
  return (space == Space::Local ? GetFrame() : Affine()).Enclose({min, max - min});
}

void ParticleEmitter::DrawParticles(DrawList& _list, const Color& _tint) const {
  if (particles.empty() || !sprite) return;

  Affine placement = _list.ToScreen(IsOnScreenCanvas() ? Matrix(1) : GROUND_PLANE);
  if (space == Space::Local) {
    const Affine frame = GetFrame();
    placement = {placement.Turn(frame.x), placement.Turn(frame.y), placement.Apply(frame.origin)};
  }
  _list.Place(placement);

  const Vec2 native = sprite.GetNativeSize();
  // The longer side becomes 1, so a 64 by 32 picture gives (1, 0.5) and `size` measures the longer
  // side.
  const Vec2 proportions = native / std::max(native.x, native.y);
  for (const Particle& particle : particles) {
    const float ageShare = particle.age / particle.lifetime;
    const Vec2 half =
        proportions * (particle.size * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(ageShare)) / 2);
    const Vec2 up = HeadingOf(particle.degrees + (faceMotion ? DegreesOf(particle.velocity) : 0));
    // The right-hand axis is `up` turned a quarter clockwise: (0, 1) gives (1, 0).
    const Affine quad{Vec2(up.y, -up.x) * half.x, up * half.y, particle.position};

    const TextureRegion region = _list.GetRegion(sprite, half * 2.0f, shader);
    const Pixel color =
        DrawList::ToVertexColor({particle.color * colorOverLife.Evaluate(ageShare) * tint * _tint, shader});
    const auto corner = [&](const Vec2& _at) { return Vertex{quad.Apply(_at * 2.0f - 1.0f), region.At(_at), color}; };
    _list.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, *region.texture);
  }
}

bool ParticleEmitter::IsInWorld() const { return !GetTransform().AsUi(); }

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) PlayAlone();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  particles.clear();
  isEmitting = isPaused = false;
}

void ParticleEmitter::OnLateUpdate() {
  if (isPaused || !IsAliveAlone()) return;
  // The clock is 0 only before the first step after a start or a rewind, so this runs once. It
  // covers the longest lifetime: 0.25 seconds takes three steps.
  if (prewarm && loop && isEmitting && clock == 0) {
    for (float warmed = 0; warmed < lifetime.max; warmed += PREWARM_STEP) Advance(PREWARM_STEP);
  }
  Advance(Time::Delta());
}

void ParticleEmitter::PlayAlone() {
  // A paused emitter just goes on, keeping its clock and particles, even if its emission had
  // already ended.
  if (std::exchange(isPaused, false) || isEmitting) return;
  isEmitting = true;
  clock = 0;
  particlesOwed = 0;
  chance.seed(seeds() ^ 0x5bd1e995);
}

void ParticleEmitter::Advance(float _seconds) {
  for (Particle& particle : particles) MoveParticle(particle, _seconds);
  // Emission comes last because Spawn already gives new particles their share of this frame;
  // moving them here too would count it twice.
  std::erase_if(particles, [](const Particle& _particle) { return _particle.age >= _particle.lifetime; });
  if (isEmitting) Emit(_seconds);
}

void ParticleEmitter::MoveParticle(Particle& _particle, float _seconds) const {
  const Vec2 before = _particle.velocity;
  // Exponential decay keeps drag alone independent of the frame rate: a drag of 2 leaves about 37%
  // of the speed after half a second, however it is divided.
  _particle.velocity = (before + _particle.gravity * _seconds) * std::exp(-drag * _seconds);
  // Moves by the mean of the old and new velocity.
  _particle.position += (before + _particle.velocity) * (_seconds / 2);
  _particle.degrees += _particle.spin * _seconds;
  _particle.age += _seconds;
}

void ParticleEmitter::Emit(float _seconds) {
  const double from = std::exchange(clock, clock + _seconds);
  const Affine frame = space == Space::World ? GetFrame() : Affine();

  // Each particle of a burst has its own sector of the fan, or a small burst would often come out lopsided.
  const int count = CountBursts(from, clock);
  for (int i = 0; i < count; ++i) Spawn(frame, (i + Pick({0, 1})) / count, 0);

  // A steady stream is spread over the frame, or a slow frame would show as a clump.
  const float streaming = loop ? _seconds : std::clamp(static_cast<float>(duration - from), 0.0f, _seconds);
  // The fraction carries over to the next frame. At a rate of 10, a frame of 0.25 seconds owes
  // 2.5: two are born, aged 0.15 and 0.05, and 0.5 remains.
  for (particlesOwed += rate * streaming; particlesOwed >= 1; --particlesOwed) {
    Spawn(frame, Pick({0, 1}), (particlesOwed - 1) / rate);
  }

  const bool isBurstAhead = std::ranges::any_of(bursts, [&](const Burst& _burst) { return _burst.time >= clock; });
  isEmitting = loop || clock < duration || isBurstAhead;
}

int ParticleEmitter::CountBursts(double _from, double _to) const {
  int count = 0;
  for (const Burst& burst : bursts) {
    // Counts firings strictly before a moment, so a burst exactly at the end of a frame falls to
    // the next one. With a looped duration of 2 and a burst at 0.5, moment 3 gives ceil(1.25) = 2,
    // for 0.5 and 2.5.
    const auto timesBefore = [&](double _moment) {
      if (_moment <= burst.time) return 0;
      return loop && duration > 0 ? static_cast<int>(std::ceil((_moment - burst.time) / duration)) : 1;
    };
    count += burst.count * (timesBefore(_to) - timesBefore(_from));
  }
  return count;
}

void ParticleEmitter::Spawn(const Affine& _frame, float _placeInFan, float _age) {
  // At the limit the particle is dropped, not postponed.
  if (GetParticleCount() >= maxParticles) return;

  const Vec2 heading = HeadingOf(direction + spread * (_placeInFan - 0.5f));
  Vec2 offset = heading;
  // The square root spreads births evenly by area: a quarter of them fall within half the radius.
  // A Ring keeps the full heading and so stays on the edge.
  if (shape == Shape::Disc) offset *= std::sqrt(Pick({0, 1}));
  if (shape == Shape::Box) offset = {Pick({-1, 1}), Pick({-1, 1})};

  const float scale = ScaleOf(_frame);
  Particle particle{.position = _frame.Apply(offset * area / 2.0f),
                    .velocity = _frame.Turn(heading * Pick(speed)),
                    .gravity = gravity * scale,
                    .size = Pick(size) * scale,
                    .degrees = Pick(rotation) + (faceMotion ? 0 : DegreesOf(_frame.y)),
                    .spin = Pick(spin),
                    .age = 0,
                    .lifetime = Pick(lifetime),
                    .color = colors.empty() ? Color::WHITE : colors[chance() % colors.size()]};
  MoveParticle(particle, _age);
  // A streamed particle may have outlived a short lifetime before its first frame.
  if (particle.age < particle.lifetime) particles.push_back(particle);
}

float ParticleEmitter::Pick(Range _range) {
  return glm::mix(_range.min, _range.max, static_cast<float>(chance()) / static_cast<float>(chance.max()));
}

// An interface object may also lie on the ground, on a canvas in the world.
bool ParticleEmitter::IsOnScreenCanvas() const {
  if (!GetTransform().AsUi()) return false;
  // A normal mostly along z faces the screen; one mostly along y belongs to a canvas lying on the
  // ground.
  const Vec3 normal = GetTransform().GetForward();
  return std::abs(normal.z) >= std::abs(normal.y);
}

Affine ParticleEmitter::GetFrame() const {
  const Matrix& world = GetTransform().GetWorldMatrix();
  if (IsOnScreenCanvas()) return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3])};

  // Up is local z for an upright object, and local y for one laid flat like a sprite.
  Affine frame = Affine::OnGround(world);
  if (SqrLength(ToGround(world[2])) > SqrLength(frame.y)) frame.y = ToGround(world[2]);
  return frame;
}

}  // namespace engine
