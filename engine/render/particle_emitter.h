#pragma once

#include <random>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/affine.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"

namespace engine {

// Throws out small pictures that move, change and die. It works in the plane that is seen, however its object is laid:
// in world units on the ground, or in reference pixels on an interface object. It follows game time and has its own
// source of chance, so that looks never change a run.
//
// Play, Stop, Pause, Clear, Rewind and IsAlive also take in the emitters on its active descendants, so that a layered
// effect is handled through its root. Disabling an emitter stops and clears it.
class ParticleEmitter : public Drawable {
 public:
  // From the start, unless it is emitting already; a paused one goes on. On an inactive object it begins on waking.
  void Play();
  // Ends the emission; the particles live on.
  void Stop();
  void Pause();
  // Removes the particles; the emission goes on.
  void Clear();
  // Puts the emission's clock back to 0.
  void Rewind();

  // Still emitting, or with particles left.
  bool IsAlive() const;

  // These speak of this emitter alone.
  bool IsEmitting() const { return isEmitting; }
  bool IsPaused() const { return isPaused; }
  int GetParticleCount() const { return static_cast<int>(particles.size()); }

  Rect GetBounds() const override;

  // The camera skips an emitter on an interface object: the interface calls this at its place in the drawing order.
  void DrawParticles(DrawList& _list, const Color& _tint) const;

  // Each particle gets a value between the two. Content writes `[min, max]` or one number.
  struct Range {
    static Range FromContent(const ContentNode& _node);

    float min = 0;
    float max = 0;
  };

  struct Burst {
    float time = 0;
    int count = 0;
    BOOST_DESCRIBE_CLASS(Burst, (), (time, count), (), ())
  };

  // Where in `area` particles are born. Those of a Disc or a Ring fly outwards.
  enum class Shape { Box, Disc, Ring };
  BOOST_DESCRIBE_NESTED_ENUM(Shape, Box, Disc, Ring)

  // Whether particles stay behind when the object moves, or go with it.
  enum class Space { World, Local };
  BOOST_DESCRIBE_NESTED_ENUM(Space, World, Local)

 protected:
  void Draw(DrawList& _list) override { DrawParticles(_list, Color::WHITE); }
  bool IsInWorld() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    float size;
    float degrees;
    float spin;
    float age;
    float lifetime;
    Color color;
  };

  void OnLateUpdate() override;

  bool IsAliveAlone() const { return isEmitting || !particles.empty(); }
  void PlayAlone();
  void Advance(float _seconds);
  void MoveParticle(Particle& _particle, float _seconds) const;
  void Emit(float _seconds);
  int CountBursts(double _from, double _to) const;
  void Spawn(const Affine& _frame, float _placeInFan, float _age);
  float Pick(Range _range);

  bool IsOnScreenCanvas() const;
  // The object's place in the plane that is seen: the screen, or the ground.
  Affine GetFrame() const;

  Sprite sprite;
  Shader shader = Shader::Standard;
  Space space = Space::World;

  bool playOnEnable = false;
  bool loop = false;
  bool prewarm = false;  // A loop starts as if it had been running for a while.
  float duration = 0;    // Of the emission, or of one round of a loop.
  float rate = 0;        // Particles a second.
  std::vector<Burst> bursts;
  int maxParticles = 256;

  Shape shape = Shape::Box;
  Vec2 area;
  float direction = 0;  // Clockwise from up.
  float spread = 360;   // The whole width of the fan.

  Range lifetime{1, 1};
  Range speed;
  Range size{1, 1};  // Of the picture's longer side.
  Range rotation;
  Range spin;
  bool faceMotion = false;  // The top of the picture leads.
  Vec2 gravity;
  float drag = 0;  // Speed falls by a factor of e in 1 / drag seconds.

  Color tint;
  std::vector<Color> colors;  // Each particle takes one of them.
  Gradient colorOverLife;
  Curve sizeOverLife;

  std::vector<Particle> particles;
  std::minstd_rand chance;
  double clock = 0;
  float particlesOwed = 0;
  bool isEmitting = false;
  bool isPaused = false;
  BOOST_DESCRIBE_CLASS(ParticleEmitter, (Drawable), (), (),
                       (sprite, shader, space, playOnEnable, loop, prewarm, duration, rate, bursts, maxParticles, shape,
                        area, direction, spread, lifetime, speed, size, rotation, spin, faceMotion, gravity, drag, tint,
                        colors, colorOverLife, sizeOverLife))
};

}  // namespace engine
