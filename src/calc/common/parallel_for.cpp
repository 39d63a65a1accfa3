#include "calc/common/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// At most this many threads in all, the caller included: a frontier has 51
// points, and beyond some eight shares the hand-out costs more than it saves.
constexpr unsigned kMostThreads = 8;

// How long a thread that waits for the others looks for them without
// sleeping: a sleeping thread takes some 50 us to wake here, and a search
// hands out work every few hundred microseconds while it runs.
constexpr std::chrono::microseconds kSpin{1000};

enum TaskState : std::uint8_t { kFree, kTaken, kDone };

thread_local bool insideTask = false;

// Whether `ready` turns true within kSpin, looked at without sleeping. The
// thread offers its core to any other that is ready to run between looks:
// on a busy machine a spinning thread would otherwise hold a core that the
// worker it waits for, or another program, needs (presses took four times
// as long at the slowest tenth with every core busy).
template <class Ready>
bool spinUntil(const Ready& ready) {
  const auto until = std::chrono::steady_clock::now() + kSpin;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (ready()) return true;
    }
    std::this_thread::yield();
    if (std::chrono::steady_clock::now() >= until) return false;
  }
}

}  // namespace

// One job's tasks and where each stands.
struct ParallelJob::State {
  std::function<void(std::int64_t)> task;
  std::int64_t count = 0;
  std::atomic<std::int64_t> next{0};  // the first index not yet handed out
  std::vector<std::atomic<std::uint8_t>> tasks;
  bool onWorkers = false;  // open on the workers until finished

  // Task i run here, if no other thread has taken it.
  void runIfFree(std::int64_t i) {
    std::atomic<std::uint8_t>& s = tasks[static_cast<std::size_t>(i)];
    std::uint8_t expected = kFree;
    if (!s.compare_exchange_strong(expected, kTaken)) return;
    const bool inside = insideTask;
    insideTask = true;
    task(i);
    insideTask = inside;
    s.store(kDone);
  }

  // Takes tasks in order until none is left.
  void takeAll() {
    for (;;) {
      const std::int64_t i = next.fetch_add(1);
      if (i >= count) return;
      runIfFree(i);
    }
  }
};

namespace {

// The workers find a job and leave it without a lock, each side storing
// its own flag before it reads the other's (open_ and active_; the
// generation and sleeping_): of two such threads, at least one sees the
// other's store. A worker that sees the job open after counting itself in
// active_ is waited for; one that counted itself after the job closed sees
// it closed and leaves it alone. The lock is only for sleeping.
class Workers {
 public:
  Workers() {
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const unsigned workers = std::min(cores, kMostThreads) - 1;
    threads_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { serve(); });
  }

  ~Workers() {
    stop_.store(true);
    { const std::lock_guard<std::mutex> lock(mutex_); }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Opens the job on the workers; false where they have none to give it
  // (no workers, another job open, or a job made from within a task).
  bool open(ParallelJob::State* job) {
    if (threads_.empty() || insideTask) return false;
    bool free = false;
    if (!busy_.compare_exchange_strong(free, true)) return false;
    job_.store(job);
    generation_.fetch_add(1);
    open_.store(true);
    // Workers that look for work without sleeping find it by themselves.
    if (sleeping_.load() > 0) {
      { const std::lock_guard<std::mutex> lock(mutex_); }
      wake_.notify_all();
    }
    return true;
  }

  // Closes the job: no worker joins it any more, and every one in it has
  // left (each ends the task it took first).
  void close() {
    open_.store(false);
    while (!spinUntil([this] { return active_.load() == 0; })) std::this_thread::yield();
    job_.store(nullptr);
    busy_.store(false);
  }

 private:
  void serve() {
    std::uint64_t seen = 0;
    const auto ready = [this, &seen] { return stop_.load() || (open_.load() && generation_.load() != seen); };
    for (;;) {
      if (!spinUntil(ready)) {
        std::unique_lock<std::mutex> lock(mutex_);
        sleeping_.fetch_add(1);
        wake_.wait(lock, ready);
        sleeping_.fetch_sub(1);
      }
      if (stop_.load()) return;
      const std::uint64_t generation = generation_.load();
      active_.fetch_add(1);
      if (open_.load() && generation_.load() == generation) {
        seen = generation;
        insideTask = true;
        job_.load()->takeAll();
        insideTask = false;
      }
      active_.fetch_sub(1);
    }
  }

  std::vector<std::thread> threads_;
  std::atomic<bool> busy_{false};  // while a job is open
  std::atomic<ParallelJob::State*> job_{nullptr};
  std::atomic<std::uint64_t> generation_{0};  // one more for each job opened
  std::atomic<bool> open_{false};
  std::atomic<unsigned> active_{0};    // workers in the job, or about to look at it
  std::atomic<unsigned> sleeping_{0};  // workers waiting on wake_
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
};

Workers& workers() {
  static Workers w;
  return w;
}

}  // namespace

ParallelJob::ParallelJob(std::int64_t count, std::function<void(std::int64_t)> task)
    : state_(std::make_unique<State>()) {
  state_->task = std::move(task);
  state_->count = std::max<std::int64_t>(count, 0);
  state_->tasks = std::vector<std::atomic<std::uint8_t>>(static_cast<std::size_t>(state_->count));
  for (std::atomic<std::uint8_t>& s : state_->tasks) s.store(kFree);
  state_->onWorkers = state_->count > 1 && workers().open(state_.get());
}

ParallelJob::~ParallelJob() {
  state_->next.store(state_->count);
  if (state_->onWorkers) workers().close();
}

void ParallelJob::await(std::int64_t i) {
  if (i < 0 || i >= state_->count) return;
  state_->runIfFree(i);
  const std::atomic<std::uint8_t>& s = state_->tasks[static_cast<std::size_t>(i)];
  while (s.load() != kDone) {
    if (!spinUntil([&s] { return s.load() == kDone; })) std::this_thread::yield();
  }
}

void ParallelJob::finish() {
  state_->takeAll();
  if (!state_->onWorkers) return;
  workers().close();
  state_->onWorkers = false;
}

void forEachInParallel(std::int64_t count, const std::function<void(std::int64_t)>& task) {
  ParallelJob job(count, task);
  job.finish();
}

void startParallelWorkers() { workers(); }
