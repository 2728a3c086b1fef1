// Points, sizes and rectangles in pixels; a rectangle's right and bottom edges lie outside it.
#pragma once

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Stores the common part of a and b in out and tells whether there is one; rectangles that
// only touch have none, and out is then the empty rectangle (0, 0, 0, 0).
bool intersectRect(Rect& out, const Rect& a, const Rect& b);
void inflateRect(Rect& rect, int dx, int dy);
void offsetRect(Rect& rect, int dx, int dy);
// The smallest rectangle holding both; an empty rectangle adds nothing.
Rect unionRect(const Rect& a, const Rect& b);

} // namespace platform
