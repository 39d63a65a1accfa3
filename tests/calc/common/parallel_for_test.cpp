// Tasks shared out over the workers: each runs once, a result asked for is
// there when the caller reads it, and jobs made inside tasks or on two
// threads at once neither deadlock nor lose a task.

#include "calc/common/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

std::vector<int> runCounts(const std::vector<std::atomic<int>>& runs) {
  std::vector<int> counts;
  for (const std::atomic<int>& r : runs) counts.push_back(r.load());
  return counts;
}

TEST(ForEachInParallel, RunsEveryTaskOnce) {
  for (const std::int64_t count : {0, 1, 2, 51, 1000}) {
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
    forEachInParallel(count, [&runs](std::int64_t i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
    EXPECT_EQ(runCounts(runs), std::vector<int>(static_cast<std::size_t>(count), 1)) << count << " tasks";
  }
}

TEST(ParallelJob, EachResultIsThereWhenAwaitedAndTheJobFreesTheWorkers) {
  constexpr std::int64_t kCount = 64;
  std::vector<std::int64_t> squares(kCount, -1);
  ParallelJob job(kCount, [&squares](std::int64_t i) {
    // Tasks that take a while, so that workers hold some while the caller
    // awaits them.
    std::this_thread::sleep_for(std::chrono::microseconds(20 * (i % 5)));
    squares[static_cast<std::size_t>(i)] = i * i;
  });
  for (std::int64_t i = kCount - 1; i >= 0; --i) {
    job.await(i);
    EXPECT_EQ(squares[static_cast<std::size_t>(i)], i * i);
  }
  job.finish();
  // Another job runs on the workers now that this one is finished.
  std::vector<std::atomic<int>> runs(100);
  forEachInParallel(100, [&runs](std::int64_t i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
  EXPECT_EQ(runCounts(runs), std::vector<int>(100, 1));
}

TEST(ParallelJob, JobsInsideTasksAndWhileAnotherIsOpenRunOnTheirCaller) {
  // Nested: each outer task runs an inner job of its own.
  std::vector<std::atomic<int>> inner(8 * 16);
  forEachInParallel(8, [&inner](std::int64_t i) {
    forEachInParallel(16, [&inner, i](std::int64_t j) { inner[static_cast<std::size_t>(i * 16 + j)].fetch_add(1); });
  });
  EXPECT_EQ(runCounts(inner), std::vector<int>(8 * 16, 1));

  // One job open here while another is made here and on a second thread.
  std::vector<std::atomic<int>> first(32), second(32), third(32);
  ParallelJob open(32, [&first](std::int64_t i) { first[static_cast<std::size_t>(i)].fetch_add(1); });
  std::thread other(
      [&third] { forEachInParallel(32, [&third](std::int64_t i) { third[static_cast<std::size_t>(i)].fetch_add(1); }); });
  forEachInParallel(32, [&second](std::int64_t i) { second[static_cast<std::size_t>(i)].fetch_add(1); });
  open.finish();
  other.join();
  EXPECT_EQ(runCounts(first), std::vector<int>(32, 1));
  EXPECT_EQ(runCounts(second), std::vector<int>(32, 1));
  EXPECT_EQ(runCounts(third), std::vector<int>(32, 1));
}

TEST(ParallelJob, AJobLeftHalfwayRunsNoTaskTwiceAndEndsWithItsTasksUnderWay) {
  std::vector<std::atomic<int>> runs(200);
  {
    ParallelJob job(200, [&runs](std::int64_t i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
    job.await(3);
  }
  EXPECT_EQ(runs[3].load(), 1);
  for (const std::atomic<int>& r : runs) EXPECT_LE(r.load(), 1);
}

}  // namespace
