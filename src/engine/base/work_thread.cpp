/*
 * Runs queued tasks in order on a thread that the first Run starts; Run, Serve and the destructor
 * share the queue and the stop flag under one mutex.
 */
#include "engine/base/work_thread.h"

namespace hg {

WorkThread::~WorkThread() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  if (_thread.joinable()) {
    _thread.join();
  }
}

std::future<void> WorkThread::Run(std::function<void()> task) {
  std::packaged_task<void()> packaged(std::move(task));
  std::future<void> done = packaged.get_future();
  {
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(packaged));
    if (!_thread.joinable()) {
      _thread = std::thread([this] { Serve(); });
    }
  }
  _wake.notify_one();
  return done;
}

void WorkThread::Serve() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
    // Reached with an empty queue only when stopping, so tasks still queued are run first.
    if (_tasks.empty()) {
      return;
    }
    std::packaged_task<void()> task = std::move(_tasks.front());
    _tasks.pop_front();
    // Unlocked while the task runs, so that Run can queue more without waiting for it.
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace hg
