/*
 * Turns a shader's public name into its enum value by searching a small fixed table; the match is
 * exact, including case.
 */
#include "engine/render/paint.h"

#include <fmt/format.h>

#include "engine/core/traced_error.h"

namespace engine {

Shader FindShader(std::string_view _name) {
  static constexpr std::pair<std::string_view, Shader> SHADERS[] = {
      {"Custom/Sprite", Shader::Standard},
      {"Custom/SpriteFlash", Shader::Flash},
      {"Custom/SpriteAdditive", Shader::Additive},
  };
  for (const auto& [name, shader] : SHADERS) {
    if (name == _name) return shader;
  }
  throw TracedError(fmt::format("There is no shader named {}", _name));
}

}  // namespace engine
