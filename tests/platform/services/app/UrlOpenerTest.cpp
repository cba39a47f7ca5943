/*
 * Checks which addresses OpenUrl accepts and how it refuses the others. A RecordingUrlOpener
 * stands in for the desktop and keeps the addresses that got through, while a log capture shows
 * the reason given for a refusal. A refused address must return false, never reach the opener and
 * leave one warning.
 */
#include "platform/services/app/UrlOpener.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/Log.h"
#include "platform/services/app/RecordingUrlOpener.h"

namespace engine {
namespace {

using namespace std::literals;

TEST(UrlOpenerTest, OpensOnlyWebAndMailAddresses) {
  struct Case {
    std::string_view url;  // a view, so an embedded NUL stays part of it
    const char* refusal;  // null: opened
  };
  const Case cases[] = {
      {"https://example.com/privacy"sv, nullptr},
      {"http://example.com"sv, nullptr},
      {"HTTPS://EXAMPLE.COM/Store?id=1#top"sv, nullptr},
      {"mailto:support@example.com?subject=Prankhouse"sv, nullptr},
      {"https://example.com/a?q=$(rm)&x=`id`;b|c"sv, nullptr},  // harmless: no shell ever reads it
      {""sv, "the address is empty"},
      {"file:///etc/passwd"sv, "only http, https and mailto"},
      {"javascript:alert(1)"sv, "only http, https and mailto"},
      {"JavaScript:alert(1)"sv, "only http, https and mailto"},
      {"data:text/html,<script>"sv, "only http, https and mailto"},
      {"ftp://example.com"sv, "only http, https and mailto"},
      {"about:blank"sv, "only http, https and mailto"},
      {"example.com"sv, "only http, https and mailto"},
      {"/usr/bin/xterm"sv, "only http, https and mailto"},
      {"https:/example.com"sv, "only http, https and mailto"},
      {"https://"sv, "the address has no host"},
      {"http:///etc/passwd"sv, "the address has no host"},
      {"mailto:"sv, "the address has no recipient"},
      {"-e"sv, "starts with a dash"},
      {"--help"sv, "starts with a dash"},
      {"-https://example.com"sv, "starts with a dash"},
      {" https://example.com"sv, "spaces"},
      {"https://example.com/a b"sv, "spaces"},
      {"https://example.com/\nrm -rf"sv, "control characters"},
      {"https://example.com/\r"sv, "control characters"},
      {"https://example.com/\t"sv, "control characters"},
      {"https://example.com/\x7f"sv, "control characters"},
      {"https://exa\0mple.com"sv, "control characters"},
  };
  for (const Case& c : cases) {
    const std::string url(c.url);
    SCOPED_TRACE(url);
    RecordingUrlOpener opener;
    Log::Capture log;
    EXPECT_EQ(opener.OpenUrl(url), c.refusal == nullptr);
    if (c.refusal) {
      EXPECT_TRUE(opener.Opened().empty());
      EXPECT_EQ(log.Count("[warning] [app] refused to open"), 1u);
      EXPECT_TRUE(log.Contains(c.refusal)) << (log.Lines().empty() ? "" : log.Lines().front());
      // A refused address can itself contain a newline, which must not split its warning into two
      // lines.
      for (const auto& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
    } else {
      EXPECT_EQ(opener.Opened(), std::vector<std::string>{url});
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST(UrlOpenerTest, AFailedLaunchIsReported) {
  RecordingUrlOpener opener;
  opener.SetLaunchResult(false);
  EXPECT_FALSE(opener.OpenUrl("https://example.com"));
  // The address was accepted and handed on, unlike a refusal, which leaves this list empty.
  EXPECT_EQ(opener.Opened().size(), 1u);
}

}  // namespace
}  // namespace engine
