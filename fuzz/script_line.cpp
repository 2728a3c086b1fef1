// The script driver's lines: any line parses into a command or an error, never a crash.
#include "FuzzCheck.h"
#include "app/ScriptDriverCommand.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mero::ParsedScriptLine parsed = mero::parseScriptLine(text);
    if (parsed.status == mero::ParsedScriptLine::Status::Command) {
        mero::runsInsideModal(parsed.command.kind);
    }
    MERO_FUZZ_CHECK((parsed.status == mero::ParsedScriptLine::Status::Error) ==
                    !parsed.error.empty());
    return 0;
}
