// Dialog units to pixels: a horizontal unit is a quarter of the dialog font's average character
// width, a vertical unit an eighth of its height, each converted with MulDiv rounding.
#pragma once

#include "platform/drawing/Geometry.h"

namespace platform {

struct DialogBaseUnits {
    int x = 0; // average character width in pixels
    int y = 0; // character height in pixels
};

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

DialogBaseUnits systemDialogBaseUnits();

// Position and size are converted separately, as the classic dialog manager does, so a
// control's right edge is x' + cx' rather than a conversion of x + cx.
Rect dialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits units);

} // namespace platform
