#include "platform/BuildInfo.h"

// The build passes the project's version to this one file only, so a new version rebuilds little.
#ifndef PRANKHOUSE_VERSION
#error "PRANKHOUSE_VERSION must be defined by the build"
#endif

namespace engine {

std::string_view BuildInfo::Version() { return PRANKHOUSE_VERSION; }

}  // namespace engine
