#pragma once
// Independent tasks shared out over the processor's cores: the few presses
// that solve hundreds of small systems (a frontier's points, the supports a
// search tries) take their wall time from the longest share instead of the
// sum. Threads are created once and kept; creating one costs up to a
// millisecond and a half here, the whole budget of a press.
//
// Tasks must be independent of each other and of the order they run in
// (each writes only what its own index owns), and must not throw: the same
// tasks then give the same results on any number of cores. Only one job
// runs on the workers at a time; a job made while another is open, or
// from within a task, runs its tasks on its own thread as they are asked
// for.

#include <cstdint>
#include <functional>
#include <memory>

// Runs task(0) ... task(count - 1), each once, on the calling thread and the
// workers, and returns when every one is done.
void forEachInParallel(std::int64_t count, const std::function<void(std::int64_t)>& task);

// Tasks handed out to the workers in order while the thread that made the
// job goes on with other work and waits for each result as it needs it.
// A job is used on the thread that made it.
class ParallelJob {
 public:
  ParallelJob(std::int64_t count, std::function<void(std::int64_t)> task);
  // Tasks no thread has taken yet are left undone (a caller that gives up
  // halfway needs none of them); those under way are waited for.
  ~ParallelJob();
  ParallelJob(const ParallelJob&) = delete;
  ParallelJob& operator=(const ParallelJob&) = delete;

  // Task i done: run here where no worker has taken it yet, waited for
  // where one has.
  void await(std::int64_t i);
  // Every task run and done (here, those no worker took), and the workers
  // free for another job.
  void finish();

  struct State;  // the tasks and where each stands, shared with the workers

 private:
  std::unique_ptr<State> state_;
};

// Creates the workers now, where a program would rather pay for them at
// start than on its first job.
void startParallelWorkers();
