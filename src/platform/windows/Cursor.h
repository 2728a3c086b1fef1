// Mouse cursors: the system's arrow and cross, or a program cursor from a CUR resource.
#pragma once

#include "platform/resources/IconDecoder.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Cursor {
public:
    static Cursor arrow();
    static Cursor cross();
    // The hourglass: the program is thinking.
    static Cursor wait();
    // A program cursor by resource name ("HAND"); a missing resource fails loudly.
    static Cursor load(std::string_view resourceName);

    // Lower-case name for the event log: "arrow", "cross", "wait", "hand".
    const std::string& name() const { return name_; }
    // The picture of a program cursor; nullptr for the system's own shapes.
    const IconImage* image() const { return image_.get(); }
    bool isSystemArrow() const { return name_ == "arrow" && !image_; }
    bool isSystemCross() const { return name_ == "cross" && !image_; }
    bool isSystemWait() const { return name_ == "wait" && !image_; }

    friend bool operator==(const Cursor& a, const Cursor& b) { return a.name_ == b.name_; }

private:
    Cursor(std::string name, std::shared_ptr<const IconImage> image)
        : name_(std::move(name)), image_(std::move(image)) {}

    std::string name_;
    std::shared_ptr<const IconImage> image_;
};

} // namespace platform
