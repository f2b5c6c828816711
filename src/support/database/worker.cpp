/*
 * Hands one job at a time to a single thread and calls the yield procedure while the caller waits.
 * hasJob_ is the handshake: Start sets it, Serve clears it once the job has returned or thrown,
 * and both signal through the same condition variable. While it is set the worker may write
 * failure_, so Wait reads that only after seeing it cleared.
 */
#include "support/database/worker.h"

#include <chrono>
#include <utility>

#include "base/scope.h"

namespace parlotte {
namespace {

constexpr std::chrono::milliseconds kYieldInterval(2);

std::function<void()>& YieldProcedure() {
  static std::function<void()> procedure;
  return procedure;
}

}  // namespace

void DbSetYieldProcedure(std::function<void()> procedure) {
  YieldProcedure() = std::move(procedure);
}

// thread_ is the last member, so the mutex and the flags exist before Serve runs.
DbWorker::DbWorker() : thread_(&DbWorker::Serve, this) {}

DbWorker::~DbWorker() {
  {
    const std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void DbWorker::Start(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
    hasJob_ = true;
    failure_ = nullptr;
  }
  started_ = true;
  changed_.notify_all();
}

void DbWorker::Wait(const std::function<void(bool)>& cancel) {
  const ScopedValue busy(busy_, true);
  const auto done = ScopeExit([&] {
    started_ = false;
    job_ = nullptr;
  });
  // Declared last, so it runs first when the yield procedure throws, with busy_ still true.
  ScopeExit abandon([&] { Abandon(cancel); });
  while (!FinishesSoon()) {
    if (YieldProcedure()) YieldProcedure()();
  }
  abandon.Cancel();
  if (failure_) std::rethrow_exception(failure_);
}

// The job may not have reached the call that can be interrupted, so it is told again and again.
void DbWorker::Abandon(const std::function<void(bool)>& cancel) noexcept {
  do cancel(true);
  while (!FinishesSoon());
  cancel(false);
  started_ = false;
  job_ = nullptr;
}

void DbWorker::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return hasJob_ || quitting_; });
    if (quitting_) return;
    // Held during the job, the lock would keep FinishesSoon from returning after its interval.
    lock.unlock();
    try {
      job_();
    } catch (...) {
      failure_ = std::current_exception();
    }
    lock.lock();
    hasJob_ = false;
    changed_.notify_all();
  }
}

bool DbWorker::HasFinished() {
  const std::lock_guard lock(mutex_);
  return !hasJob_;
}

bool DbWorker::FinishesSoon() {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kYieldInterval, [&] { return !hasJob_; });
}

}  // namespace parlotte
