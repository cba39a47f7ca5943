/*
 * Shares a text and link once and follows the result through the clipboard, the log and the
 * callback. The clipboard and log are filled during the call, while the answer waits for the next
 * world tick.
 */
#include "desktop/services/DesktopShareSheet.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

// SDL's dummy video driver keeps a clipboard of its own, so the real clipboard path runs here.
TEST(DesktopShareSheetTest, PutsTheTextOnTheClipboardLogsItAndAnswersUndeterminedOnTheNextFrame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  World world;
  DesktopShareSheet sheet(world.mainThread());
  std::vector<ShareResult> answers;
  Log::Capture log;
  sheet.Share("Check out this amazing Game!", "https://example.com/store",
              [&](ShareResult r, const std::string&) { answers.push_back(r); });
  // SDL returns an allocated copy, which the caller must release with SDL_free.
  char* clipboard = SDL_GetClipboardText();
  EXPECT_STREQ(clipboard, "Check out this amazing Game!: https://example.com/store");
  SDL_free(clipboard);
  EXPECT_TRUE(log.Contains("[info] [share] to share: Check out this amazing Game!: https://example.com/store"));
  // Still empty before the tick: a callback run inside Share would break this rule.
  EXPECT_TRUE(answers.empty());
  world.Tick(0.02);
  EXPECT_EQ(answers, std::vector<ShareResult>{ShareResult::Undetermined});
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
