// A top-level window's picture with the frame and caption our layer draws itself where no
// desktop does (headless snapshots of dialogs and message boxes): the Windows 3.0 frame, a
// navy caption with the title in white, and the window's content inside.
#pragma once

#include "platform/drawing/Bitmap.h"

namespace platform {

class Window;

// content: the window's whole content (menu strip and client area), as the harness gives it.
Bitmap framedPicture(const Window& window, const Bitmap& content);

} // namespace platform
