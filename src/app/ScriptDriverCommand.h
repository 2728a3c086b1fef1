// One line of a merovantile-script script, parsed: the command and its arguments.
#pragma once

#include "platform/drawing/Geometry.h"
#include "window/Deal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mero {

enum class ScriptCommandKind {
    Click,
    Press,
    Release,
    Move,
    RightPress,
    RightRelease,
    Wheel,
    Key,
    Command,
    SysCommand,
    Wait,
    Answer,
    Type,
    Stock,
    StockRandom,
    Deal,
    Minimize,
    Restore,
    MoveWindow,
    ResizeWindow,
    Dump,
    Snapshot,
    SnapshotHint,
    SnapshotDialog,
    SnapshotWindow,
    Exit,
};

struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Dump;
    platform::Point point;   // mouse commands, movewindow, resizewindow (width, height)
    std::int64_t number = 0; // command and syscommand id, wait milliseconds, wheel notches, deal
    std::string text;        // key name, answer target, typed text, snapshot file
    std::int64_t answerAfterMs = 0; // answer ... after MS
    StockOrder stock{};             // card codes, bottom to top
};

struct ParsedScriptLine {
    enum class Status { Empty, Command, Error };
    Status status = Status::Empty; // Empty: a blank line or a # comment
    ScriptCommand command;
    std::string error; // what is wrong with the line
};

// Parses one line (without its line break; a trailing carriage return is ignored).
ParsedScriptLine parseScriptLine(std::string_view line);

// Whether the command may run while a modal window waits for its answer: it answers the
// window (a key goes to the window with the keyboard), lets time pass, or only looks.
bool runsInsideModal(ScriptCommandKind kind);

} // namespace mero
