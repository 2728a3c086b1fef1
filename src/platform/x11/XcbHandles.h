// Owning handles for what xcb hands out: each frees itself.
#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace platform::x11 {

struct XcbConnectionDeleter {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnectionPtr = std::unique_ptr<xcb_connection_t, XcbConnectionDeleter>;

// Replies and events are malloc'ed by xcb and freed by the caller.
struct XcbFree {
    void operator()(void* memory) const { std::free(memory); }
};
template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;
using XcbEvent = std::unique_ptr<xcb_generic_event_t, XcbFree>;

} // namespace platform::x11
