/*
 * Checks the analytics writer that appends each event to a file as one JSON object per line and
 * also keeps it in memory. The fixture gives it a fixed clock and a temporary folder. Tests log
 * events, read the file back line by line and parse it, then compare with SentCount() and Sent().
 * The file is read while the writer is still alive, so a line must have reached the file by the
 * time the logging call returns.
 */
#include "platform/services/analytics/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../../helpers/TempFolder.h"
#include "platform/Log.h"

namespace engine {
namespace {

using nlohmann::json;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  // Seven fractional digits, so the text and parse checks below also show that no part of the
  // second is rounded away.
  const SystemTime fixed = *ParseIsoUtc("2026-05-01T09:30:00.1234567Z");
  test::TempFolder folder;
  std::filesystem::path file = JsonLinesAnalytics::FileIn(folder / "data");
  // Declared last because it uses file and fixed, and file in turn needs folder. Members are
  // destroyed in reverse order, so the writer is gone before the folder.
  JsonLinesAnalytics analytics{file, [this] { return fixed; }};
};

TEST_F(JsonLinesAnalyticsTest, EveryEventIsOneJsonLineWithItsTimeNameAndParameters) {
  const int64_t big = 9007199254740993;  // not exact as a double
  analytics.LogEvent("Level_Start", {{"level", int64_t{3}}});
  analytics.LogEvent("Gameplay_Item_Ad", {{"item_name", "Hammer"}, {"level", big}, {"quantity", int64_t{-2}}});
  analytics.CustomEvent("Daily Reward Claimed");
  analytics.LogEvent("Spin_Wheel_Ad", {{"ad_impression", "say \"hi\"\n\ttwice \xc3\xa9"}});
  analytics.LogEvent("Broken_Text", {{"item_name", "bad \xff byte"}});

  const std::vector<std::string> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 5u);
  std::vector<json> events;
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    // With these arguments parse returns a discarded value instead of throwing, so a broken line
    // fails the check below with its text in the trace.
    json e = json::parse(line, nullptr, false);
    ASSERT_FALSE(e.is_discarded());
    ASSERT_TRUE(e.is_object());
    EXPECT_EQ(e["time"], "2026-05-01T09:30:00.1234567Z");
    EXPECT_EQ(ParseIsoUtc(e["time"].get<std::string>()), fixed);
    EXPECT_TRUE(e["params"].is_object());
    events.push_back(std::move(e));
  }
  EXPECT_EQ(events[0]["channel"], "service");
  EXPECT_EQ(events[0]["name"], "Level_Start");
  EXPECT_TRUE(events[0]["params"]["level"].is_number_integer());
  EXPECT_EQ(events[0]["params"]["level"].get<int64_t>(), 3);

  EXPECT_EQ(events[1]["params"]["item_name"], "Hammer");
  // The value is 2^53 + 1; passed through a double it would come back as 9007199254740992.
  EXPECT_EQ(events[1]["params"]["level"].get<int64_t>(), big);
  EXPECT_EQ(events[1]["params"]["quantity"].get<int64_t>(), -2);
  // Parameters keep the order they were given in.
  EXPECT_LT(lines[1].find("item_name"), lines[1].find("\"level\""));
  // A parsed json object sorts its keys, so only the raw line can show the order they were written
  // in.
  EXPECT_LT(lines[1].find("\"level\""), lines[1].find("quantity"));

  EXPECT_EQ(events[2]["channel"], "engine");
  EXPECT_EQ(events[2]["name"], "Daily Reward Claimed");
  EXPECT_TRUE(events[2]["params"].empty());
  EXPECT_EQ(events[3]["params"]["ad_impression"], "say \"hi\"\n\ttwice \xc3\xa9");
  // The lone byte 0xff is not valid UTF-8. It comes back as U+FFFD, the bytes ef bf bd, which
  // keeps the line parseable.
  EXPECT_EQ(events[4]["params"]["item_name"], "bad \xef\xbf\xbd byte");

  EXPECT_EQ(analytics.SentCount(), 5u);
  ASSERT_EQ(analytics.Sent().size(), 5u);
  EXPECT_EQ(analytics.Sent()[2].channel, "engine");
}

TEST_F(JsonLinesAnalyticsTest, AppendsToTheFileOfEarlierRuns) {
  analytics.LogEvent("Level_Start");
  // Stands for the next run: the file already holds one line, which has to stay in front of the
  // new one.
  JsonLinesAnalytics later(file, [this] { return fixed; });
  later.LogEvent("Level_Failed");
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(json::parse(lines[1])["name"], "Level_Failed");
}

TEST_F(JsonLinesAnalyticsTest, DisabledCollectionAndNamelessEventsWriteNothing) {
  analytics.SetCollectionEnabled(false);
  analytics.LogEvent("Level_Start");
  analytics.CustomEvent("Skip Level: 3");
  analytics.SetCollectionEnabled(true);
  Log::Capture log;
  analytics.LogEvent("");
  EXPECT_TRUE(log.Contains("[warning] [analytics] an event without a name was dropped"));
  analytics.LogEvent("Level_Skip");
  const auto lines = ReadLines(file);
  // Events logged while collection was off are dropped, not kept for later: switching it on again
  // brings neither back, and the nameless one adds no line either.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(json::parse(lines[0])["name"], "Level_Skip");
  EXPECT_EQ(analytics.SentCount(), 1u);
}

TEST_F(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnceAndEventsAreStillKept) {
  // A regular file takes the place of the data folder, so nothing can be created below it.
  std::ofstream(folder / "blocker") << "a file where the folder should be";
  JsonLinesAnalytics blocked(JsonLinesAnalytics::FileIn(folder / "blocker"), [this] { return fixed; });
  Log::Capture log;
  for (int i = 0; i < 3; ++i) blocked.LogEvent("Level_Start", {{"level", int64_t{i}}});
  // Three events fail to reach the file but give a single warning, while the in-memory list still
  // grows by three.
  EXPECT_EQ(log.Count("[warning] [analytics] cannot write"), 1u);
  EXPECT_EQ(blocked.SentCount(), 3u);
  EXPECT_EQ(std::get<int64_t>(blocked.Sent().back().parameters[0].value), 2);
}

TEST_F(JsonLinesAnalyticsTest, EventsFromManyThreadsStayWholeLines) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // All threads share one writer. Each value names its thread and step, and the currency repeats
    // that thread's letter 50 times, so a line mixed from two events fails to parse or to match.
    threads.emplace_back([this, t] {
      for (int i = 0; i < 100; ++i)
        analytics.LogEvent("paid_ad_impression",
                           {{"valuemicros", int64_t{t * 1000 + i}}, {"currency", std::string(50, 'A' + t)}});
    });
  }
  for (auto& th : threads) th.join();
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 400u);
  // The largest value is 3 * 1000 + 99 = 3099, so 4000 slots hold them all.
  std::vector<bool> seen(4000, false);
  for (const auto& line : lines) {
    const json e = json::parse(line, nullptr, false);
    ASSERT_FALSE(e.is_discarded()) << line;
    const int64_t v = e["params"]["valuemicros"].get<int64_t>();
    // The value gives the expected letter: 2042 / 1000 is 2, so the currency must be 50 times C.
    EXPECT_EQ(e["params"]["currency"], std::string(50, 'A' + v / 1000));
    seen[v] = true;
  }
  // 400 lines that mark 400 different slots leave no room for a lost or doubled event.
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(seen[t * 1000 + i]);
}

}  // namespace
}  // namespace engine
