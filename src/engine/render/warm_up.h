#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/draw_list.h"

namespace hg {

// What the first frame to show something would do besides drawing it: laying it out, painting its texts and
// pictures, sending them to the graphics device, linking the programs and making the targets that its drawing needs.
// Pieces handed in here are drawn ahead, out of sight, one on each frame, so that the frame that first shows them costs
// no more than the next. They wait until the game has time to spare, and where nothing is drawn. Use<WarmUp>().
class WarmUp final : public Object {
 public:
  // Hands what it would draw to `draw`, which draws it at once; around that it may show what it draws, and hide it.
  using Piece = std::function<void(const std::function<void(const CanvasDraw&)>& draw)>;

  // Dropped if `owner` is gone before its turn.
  void Add(Lifeline owner, Piece piece);
  // Pictures that some screen shows, painted and sent to the graphics device in one piece.
  void AddPictures(Lifeline owner, std::vector<std::shared_ptr<Texture>> pictures);
  // Nothing is taken until the game resumes it, once it can be played; it pauses it again while a place loads.
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }
  bool IsPaused() const { return _isPaused; }
  // Asks for what any drawing of a world needs of the graphics device on the next frame, without the pieces: for a
  // moment with a little time to spare.
  void ReadyTheDevice() { _isDeviceWanted = true; }
  bool IsDeviceWanted() const { return _isDeviceWanted || !_isPaused; }

  // The oldest piece whose owner still stands, or nothing while paused. The renderer takes one a frame.
  std::optional<Piece> TakeNext();
  // Those whose owners still stand.
  std::size_t Count() const;

 private:
  struct Entry {
    Lifeline owner;
    Piece piece;
  };

  std::deque<Entry> _pieces;
  bool _isPaused = true;
  bool _isDeviceWanted = false;
};

}  // namespace hg
