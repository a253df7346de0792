#pragma once

#include <boost/describe.hpp>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

// How a picture's pixels reach the screen: as they are, as a white silhouette, or as light added to what is behind.
enum class Shader { Standard, Flash, Additive };
BOOST_DESCRIBE_ENUM(Shader, Standard, Flash, Additive)

// By its public name, such as "Custom/SpriteFlash". Throws for an unknown one.
Shader FindShader(std::string_view _name);

// The tint and shader of one thing drawn. A plain Color converts to it.
struct Paint {
  Paint(const Color& _color = {}, Shader _shader = Shader::Standard) : color(_color), shader(_shader) {}

  Color color;
  Shader shader;
};

}  // namespace engine
