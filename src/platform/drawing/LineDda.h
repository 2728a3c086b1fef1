// The points of a straight line, one per pixel along its longer axis.
#pragma once

#include "platform/drawing/Geometry.h"

#include <functional>
#include <vector>

namespace platform {

// Calls pointAt for every point from (x1, y1) included to (x2, y2) excluded, as LineDDA does;
// a line of no length calls it never.
void lineDda(int x1, int y1, int x2, int y2, const std::function<void(int x, int y)>& pointAt);

// The same points as a list.
std::vector<Point> lineDdaPoints(int x1, int y1, int x2, int y2);

} // namespace platform
