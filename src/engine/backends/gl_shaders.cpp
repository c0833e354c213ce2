/*
 * Holds the GLSL text of the engine's programs and hands it out as pairs of vertex and fragment
 * source. One surface text serves many looks: preprocessor switches cut lighting, shadows, lamps,
 * kit printing and skinning in or out, so a vertex output and the fragment input it feeds must
 * stand under matching switches. Surfaces and shadow casters begin with the same mesh inputs, and
 * therefore place a vertex alike. The sky and picture programs read no vertex attributes and make
 * one large triangle from the vertex number.
 */
#include "engine/backends/gl_shaders.h"

#include <string>

namespace hg {
namespace {

// The surface and shadow texts append to this string, so it must be defined above them: strings in
// one file are built in order. Skinned vertices ignore uModel, as their bone matrices lead
// straight to the world. The weight belongs to the second bone: 51 gives 51 / 255 = 0.2, so 0.8 of
// the first bone and 0.2 of the second. Bone numbers must stay within 0 to 32.
const std::string kMeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aSurface;  // glow, tinted
layout(location = 5) in vec3 aSkin;     // bone, second bone, its weight out of 255
uniform mat4 uModel;
uniform mat4 uViewProjection;
#ifdef SKINNED
uniform mat4 uBones[33];
mat4 ToWorld() {
  float blend = aSkin.z / 255.0;
  return uBones[int(aSkin.x)] * (1.0 - blend) + uBones[int(aSkin.y)] * blend;
}
#else
mat4 ToWorld() { return uModel; }
#endif
)";

// Glow takes a vertex out of the lighting: at aSurface.x = 1, lit is 0, so sun and lamps add
// nothing and vAmbient is 1 plus emission. Haze grows with clip-space w: start 50 and length 100
// arrive as (50, 0.01), and w = 100 gives 0.5; the fragment stage clamps it. The shadow lookup is
// moved off the surface by shadow texels, or faces would shade themselves. SHADOWS and LAMPS
// outputs are filled only within LIT, so those switches need it.
const std::string kSurfaceVertex = kMeshInputs + R"(
uniform vec4 uTint;
uniform vec4 uTiling;
uniform vec3 uEye;
uniform vec2 uHazeRange;  // start, 1 / length
out vec4 vColor;
out float vHaze;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIT
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uToSun;
uniform vec3 uEmission;
out vec3 vAmbient;
out float vSun;
#endif
#ifdef SHADOWS
uniform mat4 uToShadow;
uniform float uShadowTexel;  // metres
out vec3 vShadow;
#endif
#ifdef LAMPS
out vec3 vWorld;
out vec3 vNormal;
#endif

void main() {
  mat4 toWorld = ToWorld();
  vec4 world = toWorld * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vColor = aColor * vec4(mix(vec3(1.0), uTint.rgb, aSurface.y), uTint.a);
  vHaze = (gl_Position.w - uHazeRange.x) * uHazeRange.y;
#ifdef TEXTURED
  vUv = aUv * uTiling.xy + uTiling.zw;
#endif
#ifdef LIT
  vec3 normal = normalize(mat3(toWorld) * aNormal);
#ifdef TWO_SIDED
  normal = faceforward(normal, world.xyz - uEye, normal);
#endif
  float lit = 1.0 - aSurface.x;
  // A little of the sun's direction keeps faces apart even in the shade.
  vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) *
                 (0.96 + 0.09 * dot(normal.xz, uToSun.xz) + 0.04 * (normal.x * normal.x - normal.z * normal.z));
  vAmbient = ambient * lit + aSurface.x + uEmission;
  vSun = sqrt(max(dot(normal, uToSun), 0.0)) * lit;
#ifdef SHADOWS
  vShadow = (uToShadow * vec4(world.xyz + (normal * 1.5 + uToSun) * uShadowTexel, 1.0)).xyz;
#endif
#ifdef LAMPS
  vWorld = world.xyz;
  vNormal = normal * lit;
#endif
#endif
}
)";

// Shadows fade out at the map's rim: 0.45 from its centre gives outside = 0, 0.5 gives 1, fully
// sunlit. A lamp's reach is 0 from its range outwards. For a single digit, place.x runs from 0 to
// 1 between a quarter and three quarters of the number's rectangle; with two, the second starts at
// 1, hence the 1 taken from its cell. Digit gradients come from place, which is continuous, as the
// jump between cells would pick a wrong mip level. With uOcclusion 0, haze fades the colour to
// black and alpha is written as 0.
constexpr std::string_view kSurfaceFragment = R"(
uniform vec3 uHazeColor;
uniform vec3 uFilter;
uniform float uOcclusion;  // 0 for additive surfaces, which hide nothing
in vec4 vColor;
in float vHaze;
out vec4 oColor;
#ifdef TEXTURED
uniform sampler2D uPicture;
in vec2 vUv;
#endif
#ifdef LIT
uniform vec3 uSunColor;
in vec3 vAmbient;
in float vSun;
#endif

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStep;
in vec3 vShadow;
float Sunlight() {
#if SHADOWS == 1
  float seen = textureLod(uShadowMap, vShadow, 0.0);
#else
  float seen = 0.25 * (textureLod(uShadowMap, vShadow + vec3(0.9, 0.4, 0.0) * uShadowStep, 0.0) +
                       textureLod(uShadowMap, vShadow + vec3(-0.4, 0.9, 0.0) * uShadowStep, 0.0) +
                       textureLod(uShadowMap, vShadow + vec3(-0.9, -0.4, 0.0) * uShadowStep, 0.0) +
                       textureLod(uShadowMap, vShadow + vec3(0.4, -0.9, 0.0) * uShadowStep, 0.0));
#endif
  vec3 fromCentre = abs(vShadow - 0.5);
  float outside = max(max(fromCentre.x, fromCentre.y), fromCentre.z) * 20.0 - 9.0;
  return max(seen, clamp(outside, 0.0, 1.0));
}
#else
float Sunlight() { return 1.0; }
#endif

#ifdef LAMPS
uniform vec4 uLampPlaces[LAMPS];  // position, 1 / range squared
uniform vec3 uLampColors[LAMPS];
in vec3 vWorld;
in vec3 vNormal;
vec3 Lamplight(vec4 place, vec3 color) {
  vec3 toLamp = place.xyz - vWorld;
  float squared = dot(toLamp, toLamp);
  float reach = max(1.0 - squared * place.w, 0.0);
  float facing = dot(vNormal, toLamp) * inversesqrt(squared + 0.01) * 0.7 + 0.3 * dot(vNormal, vNormal);
  return color * (reach * reach * reach * max(facing, 0.0));
}
#endif

#ifdef KIT
uniform sampler2D uLogo;
uniform sampler2D uDigits;
uniform mat3 uTeamColors;
uniform vec4 uNumberColor;
uniform vec4 uLogoRect;
uniform vec4 uNumberRect;
uniform vec4 uDigitCells;
uniform float uDigitCount;
vec2 Within(vec4 rect) { return (vUv - rect.xy) / max(rect.zw - rect.xy, 1e-5); }
float Inside(vec2 uv) { return all(lessThan(abs(uv - 0.5), vec2(0.5))) ? 1.0 : 0.0; }
vec4 Picture() {
  vec3 color = uTeamColors * texture(uPicture, vUv).rgb;
  vec2 logoUv = Within(uLogoRect);
  vec4 logo = texture(uLogo, logoUv) * Inside(logoUv);
  color = color * (1.0 - logo.a) + logo.rgb;
  // Two digits fill the rectangle; a single one stands in its middle.
  vec2 place = Within(uNumberRect);
  place.x = (place.x - 0.5) * 2.0 + 0.5 * uDigitCount;
  vec2 cell = place.x < 1.0 ? uDigitCells.xy : uDigitCells.zw - vec2(1.0, 0.0);
  const vec2 sheet = vec2(3.0, 4.0);
  float digit = textureGrad(uDigits, (cell + place) / sheet, dFdx(place) / sheet, dFdy(place) / sheet).a;
  return vec4(mix(color, uNumberColor.rgb, digit * uNumberColor.a * Inside(place / vec2(uDigitCount, 1.0))), 1.0);
}
#elif defined(TEXTURED)
vec4 Picture() { return texture(uPicture, vUv); }
#else
vec4 Picture() { return vec4(1.0); }
#endif

void main() {
  vec4 color = Picture() * vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef CUTOUT
  if (color.a < 0.5) discard;
  color /= color.a;
#elif defined(OPAQUE)
  color.a = 1.0;
#endif
#ifdef LIT
  vec3 light = vAmbient + uSunColor * (vSun * Sunlight());
#ifdef LAMPS
  for (int i = 0; i < LAMPS; ++i) light += Lamplight(uLampPlaces[i], uLampColors[i]);
#endif
  color.rgb *= light;
#endif
  color.rgb = mix(color.rgb, uHazeColor * (color.a * uOcclusion), clamp(vHaze, 0.0, 1.0));
  oColor = vec4(color.rgb * uFilter, color.a * uOcclusion);
}
)";

// Uses the same ToWorld as the surfaces, so a skinned caster needs SKINNED here too, or its shadow
// would not follow its pose. Comparing z with -1.0 finds the near plane only where w is 1, as
// under an orthographic projection.
const std::string kShadowVertex = kMeshInputs + R"(
void main() {
  gl_Position = uViewProjection * ToWorld() * vec4(aPosition, 1.0);
  // Casters nearer to the sun than the map reaches still shade it.
  gl_Position.z = max(gl_Position.z, -1.0);
}
)";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole
// screen without a seam. With z equal to w the sky lies at the far plane, behind all that has been
// drawn. The direction is not of unit length, so the fragment stage normalizes it.
constexpr std::string_view kSkyVertex = R"(
uniform mat4 uToDirection;
out vec3 vDirection;
void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
  vDirection = (uToDirection * gl_Position).xyz;
}
)";

// Blends from horizon to zenith by a cube: at direction.y = 0.5, low is 0.5 and only 0.125 of the
// horizon colour is left. Below the horizon the ground takes over fully by y = -0.125. The glow is
// twice the sun colour at its centre, and the small term under the fraction keeps it finite there.
// uToSun must be of unit length.
constexpr std::string_view kSkyFragment = R"(
uniform mat3 uSkyColors;  // ground, horizon, zenith
uniform vec3 uToSun;
uniform vec3 uSunColor;
in vec3 vDirection;
out vec4 oColor;
void main() {
  vec3 direction = normalize(vDirection);
  float low = 1.0 - max(direction.y, 0.0);
  vec3 color = mix(uSkyColors[2], uSkyColors[1], low * low * low);
  color = mix(color, uSkyColors[0], clamp(direction.y * -8.0, 0.0, 1.0));
  float fromSun = 1.0 - dot(direction, uToSun);
  oColor = vec4(color + uSunColor * (0.004 / (fromSun + 0.002)), 1.0);
}
)";

// The same covering triangle as the sky's, but at middle depth and without outputs, since the
// fragment stage finds its texel from the pixel's own position.
constexpr std::string_view kPictureVertex = R"(
void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Reads exactly one texel per pixel, without filtering or scaling. Pixel positions count from the
// framebuffer's corner, not the viewport's, so a shifted viewport would show a shifted part of the
// picture.
constexpr std::string_view kPictureFragment = R"(
uniform sampler2D uPicture;
out vec4 oColor;
void main() {
  oColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

// Colour is premultiplied before interpolation, so a transparent corner lends no tint to its
// neighbours. Box size, paint and edges are flat, taken from one vertex of each triangle, so all
// vertices of a shape must carry the same values. vCanvas stays in canvas units because uClip is
// compared with it.
constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aBox;    // offset, half size
layout(location = 3) in vec4 aEdges;  // radius, stroke, softness, glyph edge
layout(location = 4) in float aPaint;
uniform mat4 uToClip;
out vec4 vUvOffset;
out vec4 vColor;
out vec2 vCanvas;
flat out vec3 vBox;
flat out vec4 vEdges;
void main() {
  gl_Position = uToClip * vec4(aPositionUv.xy, 0.0, 1.0);
  vUvOffset = vec4(aPositionUv.zw, aBox.xy);
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vCanvas = aPositionUv.xy;
  vBox = vec3(aBox.zw, aPaint);
  vEdges = aEdges;
}
)";

// BoxCoverage measures the distance to a rounded box, negative inside. With half size (50, 20),
// radius 5 and offset (50, 0), corner is (5, -15) and the distance 5 + 0 - 5 = 0: half covered,
// right on the edge. A stroke hollows out what lies deeper than its width, and a half width of 0
// turns the box off. Paint 0 ignores the picture, 1 multiplies by it, 2 by its grey, 3 by coverage
// alone, and higher values read alpha as a distance field with its edge at vEdges.w.
constexpr std::string_view kFlatFragment = R"(
uniform sampler2D uPicture;
uniform sampler2D uCoverage;
uniform vec4 uClip;
in vec4 vUvOffset;
in vec4 vColor;
in vec2 vCanvas;
flat in vec3 vBox;  // half size, paint
flat in vec4 vEdges;
out vec4 oColor;

float BoxCoverage() {
  float radius = min(vEdges.x, min(vBox.x, vBox.y));
  vec2 corner = abs(vUvOffset.zw) - vBox.xy + radius;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
  float pixel = length(vec2(dFdx(vUvOffset.z), dFdy(vUvOffset.z)));
  float sharpness = 1.0 / max(max(pixel, vEdges.z), 1e-6);
  float coverage = clamp(0.5 - outside * sharpness, 0.0, 1.0);
  if (vEdges.y > 0.0) coverage *= clamp(0.5 + (outside + vEdges.y) * sharpness, 0.0, 1.0);
  if (vEdges.z > 0.0) coverage *= coverage * (3.0 - 2.0 * coverage);
  return vBox.x > 0.0 ? coverage : 1.0;
}

#ifdef PLAIN
// A whole picture or a plain colour, unclipped: the colour times the picture, which is all that the rest comes to.
void main() {
#ifdef TEXTURED
  oColor = vColor * texture(uPicture, vUvOffset.xy, -0.7);
#else
  oColor = vColor;
#endif
}
#else
void main() {
  vec4 color = vColor * BoxCoverage();
#ifdef TEXTURED
  vec4 texel = texture(uPicture, vUvOffset.xy, -0.7);  // The bias keeps shrunken pictures crisp.
  float paint = vBox.z;
  float field = clamp((texel.a - vEdges.w) / max(fwidth(texel.a), 1e-4) + 0.5, 0.0, 1.0);
  vec4 grey = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a);
#ifdef COVERAGE
  float covered = paint == 3.0 ? texture(uCoverage, vUvOffset.xy, -0.7).a : texel.a;
#else
  float covered = texel.a;
#endif
  float mask = paint < 0.5 ? 1.0 : paint < 3.5 ? covered : field;
  color *= paint == 1.0 ? texel : paint == 2.0 ? grey : vec4(mask);
#endif
  if (any(lessThan(vCanvas, uClip.xy)) || any(greaterThan(vCanvas, uClip.zw))) color = vec4(0.0);
  oColor = color;
}
#endif
)";

}  // namespace

// The views point into strings that live as long as the program but are built during static
// initialization, so no other file's static initializer may rely on them.
ShaderSource SurfaceShader() {
  return {kSurfaceVertex, kSurfaceFragment};
}

// The empty fragment stage writes no colour, which leaves depth as the pass's only result.
ShaderSource ShadowShader() {
  return {kShadowVertex, "void main() {}"};
}

ShaderSource SkyShader() {
  return {kSkyVertex, kSkyFragment};
}

ShaderSource FlatShader() {
  return {kFlatVertex, kFlatFragment};
}

ShaderSource PictureShader() {
  return {kPictureVertex, kPictureFragment};
}

}  // namespace hg
