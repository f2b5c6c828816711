// Runs a driver's slow calls on another thread, so that the program stays alive while it waits.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace parlotte {

// What is called, on the program's own thread, again and again while a database keeps it waiting.
// It may throw, which cancels the call that it was waiting for.
void DbSetYieldProcedure(std::function<void()> procedure);

class DbWorker {
 public:
  DbWorker();
  ~DbWorker();

  // True while a job runs, which only the yield procedure can see.
  bool busy() const { return busy_; }

  // Returns when the job has, and passes on what it throws. `cancel` is told to interrupt the job,
  // and told again when that is over.
  void Run(const std::function<void()>& job, const std::function<void(bool)>& cancel);

 private:
  void Serve();
  bool FinishesSoon();

  std::mutex mutex_;
  std::condition_variable changed_;
  const std::function<void()>* job_ = nullptr;
  std::exception_ptr failure_;
  bool quitting_ = false;
  bool busy_ = false;
  std::thread thread_;
};

}  // namespace parlotte
