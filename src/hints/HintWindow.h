// The hint window: a small popup over the table that lists each foundation's counting
// sequence with the rank it needs next marked, and draws one row in red on request.
#pragma once

#include "platform/windows/Window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace mero {

inline constexpr const char* HintWindowTitle = "Hint Window";

// Where the hint window's place is kept (in its parent's client coordinates) for the next
// run: the owner's two numbers, written at every move, and the owner's flag that says they
// were written (for it to store them).
struct HintWindowPlace {
    std::uint16_t& x;
    std::uint16_t& y;
    bool& written;
};

class HintWindow : public platform::Window {
public:
    // A visible popup owned by parent, with its outer corner at a screen position; every
    // move stores its place in `place`.
    HintWindow(platform::Window& parent, HintWindowPlace place, platform::Point screenTopLeft,
               int width, int height);

    // Numbered 1 … 4 (entry 0 unused): the cell of the rank foundation i needs next,
    // NoHintMarker when it is full.
    std::array<std::uint8_t, 5> markers{0, 2, 2, 2, 2};
    std::uint8_t highlightRow = 0; // the row drawn red, 0 for none

    virtual void savePosition();
    // Repaints only when the marker changes.
    virtual void setMarker(int row, int position);
    // Repaints whether or not the row changed.
    virtual void setHighlight(int row);

    void onPaint(platform::DeviceContext& dc, const platform::Rect& update) override;
    void onMove(platform::Point clientOriginOnScreen) override;
    void onDestroy() override;

    // Called once the platform window is gone, whoever closed it; the owner forgets the
    // window then (it cannot dispose of it from inside its own destruction).
    void setOnDestroyed(std::function<void()> handler) { onDestroyed_ = std::move(handler); }

    // `hint markers M1 M2 M3 M4 highlight R` for the script driver's dump.
    std::string dumpLine() const;

private:
    void paintRow(platform::DeviceContext& dc, int row, platform::Rect& area);

    HintWindowPlace place_;
    std::function<void()> onDestroyed_;
};

} // namespace mero
