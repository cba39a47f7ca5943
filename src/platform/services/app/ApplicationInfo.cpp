#include "platform/services/app/ApplicationInfo.h"

namespace engine {

// The build defines these from its project settings, so a release bumps the version in one place.
const ApplicationInfo& ThisApplication() {
  static const ApplicationInfo info{PRANKHOUSE_PRODUCT_NAME, PRANKHOUSE_IDENTIFIER, PRANKHOUSE_VERSION};
  return info;
}

}  // namespace engine
