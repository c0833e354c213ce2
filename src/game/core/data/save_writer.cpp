#include "game/core/data/save_writer.h"

#include <system_error>
#include <thread>

#include "engine/base/context.h"

namespace hg {

SaveWriter::~SaveWriter() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_serving; });
}

void SaveWriter::Hand(std::function<void()> write, std::function<void(std::exception_ptr)> told) {
  auto save = std::make_shared<Save>();
  save->write = std::move(write);
  save->steps = Use<DiskSteps>();
  save->told = std::move(told);
  _untold.push_back(save);
  const std::scoped_lock lock(_mutex);
  _waiting.push_back(std::move(save));
  if (_serving) {
    return;
  }
  _serving = true;
  try {
    // Detached, so that nothing of a finished thread is left for a forked copy of the process to join.
    std::thread([this] { Serve(); }).detach();
  } catch (const std::system_error&) {
    _serving = false;
    _waiting.pop_back();
    _untold.pop_back();
    throw;
  }
}

bool SaveWriter::JoinWaiting(const std::function<void()>& join) {
  // The thread takes a save from those waiting under the lock, and only then looks at it.
  const std::scoped_lock lock(_mutex);
  if (_waiting.empty()) {
    return false;
  }
  join();
  return true;
}

void SaveWriter::Serve() {
  std::unique_lock lock(_mutex);
  while (!_waiting.empty()) {
    const std::shared_ptr<Save> save = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    try {
      const DiskStepsOfThisThread steps(save->steps);
      save->write();
    } catch (...) {
      save->failure = std::current_exception();
    }
    // Let go of here, where it ran.
    save->write = nullptr;
    lock.lock();
    save->written = true;
    _changed.notify_all();
  }
  _serving = false;
  _changed.notify_all();
}

void SaveWriter::Collect() {
  while (!_untold.empty()) {
    {
      const std::scoped_lock lock(_mutex);
      if (!_untold.front()->written) {
        return;
      }
    }
    const std::shared_ptr<Save> save = std::move(_untold.front());
    _untold.pop_front();
    save->told(save->failure);
  }
}

void SaveWriter::Finish() {
  {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_serving; });
  }
  Collect();
}

}  // namespace hg
