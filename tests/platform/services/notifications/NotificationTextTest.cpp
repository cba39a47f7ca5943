/*
 * Checks that NotificationPlainText escapes markup characters so that tags show up as text, keeps
 * newlines, tabs and UTF-8 letters, and drops the bell character.
 */
#include "platform/services/notifications/NotificationText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NotificationTextTest, MarkupInGameTextArrivesAsPlainText) {
  // An ampersand is escaped even where it already starts an entity, so text that looks escaped is
  // displayed as it was typed.
  const struct {
    const char* text;
    const char* plain;
  } cases[] = {
      {"Come back! Your prank waits", "Come back! Your prank waits"},
      {"<a href=\"file:///etc/passwd\">open</a>", "&lt;a href=&quot;file:///etc/passwd&quot;&gt;open&lt;/a&gt;"},
      {"<img src=\"file:/home/x.png\"/>", "&lt;img src=&quot;file:/home/x.png&quot;/&gt;"},
      {"Tom & Jerry's <b>house</b>", "Tom &amp; Jerry&apos;s &lt;b&gt;house&lt;/b&gt;"},
      {"&amp; stays text", "&amp;amp; stays text"},
      {"two\nlines\tand a bell\a", "two\nlines\tand a bell"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},
  };
  for (const auto& c : cases) EXPECT_EQ(NotificationPlainText(c.text), c.plain) << c.text;
}

}  // namespace
}  // namespace engine
