#pragma once

#include <string_view>

namespace hg {

// GLSL ES 3.00 without its version line. Every program writes premultiplied alpha, and lights in
// display space: cheap enough for a software rasteriser, and colours look as they were authored.
struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
};

// Switches: LIT, TEXTURED, KIT, OPAQUE, CUTOUT, SKINNED, TWO_SIDED, SHADOWS (1 hard, 2 soft), LAMPS (count).
ShaderSource SurfaceShader();
// Switch: SKINNED.
ShaderSource ShadowShader();
ShaderSource SkyShader();
// Switches: TEXTURED, CLIPPED.
ShaderSource FlatShader();
// A picture of the target's size laid over it, pixel for pixel.
ShaderSource PictureShader();

}  // namespace hg
