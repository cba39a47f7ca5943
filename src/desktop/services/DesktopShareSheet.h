#pragma once
#include <string>

#include "platform/services/share/HeadlessShareSheet.h"

namespace engine {

/// The desktop has no share sheet: the text goes to the clipboard (while SDL's video is up) and
/// to the log, for the player to paste; the answer, on the next frame, is Undetermined.
class DesktopShareSheet : public HeadlessShareSheet {
 public:
  using HeadlessShareSheet::HeadlessShareSheet;
  void Share(const std::string& subject, const std::string& text, ShareDone done) override;
};

}  // namespace engine
