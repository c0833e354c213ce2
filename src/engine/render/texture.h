#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"

namespace hg {

// 0..1 as a colour channel.
inline std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}

// How a pixel is kept: four bytes of colour and alpha, or the one byte of coverage that letters need, white of that
// alpha.
enum class PixelFormat { Rgba, Coverage };

// 8-bit RGBA pixels with straight alpha, or coverage alone. Row 0 is the bottom one.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = {0, 0, 0, 0});
  // Clear.
  Bitmap(int width, int height, PixelFormat format);

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsEmpty() const { return _bytes.empty(); }
  PixelFormat Format() const { return _format; }
  int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }

  std::uint8_t* Row(int y) { return _bytes.data() + std::ptrdiff_t{BytesPerPixel()} * _width * y; }
  const std::uint8_t* Row(int y) const { return _bytes.data() + std::ptrdiff_t{BytesPerPixel()} * _width * y; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Bilinear, clamped at the edges.
  Color Sample(Vec2 uv) const;
  // Paints `source`, tinted and stretched over `area` (pixels), on top of this one. Masked, it leaves alpha alone.
  void Draw(const Bitmap& source, Rect area, Color tint = Color::White(), bool masked = false);

 private:
  int _width = 0;
  int _height = 0;
  PixelFormat _format = PixelFormat::Rgba;
  std::vector<std::uint8_t> _bytes;
};

// Rows [first, end) of a picture.
struct RowSpan {
  int first = 0;
  int end = 0;

  bool IsEmpty() const { return end <= first; }
  int Count() const { return std::max(end - first, 0); }
  // Both, and the rows between them.
  RowSpan With(RowSpan other) const;
};

// Pixels to lay over a picture's own, their first one at the picture's column and row `corner`.
struct Patch {
  Vec2i corner{0};
  Bitmap pixels;
};

enum class FilterMode { Point, Bilinear, Trilinear };
HG_ENUM(FilterMode, Point, Bilinear, Trilinear)
enum class WrapMode { Repeat, Clamp };
HG_ENUM(WrapMode, Repeat, Clamp)

// A picture that can be drawn. It reaches the graphics device when it is first drawn, and a lazy
// one is not even painted until its pixels or its size are asked for.
class Texture {
 public:
  Texture() = default;
  explicit Texture(Bitmap pixels);
  explicit Texture(std::function<Bitmap()> paint);

  // A texture for a camera to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);
  // A clear picture that only the graphics device keeps, changed by the patches laid on it, as an atlas's pages are:
  // a copy of its pixels here would cost as much memory again. It has no mipmaps, and its Pixels() are empty.
  static std::shared_ptr<Texture> DeviceKept(Vec2i size, PixelFormat format);

  int Width() const;
  int Height() const;
  const Bitmap& Pixels() const;
  // The pixels, to be changed now; they are uploaded again before the next drawing.
  Bitmap& Edit();
  // The same for a change that keeps to `rows`, so that only they are uploaded again.
  Bitmap& Edit(RowSpan rows);
  // The rows changed since the graphics device last took them; it takes them.
  RowSpan TakeChangedRows() { return std::exchange(_changedRows, {}); }
  // Lays the patch's pixels, of the picture's format, over the picture's own: at once on those kept here, and on those
  // that the device keeps when it takes the patches laid since it last did.
  void Lay(Patch patch);
  std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

  bool IsRenderTarget() const { return _targetSize.x > 0; }
  bool IsDeviceKept() const { return _keptSize.x > 0; }
  PixelFormat Format() const { return IsDeviceKept() ? _keptFormat : Pixels().Format(); }
  int Revision() const { return _revision; }
  // Lets go of the pixels of a lazy texture marked `repaintable` that was never edited, keeping its size, once the
  // graphics device has them. A texture whose pixels are asked for again keeps them from then on.
  void ReleasePixels() const;

  FilterMode filterMode = FilterMode::Trilinear;  // Bilinear keeps no mipmaps: best for atlases
  WrapMode wrapMode = WrapMode::Repeat;           // on meshes; canvases always clamp
  // Painting again gives the same pixels, as decoding a file does.
  bool repaintable = false;

 private:
  mutable Bitmap _pixels;
  std::function<Bitmap()> _paint;
  mutable bool _painted = false;
  mutable bool _keepsPixels = false;
  // The size of pixels let go of.
  mutable Vec2i _releasedSize{0};
  int _revision = 0;
  RowSpan _changedRows;
  Vec2i _targetSize{0};
  Vec2i _keptSize{0};
  PixelFormat _keptFormat = PixelFormat::Rgba;
  std::vector<Patch> _patches;
};

}  // namespace hg
