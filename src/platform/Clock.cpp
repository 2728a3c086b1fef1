// The platform clock, read from the running application's backend.
#include "platform/Clock.h"

#include "platform/Application.h"

namespace platform {

LocalDateTime localDateTime() {
    return Application::current().backend().localDateTime();
}

std::int64_t tickCountMs() {
    return Application::current().backend().nowMs();
}

} // namespace platform
