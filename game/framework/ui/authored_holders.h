#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"

namespace engine {
class ParticleEmitter;
}

namespace Prototypes {

// An event that content wires, as it wires a button: it switches objects on and off, then tells any listeners.
class EngineEventInvoker : public Component {
 public:
  void InvokeEvent() {
    for (const Ref<Object>& target : deactivate) {
      if (target) target->SetActive(false);
    }
    for (const Ref<Object>& target : activate) {
      if (target) target->SetActive(true);
    }
    OnInvoked.Raise();
  }

  Event<> OnInvoked;

 private:
  std::vector<Ref<Object>> activate;
  std::vector<Ref<Object>> deactivate;
  BOOST_DESCRIBE_CLASS(EngineEventInvoker, (Component), (), (), (activate, deactivate))
};

// One picture of a ShowImageClass list, with how it is to come on.
struct ShowImage {
  Sprite image;
  bool useTransitionAnimation = false;
  std::vector<Ref<ParticleEmitter>> particlesToShow;
  BOOST_DESCRIBE_CLASS(ShowImage, (), (image, useTransitionAnimation, particlesToShow), (), ())
};

// An authored list of pictures.
class ShowImageClass : public Component {
 public:
  Sprite GetSprite() const { return sprite; }
  const std::vector<Sprite>& GetSprites() const { return sprites; }
  const std::vector<ShowImage>& GetShowImages() const { return showImages; }
  void SetShowImages(std::vector<ShowImage> _showImages) { showImages = std::move(_showImages); }

 private:
  Sprite sprite;
  std::vector<Sprite> sprites;
  std::vector<ShowImage> showImages;
  BOOST_DESCRIBE_CLASS(ShowImageClass, (Component), (), (), (sprite, sprites, showImages))
};

}  // namespace Prototypes
