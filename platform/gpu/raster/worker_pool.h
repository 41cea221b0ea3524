// A fixed set of threads that run numbered tasks for the renderer. The
// caller's thread works too; between jobs the workers watch for the next
// for a moment (spin_wait.h), then sleep.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gpu {

class WorkerPool {
 public:
  // threads: 1 or more, the caller's thread included.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threads() const { return static_cast<int>(workers_.size()) + 1; }

  // Runs task(i) for every i in [0, count), in any order and on any thread;
  // returns when all have finished.
  void forEach(size_t count, const std::function<void(size_t)>& task);

 private:
  void workerLoop();
  void runTasks();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(size_t)>* task_ = nullptr;
  size_t count_ = 0;
  size_t next_ = 0;         // next task index to take
  size_t finished_ = 0;     // tasks finished in this job
  std::atomic<unsigned> generation_{0};  // bumped per job, wakes the workers
  std::atomic<bool> stopping_{false};
};

}  // namespace gpu
