/*
 * Runs the ground simulation on a Box2D world that mirrors the enabled solid colliders. BeginStep
 * puts the true positions into the transforms; FinishStep moves the bodies, gathers solid contacts
 * and trigger overlaps and hands them to the contact tracker; Interpolate shows places between the
 * last two steps. `bodies` and `entries` are unordered arrays whose members know their own slots.
 * Each solver body also stores the slot of its entry, so moving an entry means updating both.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <array>
#include <variant>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 6;
constexpr int POSITION_ITERATIONS = 3;
// The solver cannot take a shape without an area, which a scale tween passes through.
constexpr float MIN_HALF_SIZE = 0.01f;
// Turning an object changes its measured size by rounding; that is no reason for a new shape.
constexpr float SIZE_TOLERANCE = 0.001f;

// An enabled collider. A solid one is in the solver's world from its first step on; a trigger only asks that world what
// it overlaps, which costs nothing while it is pooled and lets it sense fixed walls too.
struct Entry {
  Collider* collider;
  std::uint64_t serial;
  Ref<Body> body;
  b2Body* solid = nullptr;
  Footprint footprint;
  int layer = 0;

  Contact::Side AsSide() const { return {collider, serial}; }
};

std::vector<Body*> bodies;
std::vector<Entry> entries;
std::uint64_t lastSerial = 0;
std::array<LayerMask, Layers::COUNT> ignored;
bool hasMatrixChanged = false;
ContactTracker contacts;

// Relies on the solver body's user data matching the slot of its entry, which CreateSolid sets and
// Remove keeps up to date.
Entry& EntryOf(b2Fixture& _fixture) { return entries[_fixture.GetBody()->GetUserData().pointer]; }

// The solver's own filter has room for only 16 layers.
class LayerFilter : public b2ContactFilter {
  bool ShouldCollide(b2Fixture* _first, b2Fixture* _second) override {
    return !ignored[EntryOf(*_first).layer].Contains(EntryOf(*_second).layer);
  }
};

// Built on first use. The filter is declared before the world that points to it, because statics
// are destroyed in reverse order.
b2World& Solver() {
  static LayerFilter filter;
  static const std::unique_ptr<b2World> world = [] {
    auto made = std::make_unique<b2World>(b2Vec2(0, 0));
    made->SetAllowSleeping(false);
    made->SetContactFilter(&filter);
    return made;
  }();
  return *world;
}

b2Vec2 ToSolver(const Vec2& _vector) { return {_vector.x, _vector.y}; }
Vec2 FromSolver(const b2Vec2& _vector) { return {_vector.x, _vector.y}; }

class Shape {
 public:
  explicit Shape(const Footprint& _footprint) {
    const Vec2 halfSize = glm::max(_footprint.halfSize, MIN_HALF_SIZE);
    if (_footprint.isCircle) {
      shape.emplace<b2CircleShape>().m_radius = halfSize.x;
    } else {
      shape.emplace<b2PolygonShape>().SetAsBox(halfSize.x, halfSize.y);
    }
  }

  const b2Shape* Get() const {
    return std::visit([](const b2Shape& _each) { return &_each; }, shape);
  }

 private:
  std::variant<b2CircleShape, b2PolygonShape> shape;
};

// Without a running body, a solid collider is a fixed wall.
bool IsDriven(const Entry& _entry) { return _entry.body && _entry.body->IsRunning(); }

bool IsFinite(const Vec2& _vector) { return std::isfinite(_vector.x) && std::isfinite(_vector.y); }

// The solver stops the program at a number that is not finite.
Vec2 GroundVelocity(const Body& _body) {
  const Vec2 velocity = ToGround(_body.GetVelocity());
  return IsFinite(velocity) ? velocity : Vec2(0);
}

void RemoveSolid(Entry& _entry) {
  if (_entry.solid) Solver().DestroyBody(std::exchange(_entry.solid, nullptr));
}

void CreateSolid(Entry& _entry, const Footprint& _footprint, b2BodyType _type) {
  _entry.footprint = _footprint;
  b2BodyDef definition;
  definition.type = _type;
  definition.position = ToSolver(_footprint.center);
  definition.angle = _footprint.radians;
  definition.fixedRotation = true;
  // The index and not the address, since `entries` may move in memory as it grows.
  definition.userData.pointer = &_entry - entries.data();
  _entry.solid = Solver().CreateBody(&definition);

  // CreateFixture clones the shape, so a local one is enough.
  const Shape shape(_footprint);
  b2FixtureDef fixture;
  fixture.shape = shape.Get();
  fixture.friction = 0;
  _entry.solid->CreateFixture(&fixture);
  // Without a density the solver would give it no mass, and nothing could push it.
  const b2MassData unitMass{1, b2Vec2(0, 0), 0};
  _entry.solid->SetMassData(&unitMass);
}

void UpdateSolid(Entry& _entry) {
  const Footprint footprint = _entry.collider->GetFootprint();
  // A collider without a finite place or size leaves the solver until a later step finds it finite
  // again.
  if (!IsFinite(footprint.center) || !IsFinite(footprint.halfSize)) return RemoveSolid(_entry);

  const b2BodyType type = IsDriven(_entry) ? b2_dynamicBody : b2_staticBody;
  const int layer = _entry.collider->GetObject().GetLayer();
  // Done outside the condition below, so the new layer is stored even when something else already
  // forces a rebuild.
  const bool hasLayerChanged = std::exchange(_entry.layer, layer) != layer;
  // A change of layer or matrix needs a rebuild because the solver keeps the contacts it has
  // already let through the filter.
  if (!_entry.solid || hasLayerChanged || hasMatrixChanged || _entry.solid->GetType() != type ||
      glm::distance(footprint.halfSize, _entry.footprint.halfSize) > SIZE_TOLERANCE) {
    RemoveSolid(_entry);
    CreateSolid(_entry, footprint, type);
  } else if (footprint.center != FromSolver(_entry.solid->GetPosition()) ||
             footprint.radians != _entry.solid->GetAngle()) {
    _entry.solid->SetTransform(ToSolver(footprint.center), footprint.radians);
  }
  // Only the centre is updated; MoveBodies measures the travel from it. The half size stays that
  // of the last build, so small changes add up: three growths of 0.0004 make 0.0012, which exceeds
  // SIZE_TOLERANCE and rebuilds the solid.
  _entry.footprint.center = footprint.center;
  // Set anew for each step, since the solver alters its own copy when the body hits something.
  if (type == b2_dynamicBody) _entry.solid->SetLinearVelocity(ToSolver(GroundVelocity(*_entry.body)));
}

void FindCollisions() {
  for (b2Contact* contact = Solver().GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Contact::Side first = EntryOf(*contact->GetFixtureA()).AsSide();
    Contact::Side second = EntryOf(*contact->GetFixtureB()).AsSide();
    // Ordered by serial number, so a pair has the same key whichever way round the solver lists
    // it.
    if (first.serial > second.serial) std::swap(first, second);
    contacts.Add({first, second});
  }
}

class OverlapSearch : public b2QueryCallback {
 public:
  OverlapSearch(const Entry& _trigger, const Footprint& _footprint)
      : trigger(_trigger), shape(_footprint), placement(ToSolver(_footprint.center), b2Rot(_footprint.radians)) {}

  // The query finds candidates by their bounding boxes alone; ReportFixture then tests the exact
  // shapes.
  void Run() {
    b2AABB bounds;
    shape.Get()->ComputeAABB(&bounds, placement, 0);
    Solver().QueryAABB(this, bounds);
  }

 private:
  bool ReportFixture(b2Fixture* _fixture) override {
    const Entry& other = EntryOf(*_fixture);
    const Object& object = trigger.collider->GetObject();
    if (!ignored[object.GetLayer()].Contains(other.layer) && &object != &other.collider->GetObject() &&
        b2TestOverlap(shape.Get(), 0, _fixture->GetShape(), 0, placement, other.solid->GetTransform())) {
      // The trigger is always the first side, so this key is stable without a swap.
      contacts.Add({trigger.AsSide(), other.AsSide(), true});
    }
    // Returning false would end the query at this fixture.
    return true;
  }

  const Entry& trigger;
  Shape shape;
  b2Transform placement;
};

void FindOverlaps() {
  for (const Entry& entry : entries) {
    if (!entry.collider->IsTrigger()) continue;
    const Footprint footprint = entry.collider->GetFootprint();
    if (IsFinite(footprint.center) && IsFinite(footprint.halfSize)) OverlapSearch(entry, footprint).Run();
  }
}

}  // namespace

void Physics::IgnoreLayerCollision(int _layer, int _otherLayer, bool _ignore) {
  // Set both ways, because the filter and the trigger search each look up only one direction.
  ignored.at(_layer).Set(_otherLayer, _ignore);
  ignored.at(_otherLayer).Set(_layer, _ignore);
  hasMatrixChanged = true;
}

void Physics::Add(Body& _body) {
  _body.slot = bodies.size();
  bodies.push_back(&_body);
  // Covers colliders that were enabled before the body. One enabled later looks up the body in its
  // own Add.
  for (const Ref<Collider>& collider : _body.GetObject().GetComponents<Collider>()) {
    if (collider->IsRunning()) entries[collider->slot].body = _body;
  }
}

void Physics::Remove(Body& _body) {
  // The last body fills the gap. If the removed body is itself the last, it is only assigned to
  // itself and then popped.
  bodies.back()->slot = _body.slot;
  bodies[_body.slot] = bodies.back();
  bodies.pop_back();
}

void Physics::Add(Collider& _collider) {
  _collider.slot = entries.size();
  entries.push_back({&_collider, ++lastSerial, _collider.GetComponent<Body>()});
}

void Physics::Remove(Collider& _collider) {
  const size_t slot = _collider.slot;
  // Must come before the entry is overwritten, or the pointer to its solver body would be lost. It
  // also clears `solid`, which matters below when the removed entry is the last one and `moved` is
  // that same entry.
  RemoveSolid(entries[slot]);
  Entry& moved = entries[slot] = entries.back();
  moved.collider->slot = slot;
  if (moved.solid) moved.solid->GetUserData().pointer = slot;
  entries.pop_back();
}

void Physics::BeginStep() {
  for (Body* body : bodies) {
    // Comes before Show, which would otherwise overwrite a position that the game has written.
    body->NoticeTeleport();
    body->Show(body->current);
  }
}

void Physics::FinishStep() {
  // The bodies move first, so that triggers are measured where the step leaves them. Report comes
  // last, as its listeners may enable or disable colliders and so change `entries`, which the
  // searches walk through.
  MoveBodies();
  FindCollisions();
  FindOverlaps();
  contacts.Report(IsCurrent);
}

void Physics::MoveBodies() {
  for (Body* body : bodies) {
    body->NoticeTeleport();
    // The unhindered travel. It stands for a body without a solid collider, and is replaced below
    // for the others.
    body->travel = GroundVelocity(*body) * Time::PHYSICS_STEP;
  }
  for (Entry& entry : entries) {
    if (!entry.collider->IsTrigger()) UpdateSolid(entry);
  }
  hasMatrixChanged = false;

  Solver().Step(Time::PHYSICS_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);

  for (const Entry& entry : entries) {
    if (!entry.solid || !IsDriven(entry)) continue;
    // Only the difference is taken, as the collider's centre may lie off the body's position. If
    // the centre goes from x 5 to 5.1, a body at 3 moves to 3.1.
    entry.body->travel = FromSolver(entry.solid->GetPosition()) - entry.footprint.center;
  }
  for (Body* body : bodies) {
    body->previous = body->current;
    body->current += body->travel;
    body->Show(body->current);
  }
}

void Physics::Interpolate(float _fraction) {
  for (Body* body : bodies) {
    body->NoticeTeleport();
    // Show also records what it wrote, so the next NoticeTeleport does not take an in-between
    // position for a teleport.
    body->Show(Lerp(body->previous, body->current, _fraction));
  }
}

bool Physics::IsCurrent(const Contact::Side& _side) {
  // The slot means something only while the collider is enabled, so that is checked first. One
  // switched off and on again has a newer serial number and no longer matches.
  return _side.collider && _side.collider->IsRunning() && entries[_side.collider->slot].serial == _side.serial;
}

}  // namespace engine
