#pragma once

namespace engine {

/// Makes what was written into the data directory last beyond the process. Files on a desktop
/// already do; a browser page keeps its files in memory and copies them to the page's
/// IndexedDB here (in the background, one copy at a time, a request during a copy runs after it).
void SyncStorage();

}  // namespace engine
