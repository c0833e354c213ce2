#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace hg {

class Texture;

// What a flat vertex takes from its batch's texture.
enum class Paint : std::uint8_t {
  Solid,          // nothing, so it joins any batch
  Picture,        // colour and alpha
  GreyPicture,    // brightness and alpha
  Coverage,       // alpha only: bitmap glyphs
  DistanceField,  // alpha is a distance, with the glyph's edge at `edge`
};

// Cuts a primitive to an anti-aliased rounded box, at any scale. Lengths are canvas units.
struct RoundedBox {
  Vec2 offset{0};    // of this vertex from the box's centre
  Vec2 halfSize{0};  // zero: no cutting
  float radius = 0;
  float stroke = 0;    // above zero: only a border this wide is kept
  float softness = 0;  // blurs the edge over this width, centred on it: drop shadows
};

struct FlatVertex {
  Vec2 position{0};  // canvas units, y up
  Vec2 uv{0};        // v runs upwards
  Color color{1, 1, 1, 1};
  RoundedBox box;
  float edge = 0.5f;  // DistanceField only; lower is fatter, which draws an outline
  Paint paint = Paint::Solid;
};

// The triangles of one canvas in painting order. Neighbours that share their textures and a clip
// rectangle are drawn with one call: one texture of pictures and one of coverage, for letters.
class DrawList {
 public:
  // A list that is only appended to others keeps each run of one texture in a batch of its own, so that appending it
  // batches what it holds just as drawing it into the other list would.
  explicit DrawList(bool isForAppending = false) : _isForAppending(isForAppending) {}

  struct Batch {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> coverage;  // what vertices painted with Paint::Coverage read
    std::optional<Rect> clip;
    bool blursBackdrop = false;
    // Every vertex shows its picture whole, without a box to cut it to: such a batch needs the least of programs.
    bool isPlainPicture = true;
    // Every vertex is a plain colour, without a box to cut it to: such a batch needs no picture either.
    bool isPlainFill = true;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  void Clear();

  // Clips what follows to a rectangle in canvas units.
  void SetClip(std::optional<Rect> clip) { _clip = clip; }

  // `texture` is null when every vertex is Solid. A quad's corners go round it in order.
  void AddQuad(const std::shared_ptr<Texture>& texture, std::span<const FlatVertex, 4> corners);
  void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const FlatVertex> vertices,
                    std::span<const std::uint32_t> indices);

  // Blurs everything that is on the screen so far. Overlay canvases only.
  void BlurBackdrop();
  // Adds what another list holds, under this list's clip rectangle, as if it were drawn here.
  void Append(const DrawList& other);

  const std::vector<FlatVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  // What a run of vertices is plain as, if anything.
  struct Plainness {
    bool isPicture = false;
    bool isFill = false;
  };

  Batch& BatchFor(const std::shared_ptr<Texture>& texture, bool isCoverage, Plainness plainness);
  // Adds a run to a batch, which stays plain only as far as the run is.
  static void Join(Batch& batch, Plainness plainness, std::uint32_t indexCount);

  std::vector<FlatVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  std::optional<Rect> _clip;
  bool _isForAppending;
};

enum class CanvasSpace {
  Overlay,  // over every camera; `transform` leads to screen pixels, origin bottom-left
  Camera,   // over what the cameras that see `layer` drew; `transform` leads to their pixels
  World,    // among the scene's transparent things; `transform` leads to the world
};

// One canvas to draw in this frame. The list must live until the frame has been drawn.
struct CanvasDraw {
  const DrawList* list = nullptr;
  CanvasSpace space = CanvasSpace::Overlay;
  Mat4 transform{1};
  int sortOrder = 0;  // higher is on top; ties keep the order they were added in
  int layer = 0;
  bool isOpaque = false;  // a screen that lets nothing through: what is drawn before it is not drawn
};

}  // namespace hg
