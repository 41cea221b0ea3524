/*
 * Runs numbered tasks on a fixed set of threads and the calling one. forEach publishes a job under
 * the mutex, bumps the generation and joins in through runTasks; workers notice the new
 * generation, take indices from the same counter, then wait for the next change.
 */
#include "gpu/raster/worker_pool.h"

#include "gpu/raster/spin_wait.h"

namespace gpu {

WorkerPool::WorkerPool(int threads) {
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { workerLoop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::forEach(size_t count, const std::function<void(size_t)>& task) {
  if (count == 0) return;
  if (workers_.empty() || count == 1) {
    for (size_t i = 0; i < count; ++i) task(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  runTasks();
  std::unique_lock<std::mutex> lock(mutex_);
  // The indices can run out while workers are still inside their last tasks, which use the
  // caller's function object, so finished tasks are counted here.
  done_.wait(lock, [this] { return finished_ == count_; });
  task_ = nullptr;
}

// Takes task indices until none is left.
void WorkerPool::runTasks() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (task_ != nullptr && next_ < count_) {
    size_t index = next_++;
    const std::function<void(size_t)>& task = *task_;
    lock.unlock();
    task(index);
    lock.lock();
    if (++finished_ == count_) done_.notify_all();
  }
}

void WorkerPool::workerLoop() {
  unsigned seen = 0;
  for (;;) {
    spinUntil([&] { return stopping_.load() || generation_.load() != seen; });
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The spin reads without the lock, so the condition is tested again under it; a job
      // published in between is not missed.
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    runTasks();
  }
}

}  // namespace gpu

