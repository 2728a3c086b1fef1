// Event lines go to the backend of the running application.
#include "platform/EventLog.h"

#include "platform/Application.h"

namespace platform {

void logEvent(const std::string& line) {
    if (Application* app = Application::currentOrNull()) {
        app->backend().logEvent(line);
    }
}

bool eventLogKept() {
    Application* app = Application::currentOrNull();
    // Without a running application the answer is false and no backend is asked.
    return app != nullptr && app->backend().keepsEventLog();
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        // A carriage return is escaped as well, so a text with CR LF line ends still stays on one
        // line.
        case '\r':
            out += "\\r";
            break;
        // Any other byte, including UTF-8 sequences and other control characters, is copied as it
        // stands.
        default:
            out += c;
        }
    }
    out += '"';
    return out;
}

} // namespace platform
