#include "engine/render/warm_up.h"

#include <algorithm>
#include <array>

namespace hg {

void WarmUp::Add(Lifeline owner, Piece piece) {
  // Where nothing is drawn the queue is never taken from: the pieces of owners that went do not pile up.
  std::erase_if(_pieces, [](const Entry& entry) { return !entry.owner.IsAlive(); });
  _pieces.push_back({std::move(owner), std::move(piece)});
}

void WarmUp::AddPictures(Lifeline owner, std::vector<std::shared_ptr<Texture>> pictures) {
  std::erase(pictures, nullptr);
  Add(std::move(owner), [pictures = std::move(pictures)](const std::function<void(const CanvasDraw&)>& draw) {
    // A quad of no size covers nothing, and its picture is sent all the same.
    std::array<FlatVertex, 4> corners{};
    std::ranges::fill(corners, FlatVertex{.paint = Paint::Picture});
    DrawList list;
    for (const std::shared_ptr<Texture>& picture : pictures) {
      list.AddQuad(picture, corners);
    }
    draw({&list});
  });
}

std::optional<WarmUp::Piece> WarmUp::TakeNext() {
  while (!_isPaused && !_pieces.empty()) {
    Entry entry = std::move(_pieces.front());
    _pieces.pop_front();
    if (entry.owner.IsAlive()) {
      return std::move(entry.piece);
    }
  }
  return std::nullopt;
}

std::size_t WarmUp::Count() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(_pieces, [](const Entry& entry) { return entry.owner.IsAlive(); }));
}

}  // namespace hg
