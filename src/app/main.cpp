// merovantile: the game on the desktop. The records file is read when the table window is
// made and written when it goes, whichever way the program ends: Exit, the close box, the
// end of the session or a termination signal all close the main window.
#include "app/DealOption.h"
#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/ProgramScript.h"
#include "platform/sdl/SdlBackend.h"
#include "window/TableWindow.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const mero::DealOption dealOption = mero::parseDealOption(arguments);
    if (!dealOption.error.empty()) {
        std::fprintf(stderr, "merovantile: %s\n", dealOption.error.c_str());
        return 2;
    }
    std::unique_ptr<platform::sdl::SdlBackend> backend;
    try {
        backend = std::make_unique<platform::sdl::SdlBackend>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "merovantile: %s\n", error.what());
        return 1;
    }
    platform::Application application("Merovantile", *backend);
    platform::installMenuBar();
    mero::TableWindowOptions windowOptions;
    windowOptions.firstDeal = dealOption.deal;
    if (!application.initMainWindow(mero::createTableWindow(windowOptions))) {
        std::fputs("merovantile: the main window could not be made\n", stderr);
        return 1;
    }
    application.setAccelerators(platform::findAccelerators("AccelKeys").entries);
    return application.run();
}
