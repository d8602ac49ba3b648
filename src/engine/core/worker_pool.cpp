/*
 * Shares out one job at a time: Run publishes the task under the mutex, wakes the threads and
 * works along with them in Drain, which takes each index under the lock and calls the task outside
 * it.
 */
#include "engine/core/worker_pool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int WorkerPool::ThreadsForMachine(int cap) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, cap);
}

void WorkerPool::Run(int tasks, const std::function<void(int)>& task) {
  if (tasks <= 0) return;
  if (threads_.empty() || tasks == 1) {
    for (int i = 0; i < tasks; ++i) task(i);
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  task_ = &task;
  next_ = 0;
  tasks_ = tasks;
  ++job_;
  wake_.notify_all();
  Drain(lock);
  // The indices can run out while a worker is still inside its last call, and `task_` points at
  // the caller's function, so Run waits for `running_` to reach 0 too.
  finished_.wait(lock, [this] { return next_ >= tasks_ && running_ == 0; });
  task_ = nullptr;
}

void WorkerPool::Drain(std::unique_lock<std::mutex>& lock) {
  while (task_ && next_ < tasks_) {
    const int index = next_++;
    const std::function<void(int)>& task = *task_;
    ++running_;
    lock.unlock();
    task(index);
    lock.lock();
    --running_;
  }
  if (running_ == 0) finished_.notify_all();
}

void WorkerPool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  unsigned long long seen = 0;
  for (;;) {
    // `seen` keeps a worker from entering a job twice.
    wake_.wait(lock, [&] { return stopping_ || (job_ != seen && task_ && next_ < tasks_); });
    if (stopping_) return;
    seen = job_;
    Drain(lock);
  }
}

}  // namespace engine
