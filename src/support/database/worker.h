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

  // True while the program waits for a job, which only the yield procedure can see.
  bool busy() const { return busy_; }
  // True from the start of a job until it has been waited for.
  bool started() const { return started_; }
  // Whether the job that was started has ended, so that waiting for it takes no time.
  bool HasFinished();

  // Starts a job and returns at once. It must be waited for before the next one starts.
  void Start(std::function<void()> job);
  // Returns when the job has, and passes on what it throws. `cancel` is told to interrupt the job,
  // and told again when that is over.
  void Wait(const std::function<void(bool)>& cancel);
  // Interrupts the job and returns when it has, without the yield procedure, dropping what the
  // job throws.
  void Abandon(const std::function<void(bool)>& cancel) noexcept;

  void Run(const std::function<void()>& job, const std::function<void(bool)>& cancel) {
    Start(job);
    Wait(cancel);
  }

 private:
  void Serve();
  bool FinishesSoon();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  bool hasJob_ = false;  // Under the mutex, like what follows.
  std::exception_ptr failure_;
  bool quitting_ = false;
  bool busy_ = false;
  bool started_ = false;
  std::thread thread_;
};

}  // namespace parlotte
