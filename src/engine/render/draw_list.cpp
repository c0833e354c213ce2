/*
 * Gathers triangles into shared vertex and index arrays and cuts them into batches, each a range
 * of indices with its textures and clip rectangle. New triangles join the last batch if they can,
 * since joining an earlier one would change the painting order. Batches that stay plain are marked
 * so as they grow.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

namespace hg {

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _clip.reset();
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, std::span<const FlatVertex, 4> corners) {
  static constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
  AddTriangles(texture, corners, kQuadIndices);
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const FlatVertex> vertices,
                            std::span<const std::uint32_t> indices) {
  // The first vertex decides for the whole call, so coverage vertices must not be mixed with
  // others.
  const bool isCoverage = !vertices.empty() && vertices.front().paint == Paint::Coverage;
  const auto isPlain = [&vertices](Paint paint) {
    return std::ranges::all_of(
        vertices, [paint](const FlatVertex& vertex) { return vertex.paint == paint && vertex.box.halfSize.x <= 0; });
  };
  const Plainness plainness{.isPicture = isPlain(Paint::Picture), .isFill = isPlain(Paint::Solid)};
  // The batch must be found before the indices are added, because a new one starts at the present
  // end of the index array.
  Join(BatchFor(texture, isCoverage, plainness), plainness, static_cast<std::uint32_t>(indices.size()));
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (const std::uint32_t index : indices) {
    _indices.push_back(base + index);
  }
}

void DrawList::BlurBackdrop() {
  // A batch without indices, which also keeps what follows from joining what came before it.
  _batches.emplace_back().blursBackdrop = true;
}

// The other list must not be this one, as its vertices are read while this one grows. Indices
// shift by the vertices already here: after 4 of them, index 2 becomes 6.
void DrawList::Append(const DrawList& other) {
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
  for (const Batch& batch : other._batches) {
    if (batch.blursBackdrop) {
      BlurBackdrop();
      continue;
    }
    const bool isCoverage = batch.coverage != nullptr;
    const Plainness plainness{.isPicture = batch.isPlainPicture, .isFill = batch.isPlainFill};
    Join(BatchFor(isCoverage ? batch.coverage : batch.texture, isCoverage, plainness), plainness, batch.indexCount);
    const auto first = other._indices.begin() + batch.firstIndex;
    for (auto index = first; index != first + batch.indexCount; ++index) {
      _indices.push_back(base + *index);
    }
  }
}

void DrawList::Join(Batch& batch, Plainness plainness, std::uint32_t indexCount) {
  batch.indexCount += indexCount;
  batch.isPlainPicture = batch.isPlainPicture && plainness.isPicture;
  batch.isPlainFill = batch.isPlainFill && plainness.isFill;
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, bool isCoverage, Plainness plainness) {
  const auto slotOf = [isCoverage](Batch& batch) -> std::shared_ptr<Texture>& {
    return isCoverage ? batch.coverage : batch.texture;
  };
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    std::shared_ptr<Texture>& slot = slotOf(last);
    const bool isAlone = !(isCoverage ? last.texture : last.coverage);
    // Normally an empty slot takes any texture, and vertices without one fit any batch, so a solid
    // quad, a picture and letters can share a batch. For appending, the slot must match exactly
    // and the other one be empty.
    const bool sharesTexture = _isForAppending ? slot == texture && isAlone : !texture || !slot || slot == texture;
    // What a list draws first is most often a backdrop as large as the screen, a picture or a plain colour: it keeps
    // a batch of its own while it is plain, and the plainest program.
    const bool keepsPlain = _batches.size() == 1 &&
                            ((last.isPlainPicture && !plainness.isPicture) || (last.isPlainFill && !plainness.isFill));
    // A solid quad that opens the list and a picture after it therefore stay apart, though their
    // textures would allow joining.
    if (!last.blursBackdrop && sharesTexture && last.clip == _clip && !keepsPlain) {
      if (texture) {
        slot = texture;
      }
      return last;
    }
  }
  Batch& batch = _batches.emplace_back();
  slotOf(batch) = texture;
  batch.clip = _clip;
  batch.firstIndex = static_cast<std::uint32_t>(_indices.size());
  return batch;
}

}  // namespace hg
