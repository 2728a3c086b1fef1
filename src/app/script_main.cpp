// merovantile-script: the game on the headless backend, driven by a script of presses, keys
// and commands, printing one line per event.
#include "app/ScriptDriver.h"
#include "app/ScriptDriverOptions.h"
#include "platform/resources/ProgramScript.h"
#include "platform/windows/MenuBar.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

mero::ScriptedProgram theGame() {
    mero::ScriptedProgram program;
    program.setUp = [] { platform::installMenuBar(); };
    program.createMainWindow = [] { return mero::createTableWindow(); };
    // The reference dynamic_cast throws std::bad_cast if the main window is not a TableWindow;
    // every callback here relies on createMainWindow having made one.
    program.dumpState = [](platform::Window& window) {
        return dynamic_cast<mero::TableWindow&>(window).dumpState();
    };
    program.setStockOrder = [](platform::Window& window, std::optional<mero::StockOrder> order) {
        dynamic_cast<mero::TableWindow&>(window).setStockOrder(order);
    };
    program.chooseDeal = [](platform::Window& window, std::uint32_t number) {
        dynamic_cast<mero::TableWindow&>(window).chooseDeal(number);
    };
    program.accelerators = platform::findAccelerators("AccelKeys").entries;
    // The driver needs this id to recognize the menu command that ends the program.
    program.exitCommand = mero::command::Exit;
    return program;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Help is shown only when it is the sole argument; mixed with others, "--help" is an unknown
    // option and "-h" is taken as the script path.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << mero::ScriptUsage;
        return mero::ScriptSucceeded;
    }
    const mero::ParsedScriptOptions parsed = mero::parseScriptOptions(arguments);
    if (!parsed.options) {
        std::cerr << "merovantile-script: " << parsed.error << '\n' << mero::ScriptUsage;
        return mero::ScriptError;
    }
    const mero::ScriptOptions& options = *parsed.options;
    std::ifstream file;
    // "-" reads the script from standard input, so no file is opened for it.
    if (options.scriptPath != "-") {
        file.open(options.scriptPath);
        if (!file) {
            std::cerr << "merovantile-script: cannot read " << options.scriptPath << '\n';
            return mero::ScriptError;
        }
    }
    std::istream& script = options.scriptPath == "-" ? std::cin : file;
    // The driver takes the options and program by value and keeps references to the script stream
    // and std::cout, both of which outlive it here.
    mero::ScriptDriver driver(options, theGame(), script, std::cout);
    // As the driver's header states, an error or a script that ends with the program still running
    // ends the process inside run, so this return is reached only after `exit`.
    return driver.run();
}
