// merovantile-script's engine: runs the program on the headless backend, one script command
// at a time, and prints every event line as it happens.
#pragma once

#include "app/ScriptDriverCommand.h"
#include "app/ScriptDriverOptions.h"
#include "platform/headless/Harness.h"
#include "platform/windows/Window.h"
#include "window/Deal.h"

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mero {

// Exit statuses of merovantile-script.
inline constexpr int ScriptSucceeded = 0;
inline constexpr int ScriptError = 2;    // a bad command line or script line
inline constexpr int ScriptNoAnswer = 3; // a modal window opened with no answer queued

// What the driver needs of the program it runs.
struct ScriptedProgram {
    std::function<void()> setUp; // before the main window is made (menus, classes ...)
    std::function<std::unique_ptr<platform::Window>()> createMainWindow;
    std::function<std::vector<std::string>(platform::Window&)> dumpState;
    std::function<void(platform::Window&, std::optional<StockOrder>)> setStockOrder;
    std::function<void(platform::Window&, std::uint32_t)> chooseDeal; // as Select Deal does
    std::vector<platform::Accelerator> accelerators;
    int exitCommand = 0; // the menu command that ends the program
};

class ScriptDriver {
public:
    ScriptDriver(ScriptOptions options, ScriptedProgram program, std::istream& script,
                 std::ostream& out);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs the script to its end and returns the exit status once `exit` has closed the
    // program. An error (perhaps deep inside a modal loop) or a script that ends with the
    // program still running ends the process at once, as a forced end of the program would:
    // nothing more is logged or saved.
    int run();

private:
    struct Line {
        int number = 0;
        ScriptCommand command;
    };

    std::optional<Line> nextCommand();
    void execute(const Line& line);
    void makeHarness();
    void startProgram();
    platform::Window& mainWindow();
    void queueAnswer(const ScriptCommand& command);
    void setStock(std::optional<StockOrder> order);
    void dump();
    void snapshot(const Line& line);
    // A modal window waits for the user and no answer is queued: read on in the script.
    void readInsideModal(platform::Window& modal, const std::string& name);
    bool isOpenModal(const platform::Window& modal) const;

    [[noreturn]] void scriptError(int lineNumber, const std::string& message);
    [[noreturn]] void finish(int status);
    void print(const std::string& line);

    ScriptOptions options_;
    ScriptedProgram program_;
    std::istream& script_;
    std::ostream& out_;
    int lineNumber_ = 0;
    std::string programDirectory_;
    std::optional<std::string> temporaryDirectory_; // made by the driver, removed at the end
    std::optional<std::string> typedText_;          // for the next answer
    std::optional<StockOrder> stockBeforeStart_;
    std::unique_ptr<platform::headless::Harness> harness_;
    // The program starts at the first command that needs it, so that a `stock` line before
    // it already lays the first deal.
    bool programStarted_ = false;
};

} // namespace mero
