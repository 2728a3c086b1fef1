// One top-level window on the page: where it lies, its state, and the frame and caption the
// page draws for it (there is no desktop to draw them).
#pragma once

#include "platform/Backend.h"
#include "platform/drawing/Bitmap.h"

namespace platform::web {

class PageWindow {
public:
    explicit PageWindow(const NativeWindowInfo& info);

    const NativeWindowInfo& info() const { return info_; }
    ShowState state() const { return state_; }
    bool isShown() const { return state_ == ShowState::Normal || state_ == ShowState::Maximized; }

    void place(const Rect& outer, const Rect& content);
    void setState(ShowState state) { state_ = state; }
    void setTitle(const std::string& title);

    // The title bar in screen coordinates (empty without one).
    Rect captionBar() const;
    // The frame and caption, outer-sized; the content area of it is left unpainted.
    const Bitmap& chrome() const { return chrome_; }

private:
    void drawChrome();

    NativeWindowInfo info_;
    ShowState state_ = ShowState::Hidden;
    Bitmap chrome_;
};

} // namespace platform::web
