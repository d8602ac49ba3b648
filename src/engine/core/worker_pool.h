// A few threads that stand ready to share out one job: Run(n, task) calls task(0) .. task(n-1),
// spread over the pool and the calling thread, and returns when every call has returned. The
// frame's drawing uses it to draw bands of rows at once.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  // `threads` beside the caller's (0: none; every task then runs on the caller).
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threads() const { return static_cast<int>(threads_.size()); }
  void Run(int tasks, const std::function<void(int)>& task);

  // Threads to add beside the caller on this machine, at most `cap`.
  static int ThreadsForMachine(int cap);

 private:
  void Work();
  // Takes and runs tasks of the current job until none is left.
  void Drain(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void(int)>* task_ = nullptr;
  int next_ = 0, tasks_ = 0, running_ = 0;
  unsigned long long job_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
