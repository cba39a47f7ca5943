// Kills a process that saves in a loop at random moments and checks the store it leaves.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "../../helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"

// POSIX leaves it to the program to declare this variable; posix_spawn needs it to hand the
// environment on to the child.
extern char** environ;

namespace engine {
namespace {

// As tests/helpers/prefs_crash_child.cc writes them.
std::string Payload(char name, int round) {
  // Name and round run through the whole text: 'a' and 12 give "a:12:12,12," and so on up to at
  // least 300 characters. A value mixed from two rounds therefore cannot match.
  std::string text = std::string(1, name) + ":" + std::to_string(round) + ":";
  while (text.size() < 300) text += std::to_string(round) + ",";
  return text;
}

// The rounds a child reported as saved, read from its stdout.
class Progress {
 public:
  // Takes over the descriptor and closes it in the destructor.
  explicit Progress(int fd) : fd_(fd) {}
  ~Progress() { ::close(fd_); }

  /// Reads until the child reported a round; false if it did not within the timeout or exited.
  bool WaitForFirst(int timeoutMs) {
    // Zero stands for "nothing reported yet", so the child has to count its rounds from 1. The
    // timeout applies to each wait for data, not to their sum.
    while (last_ == 0) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0 || !ReadSome()) return false;
    }
    return true;
  }

  /// Reads what is left once the child is gone.
  void ReadToEnd() {
    while (ReadSome()) {
    }
  }

  int Last() const { return last_; }

 private:
  // Returns false at the end of the stream or on an error. Only finished lines count: after
  // "7\n8\n9" last_ is 8, and "9" waits in pending_ for its newline.
  bool ReadSome() {
    char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
      last_ = std::stoi(pending_.substr(0, end));
    }
    return true;
  }

  int fd_;
  int last_ = 0;
  std::string pending_;
};

TEST(SqlitePreferenceStoreCrashTest, KillingASavingProcessLeavesOneWholeSave) {
#ifndef PRANKHOUSE_TEST_HELPER
  GTEST_SKIP() << "built without the prefs_crash_child helper";
#else
  test::TempFolder folder;
  // All rounds share this file, so each child starts on what the previous kill left behind.
  const std::string file = SqlitePreferenceStore::FileIn(folder.Path()).string();
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 15000);
  Log::Capture log;

  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int out[2];
    // Both ends close on exec, and the child keeps only the copy made as its stdout. Once the
    // parent has closed its own write end too, the child's death ends the stream.
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(PRANKHOUSE_TEST_HELPER), const_cast<char*>(file.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, PRANKHOUSE_TEST_HELPER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    Progress progress(out[0]);
    // Checked only now that progress owns the read end, so a failed start does not leak it.
    ASSERT_EQ(spawned, 0) << "cannot start " << PRANKHOUSE_TEST_HELPER;

    const bool started = progress.WaitForFirst(10000);
    // The delay starts after the first reported save and lasts up to 15 ms, so the kill can land
    // at any stage of a later save.
    if (started) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child is already killed and reaped here, so a failing assertion leaves no process
    // behind.
    ASSERT_TRUE(started) << "the child reported no save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    progress.ReadToEnd();

    SqlitePreferenceStore store(file);
    const int saved = store.GetInt("n");
    // The child can die between finishing a save and reporting it, so the store may be ahead of
    // the report: 42 after a reported 41 is fine, 40 would be a lost save. All three texts must
    // then belong to the round in "n".
    ASSERT_GE(saved, progress.Last());
    ASSERT_EQ(store.GetString("a"), Payload('a', saved));
    ASSERT_EQ(store.GetString("b"), Payload('b', saved));
    ASSERT_EQ(store.GetString("c"), Payload('c', saved));
  }
  EXPECT_FALSE(log.Contains("[error]"));
#endif
}

}  // namespace
}  // namespace engine
