/*
 * Starts a fake opener script in place of the real program and reads back the arguments it
 * received. It also covers two refusals: an address that is not a web link and a program that does
 * not exist.
 */
#include "desktop/services/XdgUrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../../helpers/TempFolder.h"
#include "platform/Log.h"

namespace engine {
namespace {

TEST(XdgUrlOpenerTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  test::TempFolder folder;
  const auto out = folder / "args";
  const auto script = folder / "fake-xdg-open";
  {
    std::ofstream s(script);
    // Writes the argument count and the first argument to a side file, then renames it, so the
    // polling loop below never sees a half-written result.
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".part' && mv '" << out.string()
      << ".part' '" << out.string() << "'\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);

  // A shell would expand or split this at $(...), the backticks, ; and |. Arriving unchanged with
  // a count of 1 shows that none was involved.
  const std::string url = "https://example.com/a?q=$(touch${IFS}pwned)&x=`id`;echo|cat>f";
  XdgUrlOpener opener(script.string());
  ASSERT_TRUE(opener.OpenUrl(url));
  // Wait for the child to write its arguments (not a timing check: it only bounds the wait).
  for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));

  Log::Capture log;
  EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
  XdgUrlOpener missing((folder / "no-such-program").string());
  EXPECT_FALSE(missing.OpenUrl("https://example.com"));
  EXPECT_TRUE(log.Contains("[warning] [app] cannot start"));
}

}  // namespace
}  // namespace engine
