// Window classes: the attributes windows of one kind share (cursor, icon, menu, background
// brush, redraw style), and the registry through which a dialog template can create a control
// of a class the program registers.
#pragma once

#include "platform/drawing/DrawingTools.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Window;

using ClassStyleBits = std::uint32_t;
inline constexpr ClassStyleBits CS_VREDRAW = 0x0001;
inline constexpr ClassStyleBits CS_HREDRAW = 0x0002;

// A position or size left for the platform to choose.
inline constexpr int CW_USEDEFAULT = -32768;

enum class ClassCursor { Arrow, Cross, Hand };

struct WindowClass {
    std::string name;
    ClassStyleBits style = CS_HREDRAW | CS_VREDRAW;
    ClassCursor cursor = ClassCursor::Arrow;
    std::string iconName; // "" for none
    std::string menuName; // "" for none
    // The brush the background is erased with; none leaves the background as it is.
    std::optional<Brush> background;
    // Makes a window object of this class for a dialog template's control (given its parent);
    // empty for classes whose windows the program makes itself.
    std::function<std::unique_ptr<Window>(Window& parent)> factory;
};

// Registering a class again under the same name (names match regardless of case) replaces it
// and returns false; windows already made keep working.
bool registerClass(WindowClass windowClass);
bool unregisterClass(std::string_view name);
// Nullptr for a name not registered.
const WindowClass* findClass(std::string_view name);

// The class of windows made without a class name: arrow, white background, redrawn on size.
inline constexpr std::string_view DefaultClassName = "";

// The class's background brush, and replacing it (returns the one replaced). An unknown class
// name fails loudly.
std::optional<Brush> classBackground(std::string_view className);
std::optional<Brush> setClassBackground(std::string_view className, std::optional<Brush> brush);

} // namespace platform
