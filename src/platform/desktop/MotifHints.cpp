/*
 * Builds the five values of the Motif window manager hints property from a window's caption,
 * resize, menu and box flags. The last two values, input mode and status, are always 0.
 */
#include "platform/desktop/MotifHints.h"

namespace platform::desktop {

namespace {

// Flag bits telling the window manager which of the functions and decorations fields to read.
constexpr std::uint32_t HintFunctions = 1;
constexpr std::uint32_t HintDecorations = 2;
constexpr std::uint32_t FunctionResize = 2;
constexpr std::uint32_t FunctionMove = 4;
constexpr std::uint32_t FunctionMinimize = 8;
constexpr std::uint32_t FunctionMaximize = 16;
constexpr std::uint32_t FunctionClose = 32;
constexpr std::uint32_t DecorationBorder = 2;
constexpr std::uint32_t DecorationResizeHandles = 4;
constexpr std::uint32_t DecorationTitle = 8;
constexpr std::uint32_t DecorationMenu = 16;
constexpr std::uint32_t DecorationMinimize = 32;
constexpr std::uint32_t DecorationMaximize = 64;

} // namespace

MotifHints motifHintsFor(const NativeWindowInfo& info) {
    // Only the decorations field is flagged, so the manager reads no decorations and keeps its own
    // choice of functions.
    if (!info.caption) {
        // No frame at all: the window draws everything it shows.
        return {HintDecorations, 0, 0, 0, 0};
    }
    // Every captioned window can be moved and closed and has a border and a title; the flags below
    // add to these.
    std::uint32_t functions = FunctionMove | FunctionClose;
    std::uint32_t decorations = DecorationBorder | DecorationTitle;
    if (info.resizable) {
        functions |= FunctionResize;
        decorations |= DecorationResizeHandles;
    }
    if (info.systemMenu) {
        decorations |= DecorationMenu;
    }
    if (info.minimizeBox) {
        functions |= FunctionMinimize;
        decorations |= DecorationMinimize;
    }
    if (info.maximizeBox) {
        functions |= FunctionMaximize;
        decorations |= DecorationMaximize;
    }
    // A captioned dialog with only a system menu gets functions 4 | 32 = 36 and decorations 2 | 8
    // | 16 = 26.
    return {HintFunctions | HintDecorations, functions, decorations, 0, 0};
}

} // namespace platform::desktop
