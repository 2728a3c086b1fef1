// The registry of window classes, with the default class always present.
#include "platform/windows/WindowClass.h"

#include "platform/TextCase.h"
#include "platform/windows/Window.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// The registry is built on first use and seeded with the default class, which has the empty name
// and a white background.
std::vector<WindowClass>& registry() {
    static std::vector<WindowClass> classes = [] {
        WindowClass defaultClass;
        defaultClass.name = std::string(DefaultClassName);
        defaultClass.background = solidBrush(colors::White);
        return std::vector<WindowClass>{std::move(defaultClass)};
    }();
    return classes;
}

// Names match regardless of case; a returned pointer into the vector stays valid only until a new
// name is added or a class is removed.
WindowClass* find(std::string_view name) {
    auto& classes = registry();
    auto it = std::find_if(classes.begin(), classes.end(),
                           [&](const WindowClass& c) { return equalIgnoringCase(c.name, name); });
    return it == classes.end() ? nullptr : &*it;
}

WindowClass& findOrFail(std::string_view name) {
    WindowClass* found = find(name);
    if (!found) {
        throw std::logic_error("window class not registered: \"" + std::string(name) + "\"");
    }
    return *found;
}

} // namespace

// An existing name is replaced in place and returns false, so windows that look up their class by
// name see the new attributes.
bool registerClass(WindowClass windowClass) {
    if (WindowClass* existing = find(windowClass.name)) {
        *existing = std::move(windowClass);
        return false;
    }
    registry().push_back(std::move(windowClass));
    return true;
}

bool unregisterClass(std::string_view name) {
    // The default class can never be removed, so windowClass()'s fallback always finds it.
    if (name == DefaultClassName) {
        return false;
    }
    auto& classes = registry();
    auto it = std::find_if(classes.begin(), classes.end(),
                           [&](const WindowClass& c) { return equalIgnoringCase(c.name, name); });
    if (it == classes.end()) {
        return false;
    }
    classes.erase(it);
    return true;
}

const WindowClass* findClass(std::string_view name) {
    return find(name);
}

// Both accessors throw for unknown names; an empty optional means the background is left as it is.
std::optional<Brush> classBackground(std::string_view className) {
    return findOrFail(className).background;
}

std::optional<Brush> setClassBackground(std::string_view className, std::optional<Brush> brush) {
    WindowClass& windowClass = findOrFail(className);
    std::optional<Brush> previous = windowClass.background;
    windowClass.background = brush;
    return previous;
}

} // namespace platform
