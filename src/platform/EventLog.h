// The event log: one line per event the program shows or does (beeps, message boxes, dialogs,
// status texts ...), kept by the headless backend for tests and the script driver.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Sends the line to the running application's backend; without one it goes nowhere.
void logEvent(const std::string& line);
// Whether the running application's backend keeps the lines: a line asked for at every tick
// of the clock is worth building only where it goes somewhere.
bool eventLogKept();

// A text in double quotes for an event line; a quote or backslash inside is escaped with a
// backslash, a tab shows as \t and a line break as \n, so one event stays one line.
std::string quoted(std::string_view text);

} // namespace platform
