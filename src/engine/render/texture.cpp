/*
 * Keeps pictures as bytes in a Bitmap and wraps them in a Texture that is given its pixels, paints
 * them when asked, or leaves them to the graphics device. Readers of a lazy picture go through
 * Pixels(), which runs the painter; Edit and Lay write and note which rows or patches changed, for
 * an uploader to take. Stored colour has straight alpha, while filtering and blending work on
 * premultiplied colour. ReleasePixels takes a lazy picture back to its unpainted state, with only
 * its size remembered.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"

namespace hg {
namespace {

Color Premultiplied(Color color) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Zero alpha holds no colour to recover and would divide by zero, so such a colour comes back as
// it is.
Color Straight(Color color) {
  return color.a > 0 ? Color{color.r / color.a, color.g / color.a, color.b / color.a, color.a} : color;
}

}  // namespace

// An empty span must not widen the other: {0, 0} joined with {5, 8} stays {5, 8}, where plain min
// and max would give {0, 8}.
RowSpan RowSpan::With(RowSpan other) const {
  if (other.IsEmpty()) {
    return *this;
  }
  return IsEmpty() ? other : RowSpan{std::min(first, other.first), std::max(end, other.end)};
}

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _bytes(std::size_t{4} * _width * _height) {
  // The vector starts zeroed, which is already clear. An empty bitmap has no row 0 to fill and
  // copy from.
  if (fill == Color::Clear() || IsEmpty()) {
    return;
  }
  for (int x = 0; x < _width; ++x) {
    SetPixel(x, 0, fill);
  }
  for (int y = 1; y < _height; ++y) {
    std::copy(Row(0), Row(1), Row(y));
  }
}

// `_bytes` is declared after `_format`, so BytesPerPixel() already sees the format given here.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _format(format),
      _bytes(static_cast<std::size_t>(BytesPerPixel()) * _width * _height) {}

Color Bitmap::GetPixel(int x, int y) const {
  if (IsEmpty()) {
    return Color::Clear();
  }
  // Positions outside repeat the nearest edge pixel, which lets Sample ask for column -1 or
  // `_width`.
  const std::uint8_t* pixel = Row(Clamp(y, 0, _height - 1)) + BytesPerPixel() * Clamp(x, 0, _width - 1);
  if (_format == PixelFormat::Coverage) {
    return Color::White().WithAlpha(pixel[0] / 255.0f);
  }
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    return;
  }
  std::uint8_t* pixel = Row(y) + BytesPerPixel() * x;
  if (_format == PixelFormat::Coverage) {
    pixel[0] = ToByte(color.a);
    return;
  }
  pixel[0] = ToByte(color.r);
  pixel[1] = ToByte(color.g);
  pixel[2] = ToByte(color.b);
  pixel[3] = ToByte(color.a);
}

Color Bitmap::Sample(Vec2 uv) const {
  // Pixel centres lie at halves. In a width of 4, a uv.x of 0.5 gives 1.5: columns 1 and 2, mixed
  // equally. A uv.x of 0 gives -0.5: columns -1 and 0, both clamped to 0.
  const float across = uv.x * float(_width) - 0.5f;
  const float up = uv.y * float(_height) - 0.5f;
  const int x = FloorToInt(across);
  const int y = FloorToInt(up);
  const auto alongRow = [&](int row) {
    // Mixing premultiplied colour keeps the hidden colour of transparent pixels from tinting their
    // neighbours.
    return Lerp(Premultiplied(GetPixel(x, row)), Premultiplied(GetPixel(x + 1, row)), across - float(x));
  };
  return Straight(Lerp(alongRow(y), alongRow(y + 1), up - float(y)));
}

void Bitmap::Draw(const Bitmap& source, Rect area, Color tint, bool masked) {
  // The edges snap to whole pixels, but the uv below still follows the exact area: from 2.4 with a
  // width of 3, columns 2 to 4 are painted. An area of no width gives an empty loop, so nothing is
  // divided by zero.
  const Vec2i first = glm::max(Vec2i(glm::round(area.Min())), 0);
  const Vec2i last = glm::min(Vec2i(glm::round(area.Max())), Vec2i(_width, _height));
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      const Vec2 uv{(float(x) + 0.5f - area.x) / area.width, (float(y) + 0.5f - area.y) / area.height};
      const Color above = source.Sample(uv) * tint;
      if (above.a <= 0) {
        continue;
      }
      const Color below = GetPixel(x, y);
      // Unmasked, alpha builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Masked, only the
      // colour moves towards the source, by the source's alpha.
      SetPixel(x, y,
               masked ? Lerp(below, above, above.a).WithAlpha(below.a)
                      : Straight(Premultiplied(above) + Premultiplied(below) * (1 - above.a)));
    }
  }
}

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)) {}

Texture::Texture(std::function<Bitmap()> paint) : _paint(std::move(paint)) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  auto texture = std::make_shared<Texture>();
  // A size above zero is what marks a render target, so a request for 0 still gets one pixel.
  texture->_targetSize = glm::max(Vec2i(width, height), 1);
  texture->filterMode = FilterMode::Bilinear;
  return texture;
}

std::shared_ptr<Texture> Texture::DeviceKept(Vec2i size, PixelFormat format) {
  auto texture = std::make_shared<Texture>();
  texture->_keptSize = glm::max(size, 1);
  texture->_keptFormat = format;
  texture->filterMode = FilterMode::Bilinear;
  return texture;
}

int Texture::Width() const {
  if (IsRenderTarget()) {
    return _targetSize.x;
  }
  if (IsDeviceKept()) {
    return _keptSize.x;
  }
  // A released picture answers from its remembered size; going through Pixels() would paint it
  // again and keep it.
  return _paint && !_painted && _releasedSize.x > 0 ? _releasedSize.x : Pixels().Width();
}

int Texture::Height() const {
  if (IsRenderTarget()) {
    return _targetSize.y;
  }
  if (IsDeviceKept()) {
    return _keptSize.y;
  }
  return _paint && !_painted && _releasedSize.y > 0 ? _releasedSize.y : Pixels().Height();
}

const Bitmap& Texture::Pixels() const {
  if (_paint && !_painted) {
    // A remembered size means that the pixels were let go of once already. Keeping them this time
    // avoids painting over and over.
    _keepsPixels = _releasedSize.x > 0;
    _pixels = _paint();
    _painted = true;
  }
  return _pixels;
}

Bitmap& Texture::Edit() {
  return Edit({0, Pixels().Height()});
}

Bitmap& Texture::Edit(RowSpan rows) {
  // Painting has to come before the change, or a later first paint would overwrite it. The raised
  // revision also stops ReleasePixels from dropping edits that the painter could not bring back.
  Pixels();
  ++_revision;
  _changedRows = _changedRows.With({std::max(rows.first, 0), std::min(rows.end, _pixels.Height())});
  return _pixels;
}

void Texture::Lay(Patch patch) {
  const Bitmap& piece = patch.pixels;
  const Vec2i end = patch.corner + Vec2i(piece.Width(), piece.Height());
  // The copy below moves raw bytes without checking bounds or converting formats, so the whole
  // patch must fit and match beforehand.
  if (glm::any(glm::lessThan(patch.corner, Vec2i(0))) || end.x > Width() || end.y > Height() ||
      piece.Format() != Format()) {
    Fail("A patch of {}x{} at {}, {} does not fit a picture of {}x{}.", piece.Width(), piece.Height(), patch.corner.x,
         patch.corner.y, Width(), Height());
  }
  if (IsDeviceKept()) {
    ++_revision;
    // Patches queue in the order they were laid, so that a later one can cover an earlier one.
    // `piece` refers into the patch and must not be read after this move.
    _patches.push_back(std::move(patch));
    return;
  }
  Bitmap& pixels = Edit({patch.corner.y, patch.corner.y + piece.Height()});
  const std::size_t rowBytes = std::size_t(piece.BytesPerPixel()) * piece.Width();
  for (int y = 0; y < piece.Height(); ++y) {
    // An RGBA patch 3 wide at column 10 copies 12 bytes to byte 40 of each row.
    std::copy_n(piece.Row(y), rowBytes, pixels.Row(patch.corner.y + y) + pixels.BytesPerPixel() * patch.corner.x);
  }
}

void Texture::ReleasePixels() const {
  if (repaintable && _paint && _painted && !_keepsPixels && _revision == 0) {
    // The size must be read before the bitmap is emptied.
    _releasedSize = {_pixels.Width(), _pixels.Height()};
    _pixels = Bitmap();
    _painted = false;
  }
}

}  // namespace hg
