// The small-screen test on the platform's metrics.
#include "about/SmallScreen.h"

#include "platform/windows/SystemMetrics.h"

namespace mero {

bool isSmallScreen() {
    return platform::getSystemMetrics(platform::SystemMetric::CyFullScreen) <= SmallScreenMaxHeight;
}

} // namespace mero
