// A table on the headless backend with Drag Cards on, and what the drag tests look at: the
// places the dragged image was drawn at and the window's picture.
#pragma once

#include "platform/drawing/DeviceContext.h"
#include "window/TableHarness.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace mero::testing_support {

class DragHarness : public TableHarness {
protected:
    // Starts with Drag Cards off, so that `setUp` can lay cards by clicks, then turns it on.
    template <typename SetUp>
    void startDragging(const std::vector<Card>& turnOrder, SetUp setUp) {
        start(stockTurning(turnOrder), false);
        setUp();
        harness().command(command::DragCards);
        ASSERT_TRUE(window().settings().dragCards);
        harness().takeEvents();
    }
    void startDragging(const std::vector<Card>& turnOrder) {
        startDragging(turnOrder, [] {});
    }

    void press(platform::Point p) { harness().press(p); }
    void move(platform::Point p) { harness().move(p); }
    void release(platform::Point p) { harness().release(p); }

    platform::Bitmap picture() { return harness().clientPicture(window()); }

    // The table as a full repaint draws it.
    platform::Bitmap repaintedPicture() {
        window().invalidate(std::nullopt, true);
        harness().settle();
        return picture();
    }

    // The places of the `dragimage X Y` events among the lines.
    static std::vector<platform::Point> imagePlaces(const std::vector<std::string>& events) {
        std::vector<platform::Point> places;
        for (const std::string& line : events) {
            std::istringstream words(line);
            std::string word;
            platform::Point p;
            if (words >> word && word == "dragimage" && words >> p.x >> p.y) {
                places.push_back(p);
            }
        }
        return places;
    }

    // Where the first difference lies, or "" for equal pictures.
    static std::string difference(const platform::Bitmap& a, const platform::Bitmap& b) {
        if (a.size() != b.size()) {
            return "sizes differ";
        }
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    return "first difference at " + std::to_string(x) + ", " + std::to_string(y);
                }
            }
        }
        return "";
    }

    // The card-sized piece of a picture at (x, y).
    static platform::Bitmap cardPiece(const platform::Bitmap& from, int x, int y) {
        platform::Bitmap piece(CardWidth, CardHeight);
        platform::DeviceContext(piece).bitBlt(0, 0, CardWidth, CardHeight, from, x, y,
                                              platform::RasterOp::SrcCopy);
        return piece;
    }
};

} // namespace mero::testing_support
