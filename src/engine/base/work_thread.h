#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace hg {

// A thread of its own that runs what it is given one after another, in order, such as the disk's part of a save while
// the next file's text is made. Its tasks touch nothing of a context. It finishes every task before it goes.
class WorkThread {
 public:
  WorkThread() = default;
  WorkThread(const WorkThread&) = delete;
  WorkThread& operator=(const WorkThread&) = delete;
  ~WorkThread();

  // What the task throws is thrown by the future's get.
  std::future<void> Run(std::function<void()> task);

 private:
  void Serve();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::packaged_task<void()>> _tasks;
  bool _stopping = false;
  // Started with the first task.
  std::thread _thread;
};

}  // namespace hg
