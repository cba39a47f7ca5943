#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A notification's title or body as plain text for a service that reads markup: the characters
/// markup is made of become entities, so no text of the game turns into a link, an image or a
/// style; control characters other than a line break or a tab are dropped.
std::string NotificationPlainText(std::string_view text);

}  // namespace engine
