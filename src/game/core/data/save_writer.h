#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/base/files.h"

namespace hg {

// The disk's part of the saves, on a thread of its own, so that neither the clock nor a frame waits for a flush. The
// saves handed over are written one after another in that order, each as a whole, and a save handed over while another
// is being written waits its turn on that thread; a later one may join the save still waiting, so that a slow disk
// writes the latest whole save rather than fall ever further behind. Their outcomes are told on the main thread, in
// the same order, by Collect or Finish. The thread lives only while there is something to write.
class SaveWriter {
 public:
  SaveWriter() = default;
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  // Waits until everything handed over is written; the outcomes not told by then go untold.
  ~SaveWriter();

  // `write` runs on the writer's thread once every save handed over before it is written. It reaches nothing of the
  // context; the steps it takes go to the context's DiskSteps as they are now. `told` runs on the main thread after it,
  // with what `write` threw, if anything.
  void Hand(std::function<void()> write, std::function<void(std::exception_ptr)> told);
  // When the save handed over last is still waiting for its turn, runs `join` at once, before that save can start, so
  // that what it adds to that save is written with it, its steps going to that save's DiskSteps, and answers true.
  // Otherwise answers false and runs nothing.
  bool JoinWaiting(const std::function<void()>& join);
  // Tells the outcomes of the saves written so far.
  void Collect();
  // Whether a save handed over is not told yet.
  bool Busy() const { return !_untold.empty(); }
  // Waits until every save handed over is written, and tells them all. A process that forks calls it first, since
  // its copy would have no writer's thread.
  void Finish();

 private:
  struct Save {
    std::function<void()> write;
    DiskSteps steps;
    std::function<void(std::exception_ptr)> told;
    std::exception_ptr failure;
    bool written = false;
  };

  void Serve();

  std::mutex _mutex;
  std::condition_variable _changed;
  // Waiting for the thread, first come first.
  std::deque<std::shared_ptr<Save>> _waiting;
  bool _serving = false;
  // Handed over and not told yet, in order; only the main thread changes it.
  std::deque<std::shared_ptr<Save>> _untold;
};

}  // namespace hg
