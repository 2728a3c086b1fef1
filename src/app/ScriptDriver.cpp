// Running a script against the program on the headless backend.
#include "app/ScriptDriver.h"

#include "platform/drawing/FramedPicture.h"
#include "platform/drawing/PngWriter.h"
#include "platform/resources/Resources.h"
#include "records/ProgramPaths.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace mero {
namespace {

using Kind = ScriptCommandKind;
namespace fs = std::filesystem;

// An empty profile: without --profile a run never reads the user's own settings.
constexpr const char* EmptyProfile = "/dev/null";

// mkdtemp creates the directory and writes unique characters over the trailing XXXXXX in place,
// which is why the pattern is changed through data() and returned afterwards.
std::string makeTemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "merovantile-script-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary program directory");
    }
    return pattern;
}

// A fresh program directory holds the help file, as an installed program's directory does.
void writeHelpFile(const std::string& directory) {
    // Resources are named without their extension.
    const std::string_view name = HelpFileName.substr(0, HelpFileName.find('.'));
    // Without a help resource, the directory is left without the file.
    if (!platform::hasResource(platform::ResourceKind::Help, name)) {
        return;
    }
    const auto help = platform::findResource(platform::ResourceKind::Help, name);
    // Binary mode, so the resource's bytes are written unchanged.
    std::ofstream file(fs::path(directory) / std::string(HelpFileName), std::ios::binary);
    file.write(reinterpret_cast<const char*>(help.data()),
               static_cast<std::streamsize>(help.size()));
}

} // namespace

// The script and output streams are kept by reference and must outlive the driver.
ScriptDriver::ScriptDriver(ScriptOptions options, ScriptedProgram program, std::istream& script,
                           std::ostream& out)
    : options_(std::move(options)), program_(std::move(program)), script_(script), out_(out) {}

// Covers the return paths of run; finish removes the directory itself, because _Exit runs no
// destructors.
ScriptDriver::~ScriptDriver() {
    if (temporaryDirectory_) {
        std::error_code ignored;
        fs::remove_all(*temporaryDirectory_, ignored);
    }
}

int ScriptDriver::run() {
    try {
        // A given directory is made if it is missing and is never removed. Only a temporary one
        // gets the help file and is removed at the end.
        if (options_.programDirectory) {
            programDirectory_ = *options_.programDirectory;
            fs::create_directories(programDirectory_);
        } else {
            temporaryDirectory_ = makeTemporaryDirectory();
            programDirectory_ = *temporaryDirectory_;
            writeHelpFile(programDirectory_);
        }
    } catch (const std::exception& failure) {
        // Failing before any harness exists, the run reports and returns normally.
        print(std::string("error: ") + failure.what());
        return ScriptError;
    }

    // The program is not started here. The first command that needs the main window starts it, so
    // commands such as stock can come before it starts.
    makeHarness();
    while (const std::optional<Line> line = nextCommand()) {
        // Once the program has closed its main window, any further command is a script error, and
        // finish ends the run.
        if (programStarted_ && harness_->mainWindowClosed()) {
            scriptError(line->number, "the program has ended");
        }
        execute(*line);
    }
    // The program ended itself, so the harness is torn down in order.
    if (programStarted_ && harness_->mainWindowClosed()) {
        harness_.reset();
        return ScriptSucceeded;
    }
    // The script ends with the program still running: it ends as if forced, unsaved.
    finish(ScriptSucceeded);
}

// Every line read is counted, so errors name the script's own line numbers. Lines that are neither
// a command nor an error are passed over, and a parse error ends the run.
std::optional<ScriptDriver::Line> ScriptDriver::nextCommand() {
    std::string text;
    while (std::getline(script_, text)) {
        ++lineNumber_;
        ParsedScriptLine parsed = parseScriptLine(text);
        if (parsed.status == ParsedScriptLine::Status::Error) {
            scriptError(lineNumber_, parsed.error);
        }
        if (parsed.status == ParsedScriptLine::Status::Command) {
            return Line{lineNumber_, std::move(parsed.command)};
        }
    }
    return std::nullopt;
}

void ScriptDriver::makeHarness() {
    platform::headless::HarnessOptions options;
    options.screen = options_.screen;
    options.startTime = options_.startTime;
    options.programDirectory = programDirectory_;
    // Without --profile the empty profile is used.
    options.profilePath = options_.profilePath.value_or(EmptyProfile);
    harness_ = std::make_unique<platform::headless::Harness>(options);
    // Every event the backend reports goes straight to the output.
    harness_->backend().setEventListener([this](const std::string& event) { print(event); });
    // When a modal window wants an answer and none is queued, this reads further commands while
    // inside that window's loop.
    harness_->backend().setMissingAnswerHandler(
        [this](platform::Window& modal, const std::string& name) { readInsideModal(modal, name); });
}

void ScriptDriver::startProgram() {
    // Set before the harness starts, so any command run while the start is under way does not
    // start the program a second time.
    programStarted_ = true;
    if (program_.setUp) {
        program_.setUp();
    }
    const bool started = harness_->start(
        [this] {
            // The stock order, then the first deal, are applied to the window before it is handed
            // to the harness.
            std::unique_ptr<platform::Window> window = program_.createMainWindow();
            if (stockBeforeStart_) {
                program_.setStockOrder(*window, stockBeforeStart_);
            }
            if (options_.firstDeal) {
                program_.chooseDeal(*window, *options_.firstDeal);
            }
            return window;
        },
        program_.accelerators);
    // finish ends the process, so nothing after a failed start runs.
    if (!started) {
        print("error: the program's main window could not be made");
        finish(ScriptError);
    }
}

platform::Window& ScriptDriver::mainWindow() {
    if (!programStarted_) {
        startProgram();
    }
    return *harness_->mainWindow();
}

void ScriptDriver::execute(const Line& line) {
    const ScriptCommand& command = line.command;
    try {
        switch (command.kind) {
        // These commands only queue or store something and never start the program. A Type text is
        // held for the next Answer.
        case Kind::Answer:
            queueAnswer(command);
            return;
        case Kind::Type:
            typedText_ = command.text;
            return;
        case Kind::Stock:
            setStock(command.stock);
            return;
        case Kind::StockRandom:
            setStock(std::nullopt);
            return;
        default:
            break;
        }
        // All other commands start the program first if it has not started.
        mainWindow();
        auto& harness = *harness_;
        switch (command.kind) {
        case Kind::Click:
            harness.click(command.point);
            break;
        case Kind::Press:
            harness.press(command.point);
            break;
        case Kind::Release:
            harness.release(command.point);
            break;
        case Kind::Move:
            harness.move(command.point);
            break;
        case Kind::RightPress:
            harness.rightPress(command.point);
            break;
        case Kind::RightRelease:
            harness.rightRelease(command.point);
            break;
        case Kind::Wheel:
            harness.wheel(command.point, static_cast<int>(command.number));
            break;
        case Kind::Key:
            harness.key(command.text);
            break;
        case Kind::Command:
            harness.command(static_cast<int>(command.number));
            break;
        case Kind::SysCommand:
            harness.sysCommand(static_cast<int>(command.number));
            break;
        case Kind::Wait:
            harness.wait(command.number);
            break;
        case Kind::Minimize:
            harness.minimize();
            break;
        case Kind::Restore:
            harness.restore();
            break;
        case Kind::MoveWindow:
            harness.moveWindowTo(command.point);
            break;
        case Kind::ResizeWindow:
            harness.resizeWindowTo({command.point.x, command.point.y});
            break;
        case Kind::Dump:
            dump();
            break;
        case Kind::Snapshot:
        case Kind::SnapshotHint:
        case Kind::SnapshotDialog:
        case Kind::SnapshotWindow:
            snapshot(line);
            break;
        case Kind::Deal:
            // The number is cut to 32 bits.
            program_.chooseDeal(*harness.mainWindow(), static_cast<std::uint32_t>(command.number));
            break;
        case Kind::Exit:
            // The exit is the program's own command, as if chosen from its menu.
            harness.command(program_.exitCommand);
            break;
        default:
            break;
        }
        // Each command is settled before the next is read. This is skipped once the main window
        // has closed.
        if (!harness.mainWindowClosed()) {
            harness.settle();
        }
    } catch (const std::exception& failure) {
        // An exception from any command becomes a script error naming that command's line.
        scriptError(line.number, failure.what());
    }
}

void ScriptDriver::queueAnswer(const ScriptCommand& command) {
    // exchange hands any typed text to this one answer and clears it, so a later Answer without
    // Type carries no text.
    harness_->answer(command.text, std::exchange(typedText_, std::nullopt), command.answerAfterMs);
}

void ScriptDriver::setStock(std::optional<StockOrder> order) {
    if (programStarted_) {
        // Once the program has started, the order is set at once; before then it is kept for
        // startProgram. An empty order means a random stock.
        program_.setStockOrder(mainWindow(), order);
    } else {
        stockBeforeStart_ = order;
    }
}

void ScriptDriver::dump() {
    for (const std::string& line : program_.dumpState(mainWindow())) {
        print(line);
    }
}

void ScriptDriver::snapshot(const Line& line) {
    const ScriptCommand& command = line.command;
    platform::Window* window = &mainWindow();
    if (command.kind == Kind::SnapshotHint) {
        window = harness_->hintWindow();
        // scriptError does not return, so a missing window never reaches the writing below.
        if (window == nullptr) {
            scriptError(line.number, "snapshot hint: the hint window is not open");
        }
    } else if (command.kind == Kind::SnapshotDialog) {
        window = harness_->modalWindow();
        if (window == nullptr) {
            scriptError(line.number, "snapshot dialog: no modal window is open");
        }
    }
    // A plain snapshot of the main window is a PNG of its client area alone; SnapshotWindow takes
    // the framed picture instead.
    if (window == &mainWindow() && command.kind != Kind::SnapshotWindow) {
        harness_->writeClientPng(*window, command.text);
        return;
    }
    // The hint window and dialogs have no desktop to frame them here, so the picture carries
    // the frame and caption our layer draws for them.
    platform::writePng(platform::framedPicture(*window, harness_->contentPicture(*window)),
                       command.text);
}

void ScriptDriver::readInsideModal(platform::Window& modal, const std::string& name) {
    // The answers already queued are counted so that one newly queued here can be told apart from
    // them.
    const std::size_t answersBefore = harness_->backend().pendingAnswers();
    while (true) {
        const std::optional<Line> line = nextCommand();
        // The script ended, or the next command cannot run inside a modal window: the run ends
        // with ScriptNoAnswer.
        if (!line || !runsInsideModal(line->command.kind)) {
            print("error: no answer for dialog " + name);
            finish(ScriptNoAnswer);
        }
        execute(*line);
        // An answer is queued, or a key has ended the window: its loop takes over again.
        if (harness_->backend().pendingAnswers() > answersBefore || !isOpenModal(modal)) {
            return;
        }
    }
}

bool ScriptDriver::isOpenModal(const platform::Window& modal) const {
    // Windows opened above it inside the commands have closed again by now.
    return harness_->modalWindow() == &modal;
}

void ScriptDriver::scriptError(int lineNumber, const std::string& message) {
    print("error: line " + std::to_string(lineNumber) + ": " + message);
    finish(ScriptError);
}

void ScriptDriver::finish(int status) {
    // Flushed first, because _Exit does not flush the output streams.
    out_.flush();
    if (temporaryDirectory_) {
        std::error_code ignored;
        fs::remove_all(*temporaryDirectory_, ignored);
    }
    // The program may be deep inside a modal loop here: end without unwinding it, as a
    // forced end of the program would, so nothing more is drawn, logged or saved.
    std::_Exit(status);
}

void ScriptDriver::print(const std::string& line) {
    // Flushed after each line, so the output is complete even when finish ends the process later.
    out_ << line << '\n';
    out_.flush();
}

} // namespace mero
