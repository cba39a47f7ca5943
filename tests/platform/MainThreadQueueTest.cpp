/*
 * Checks a queue that takes actions from any thread and runs them on the thread that calls Drain.
 * Post only stores an action, Pending counts the stored ones, and Drain runs those waiting when it
 * began and returns how many ran.
 */
#include "platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadQueueTest, DrainRunsActionsInPostingOrder) {
  MainThreadQueue queue;
  std::vector<int> ran;
  for (int i = 0; i < 5; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  // An empty action is ignored, so 5 are pending rather than 6.
  queue.Post(nullptr);
  EXPECT_EQ(queue.Pending(), 5u);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.Drain(), 5u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, ActionsPostedWhileDrainingWaitForTheNextDrain) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] {
    ran.push_back(1);
    queue.Post([&] { ran.push_back(3); });
    // A Drain called from inside an action runs nothing; otherwise action 2 would run in the
    // middle of action 1.
    EXPECT_EQ(queue.Drain(), 0u);
  });
  queue.Post([&] { ran.push_back(2); });
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.Pending(), 1u);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueueTest, PostsFromManyThreadsRunExactlyOnceAndKeepEachThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 1000;
  MainThreadQueue queue;
  std::vector<int> hits(kThreads * kPerThread, 0);
  std::vector<int> lastSeen(kThreads, -1);
  bool inOrder = true;
  std::atomic<int> finished{0};

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        queue.Post([&, t, i] {
          // Actions run only on the draining thread, so these plain vectors need no lock. Each
          // action has its own slot: thread 3, action 7 uses 3007.
          ++hits[static_cast<size_t>(t * kPerThread + i)];
          inOrder &= lastSeen[static_cast<size_t>(t)] == i - 1;
          lastSeen[static_cast<size_t>(t)] = i;
        });
      }
      finished.fetch_add(1);
    });
  }
  // Drain while the threads are still posting, as the frame loop does.
  size_t total = 0;
  while (finished.load() < kThreads) total += queue.Drain();
  for (auto& thread : threads) thread.join();
  // Picks up actions posted after the loop's last Drain but before the final thread reported
  // itself finished.
  total += queue.Drain();

  EXPECT_EQ(total, static_cast<size_t>(kThreads * kPerThread));
  EXPECT_TRUE(inOrder);
  for (size_t i = 0; i < hits.size(); ++i) ASSERT_EQ(hits[i], 1) << "action " << i;
}

}  // namespace
}  // namespace engine
