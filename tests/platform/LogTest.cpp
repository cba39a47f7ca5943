/*
 * Exercises the process-wide logger through its static calls: which lines reach a capture or a
 * file, what they look like and whether their parts are formatted at all. The threshold, the
 * stderr switch and the open file are global, so the fixture resets them around each test. Tests
 * of the line text put a Log::Capture on the stack, log, and read its lines; file tests open a
 * file, log, close it and only then read it back from disk.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "../helpers/TempFolder.h"

namespace engine {
namespace {

// Keeps test output quiet and puts the global logger back the way it was.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLevel_ = Log::Level();
    Log::SetStderr(false);
    dir_ = folder_ / "logs";
  }
  // Runs even when an ASSERT ended the test body early, so a file left open there is closed before
  // folder_ is destroyed together with the fixture.
  void TearDown() override {
    Log::CloseFile();
    Log::SetLevel(savedLevel_);
    Log::SetStderr(true);
  }

  // getline drops the newline, so expected lines carry none. A file that cannot be opened gives an
  // empty list, just as an empty file does.
  static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  LogLevel savedLevel_ = LogLevel::Info;
  test::TempFolder folder_;
  std::filesystem::path dir_;  // not there until a test makes it
};

// Counts how often it is streamed, to prove dropped lines are never formatted.
struct CountsFormatting {
  // Points at the test's own counter, so copies of the struct still add to the same number.
  int* count;
};
// Stands in the struct's own namespace so that argument-dependent lookup finds it from the
// logger's formatting code.
std::ostream& operator<<(std::ostream& out, const CountsFormatting& part) {
  ++*part.count;
  return out << "counted";
}

TEST_F(LogTest, PartsAreStreamedIntoOneLineWithLevelAndCategory) {
  Log::Capture capture;
  // The first argument is the category; the rest are joined without separators, so any space has
  // to be inside the parts.
  Log::Warning("content", "scenes/x.json: field ", 3, " is ", 1.5f, ", expected ", std::string("a number"));
  Log::Error("prefs", "plain text");
  // With a category alone the message is empty, but the space after the bracket stays.
  Log::Info("boot");
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[0], "[warning] [content] scenes/x.json: field 3 is 1.5, expected a number");
  EXPECT_EQ(capture.Lines()[1], "[error] [prefs] plain text");
  EXPECT_EQ(capture.Lines()[2], "[info] [boot] ");
}

TEST_F(LogTest, CaptureSeesEveryLevelWhateverTheThreshold) {
  Log::SetLevel(LogLevel::Off);
  Log::Capture capture;
  Log::Debug("ai", "debug line");
  Log::Info("ai", "info line");
  Log::Write(LogLevel::Error, "ai", "written line");
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"[debug] [ai] debug line", "[info] [ai] info line",
                                                        "[error] [ai] written line"}));
}

TEST_F(LogTest, ContainsAndCountMatchFragments) {
  Log::Capture capture;
  Log::Warning("content", "missing reference Door");
  Log::Warning("content", "missing reference Window");
  Log::Info("scene", "loaded");
  EXPECT_EQ(capture.Count("missing reference"), 2u);
  // The searched text is the whole line, prefix included, so a category in brackets works as a
  // fragment.
  EXPECT_EQ(capture.Count("[content]"), 2u);
  EXPECT_TRUE(capture.Contains("[info] [scene] loaded"));
  EXPECT_FALSE(capture.Contains("Chimney"));
  capture.Clear();
  EXPECT_EQ(capture.Count("missing reference"), 0u);
}

TEST_F(LogTest, NestedCapturesEachSeeLinesWrittenWhileTheyLive) {
  Log::Capture outer;
  Log::Info("t", "before");
  {
    Log::Capture inner;
    Log::Info("t", "during");
    // The inner capture holds nothing from before it was made, and its end must not detach the
    // outer one, which still has to see the "after" line.
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"[info] [t] during"});
  }
  Log::Info("t", "after");
  EXPECT_EQ(outer.Lines(),
            (std::vector<std::string>{"[info] [t] before", "[info] [t] during", "[info] [t] after"}));
}

TEST_F(LogTest, DroppedLinesAreNotFormatted) {
  Log::SetLevel(LogLevel::Info);
  int formatted = 0;
  // Debug is below the threshold and no capture is alive, so nobody wants the line and operator<<
  // must not run.
  Log::Debug("ai", CountsFormatting{&formatted});
  EXPECT_EQ(formatted, 0);
  Log::Info("ai", CountsFormatting{&formatted});
  EXPECT_EQ(formatted, 1);
  {
    Log::Capture capture;
    // The same call now has a reader: a live capture makes the line worth formatting despite the
    // threshold, and the count goes from 1 to 2.
    Log::Debug("ai", CountsFormatting{&formatted});
    EXPECT_EQ(formatted, 2);
    EXPECT_TRUE(capture.Contains("[debug] [ai] counted"));
  }
}

TEST_F(LogTest, FileReceivesOnlyLinesAtOrAboveTheLevel) {
  struct Case {
    LogLevel threshold;
    std::vector<std::string> expected;
  };
  // Each row drops one more level than the row before it, and Off drops even errors.
  const std::vector<Case> cases = {
      {LogLevel::Debug, {"[debug] [f] d", "[info] [f] i", "[warning] [f] w", "[error] [f] e"}},
      {LogLevel::Info, {"[info] [f] i", "[warning] [f] w", "[error] [f] e"}},
      {LogLevel::Warning, {"[warning] [f] w", "[error] [f] e"}},
      {LogLevel::Error, {"[error] [f] e"}},
      {LogLevel::Off, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(Log::LevelName(cases[i].threshold));
    // OpenFile appends, so each row needs its own file or it would also read the lines of earlier
    // rows.
    const auto file = dir_ / ("level" + std::to_string(i) + ".log");
    ASSERT_TRUE(Log::OpenFile(file));
    Log::SetLevel(cases[i].threshold);
    Log::Debug("f", "d");
    Log::Info("f", "i");
    Log::Warning("f", "w");
    Log::Error("f", "e");
    Log::CloseFile();
    EXPECT_EQ(ReadLines(file), cases[i].expected);
  }
}

TEST_F(LogTest, OpenFileAppendsAndCreatesFolders) {
  const auto file = dir_ / "nested" / "game.log";
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("run", "first");
  Log::CloseFile();
  // Written while no file is open: it must not be held back and turn up after the next OpenFile.
  Log::Info("run", "not in the file");
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("run", "second");
  Log::CloseFile();
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"[info] [run] first", "[info] [run] second"}));
}

TEST_F(LogTest, OpenFileThatCannotBeCreatedFailsWithALogLine) {
  std::filesystem::create_directories(dir_);
  // A plain file standing where a folder is needed makes the path below it impossible to create.
  const auto blocker = dir_ / "plain_file";
  std::ofstream(blocker) << "x";
  Log::Capture capture;
  EXPECT_FALSE(Log::OpenFile(blocker / "game.log"));
  EXPECT_TRUE(capture.Contains("[error] [log] cannot open log file"));
  Log::Info("run", "still works");
  EXPECT_TRUE(capture.Contains("still works"));
}

TEST_F(LogTest, ParseLevelReadsNamesInAnyCase) {
  // The whole text has to match a name: a shortened "warn" and "info " with a trailing space are
  // both refused.
  const std::vector<std::pair<std::string, std::optional<LogLevel>>> cases = {
      {"debug", LogLevel::Debug}, {"Info", LogLevel::Info},   {"WARNING", LogLevel::Warning},
      {"error", LogLevel::Error}, {"off", LogLevel::Off},     {"", std::nullopt},
      {"warn", std::nullopt},     {"info ", std::nullopt},    {"verbose", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Log::ParseLevel(text), expected) << '"' << text << '"';
  }
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
  constexpr int kThreads = 8;
  constexpr int kLines = 500;
  Log::Capture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Info("worker", "thread ", t, " line ", i);
    });
  }
  for (auto& thread : threads) thread.join();
  ASSERT_EQ(capture.Lines().size(), static_cast<size_t>(kThreads * kLines));
  for (int t = 0; t < kThreads; ++t) {
    // The fragment spans the prefix and the first parts of the message, so a line torn by another
    // thread would be missing from the 500 expected here.
    EXPECT_EQ(capture.Count("[info] [worker] thread " + std::to_string(t) + " line "), static_cast<size_t>(kLines));
  }
  // Indexes run from 0 to 499, so this fragment fits just the last line of each thread, 8 in all.
  EXPECT_EQ(capture.Count("line 499"), static_cast<size_t>(kThreads));
}

}  // namespace
}  // namespace engine
