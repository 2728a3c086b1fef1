// The line generator of the fly-back: one point per pixel along the longer axis.
#include "platform/drawing/LineDda.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

void lineDda(int x1, int y1, int x2, int y2, const std::function<void(int x, int y)>& pointAt) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // Exact integer stepping: the minor coordinate is rounded to the nearest pixel, halves
    // away from the start, so the line is symmetric and never drifts.
    for (int i = 0; i < steps; ++i) {
        const long long numeratorX = static_cast<long long>(dx) * i;
        const long long numeratorY = static_cast<long long>(dy) * i;
        auto roundedShare = [steps](long long numerator) {
            const long long twice = 2 * numerator + (numerator >= 0 ? steps : -steps);
            return static_cast<int>(twice / (2LL * steps));
        };
        pointAt(x1 + roundedShare(numeratorX), y1 + roundedShare(numeratorY));
    }
}

std::vector<Point> lineDdaPoints(int x1, int y1, int x2, int y2) {
    std::vector<Point> points;
    lineDda(x1, y1, x2, y2, [&points](int x, int y) { points.push_back({x, y}); });
    return points;
}

} // namespace platform
