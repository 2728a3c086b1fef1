// Loading the embedded resource script once.
#include "platform/resources/ProgramScript.h"

#include "platform/resources/Resources.h"

#include <stdexcept>
#include <string>

namespace platform {

const ResourceScript& programScript() {
    // A function-local static is built on the first call, once even across threads; if the lambda
    // throws, nothing is stored and the next call parses again.
    static const ResourceScript script = [] {
        std::span<const std::uint8_t> bytes = findResource(ResourceKind::Script, "merovantile");
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        try {
            return parseResourceScript(text);
        } catch (const ResourceScriptError& error) {
            // The parse error is passed on as std::runtime_error with the script's file name put
            // in front.
            throw std::runtime_error(std::string("merovantile.rc ") + error.what());
        }
    }();
    return script;
}

namespace {

[[noreturn]] void missing(std::string_view kind, std::string_view name) {
    throw std::runtime_error("the resource script has no " + std::string(kind) + " \"" +
                             std::string(name) + "\"");
}

} // namespace

const MenuTemplate& findMenuTemplate(std::string_view name) {
    const MenuTemplate* found = programScript().menu(name);
    if (!found) {
        // missing() never returns, so *found below is only reached with an entry.
        missing("menu", name);
    }
    return *found;
}

const AcceleratorTable& findAccelerators(std::string_view name) {
    const AcceleratorTable* found = programScript().accelerators(name);
    if (!found) {
        missing("accelerator table", name);
    }
    return *found;
}

const DialogTemplate& findDialogTemplate(std::string_view name) {
    const DialogTemplate* found = programScript().dialog(name);
    if (!found) {
        missing("dialog", name);
    }
    return *found;
}

// Numbered statements are stored under their decimal text, so 100 is looked up as "100".
const DialogTemplate& findDialogTemplate(int number) {
    return findDialogTemplate(std::to_string(number));
}

} // namespace platform
