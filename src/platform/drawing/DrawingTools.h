// Pens and brushes: plain values selected into a device context.
#pragma once

#include "platform/drawing/Color.h"

namespace platform {

// Null draws nothing: a pen that strokes no outline, or a brush that fills no interior.
enum class PenStyle { Solid, Null };
enum class BrushStyle { Solid, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Color color = colors::Black;
    // The defaulted == compares all three members.
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = colors::White;
    friend bool operator==(const Brush&, const Brush&) = default;
};

inline Pen solidPen(Color color, int width = 1) {
    return Pen{PenStyle::Solid, width, color};
}
inline Pen nullPen() {
    // The null pen and null brush fix their other members, so any two null pens or two null
    // brushes compare equal.
    return Pen{PenStyle::Null, 0, colors::Black};
}
inline Brush solidBrush(Color color) {
    return Brush{BrushStyle::Solid, color};
}
inline Brush nullBrush() {
    return Brush{BrushStyle::Null, colors::White};
}

} // namespace platform
