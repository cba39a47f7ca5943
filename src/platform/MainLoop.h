#pragma once
#include <functional>

namespace engine {

/// Runs `frame` once per displayed frame until it returns false, then `finish`, whose result is
/// the exit status. The desktop loops here and returns it; the browser cannot block, so there
/// the page's animation frames call `frame`, this returns at once and the status goes to the page.
int RunMainLoop(std::function<bool()> frame, std::function<int()> finish);

}  // namespace engine
