/*
 * Copies the share to the clipboard as "subject: text", then passes it on to the headless sheet
 * whether or not the copy worked, so `done` is handed over either way.
 */
#include "desktop/services/DesktopShareSheet.h"

#include <SDL.h>

#include <utility>

#include "platform/Log.h"

namespace engine {

void DesktopShareSheet::Share(const std::string& subject, const std::string& text, ShareDone done) {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText((subject + ": " + text).c_str()) != 0)
    Log::Warning("share", "cannot put the text on the clipboard: ", SDL_GetError());
  HeadlessShareSheet::Share(subject, text, std::move(done));
}

}  // namespace engine
