#pragma once

#include <span>
#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class ParticleEmitter;
}

namespace Prototypes {

// Plays one emitter or several as one effect, and says when the last particle has died.
class CustomParticle : public Component {
 public:
  virtual void Play();
  // Ends the emission, without OnComplete.
  virtual void Stop();

  Event<CustomParticle&> OnComplete;

 protected:
  void OnUpdate() override;
  virtual void TryDetectParticlesEnd();
  virtual bool IsParticlesPlaying() const;

  std::span<const Ref<ParticleEmitter>> GetEmitters() const;
  void Complete();

 private:
  // For an effect placed in a scene; a pooled one leaves it off.
  bool destroyOnCompleted = false;
  bool isSingleParticle = true;
  Ref<ParticleEmitter> particle;
  bool isMultiparticle = false;
  std::vector<Ref<ParticleEmitter>> particles;
  bool isPlaying = false;
  BOOST_DESCRIBE_CLASS(CustomParticle, (Component), (), (),
                       (destroyOnCompleted, isSingleParticle, particle, isMultiparticle, particles))
};

// An effect inside the interface. It completes only if `stopAfterCompleted`, once its particles have come and gone.
class CustomUIParticles : public CustomParticle {
 public:
  // Also takes the particles off the screen.
  void Stop() override;

 private:
  void TryDetectParticlesEnd() override;
  bool IsParticlesPlaying() const override;

  bool stopAfterCompleted = false;
  bool detectingParticlesEnd = false;
  BOOST_DESCRIBE_CLASS(CustomUIParticles, (CustomParticle), (), (), (stopAfterCompleted))
};

}  // namespace Prototypes
