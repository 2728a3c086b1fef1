// merovantile: the game on the desktop. The records file is read when the table window is
// made and written when it goes, whichever way the program ends: Exit, the close box, the
// end of the session, the display going away or a termination signal all close the main
// window.
#include "app/CommandLine.h"
#include "platform/Application.h"
#include "platform/resources/ProgramScript.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/windows/MenuBar.h"
#include "window/TableWindow.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const mero::CommandLine commandLine = mero::parseCommandLine(arguments);
    switch (commandLine.action) {
    case mero::CommandLineAction::ShowHelp:
        std::fputs(mero::usageText().c_str(), stdout);
        return 0;
    case mero::CommandLineAction::ShowVersion:
        std::fputs(mero::versionText().c_str(), stdout);
        return 0;
    case mero::CommandLineAction::Refuse:
        std::fprintf(stderr, "merovantile: %s\n%s", commandLine.error.c_str(),
                     mero::usageText().c_str());
        return mero::ExitBadCommandLine;
    case mero::CommandLineAction::Play:
        break;
    }

    std::unique_ptr<platform::sdl::SdlBackend> backend;
    try {
        backend = std::make_unique<platform::sdl::SdlBackend>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "merovantile: %s\n", error.what());
        return mero::ExitNoDisplay;
    }
    platform::Application application("Merovantile", *backend);
    platform::installMenuBar();
    mero::TableWindowOptions windowOptions;
    windowOptions.firstDeal = commandLine.deal;
    if (!application.initMainWindow(mero::createTableWindow(windowOptions))) {
        std::fputs("merovantile: the main window could not be made\n", stderr);
        return 1;
    }
    application.setAccelerators(platform::findAccelerators("AccelKeys").entries);
    const int status = application.run();
    if (backend->lostDisplay()) {
        // The records are saved; taking SDL down would talk to the server that has gone.
        std::fputs("merovantile: the connection to the display was lost\n", stderr);
        std::fflush(stderr);
        std::_Exit(mero::ExitNoDisplay);
    }
    return status;
}
