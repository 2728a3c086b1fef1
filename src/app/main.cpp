// merovantile: the game on the desktop. The records file is read when the table window is
// made and written when it goes, whichever way the program ends: Exit, the close box, the
// end of the session, the display going away or a termination signal all close the main
// window.
#include "app/CommandLine.h"
#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/ProgramScript.h"
#include "platform/x11/X11Backend.h"
#include "window/TableWindow.h"
#ifdef MERO_WITH_SDL
#include "platform/sdl/SdlBackend.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// The desktop's backend and a way to ask it whether the display went away.
struct DesktopBackend {
    std::unique_ptr<platform::Backend> backend;
    std::function<bool()> lostDisplay;
};

// X11 wherever DISPLAY names one; SDL2, where it is built in, for a desktop without X11 (a
// Wayland session with no XWayland) or a video driver chosen on purpose.
DesktopBackend openDesktop() {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        auto x11 = std::make_unique<platform::x11::X11Backend>();
        auto* raw = x11.get();
        return {std::move(x11), [raw] { return raw->lostDisplay(); }};
    }
#ifdef MERO_WITH_SDL
    auto sdl = std::make_unique<platform::sdl::SdlBackend>();
    auto* raw = sdl.get();
    return {std::move(sdl), [raw] { return raw->lostDisplay(); }};
#else
    throw std::runtime_error("no display: DISPLAY is not set (this build runs on X11 only; on a "
                             "machine without a desktop, try xvfb-run merovantile)");
#endif
}

} // namespace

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

    DesktopBackend desktop;
    try {
        desktop = openDesktop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "merovantile: %s\n", error.what());
        return mero::ExitNoDisplay;
    }
    platform::Application application("Merovantile", *desktop.backend);
    platform::installMenuBar();
    mero::TableWindowOptions windowOptions;
    windowOptions.firstDeal = commandLine.deal;
    if (!application.initMainWindow(mero::createTableWindow(windowOptions))) {
        std::fputs("merovantile: the main window could not be made\n", stderr);
        return 1;
    }
    application.setAccelerators(platform::findAccelerators("AccelKeys").entries);
    const int status = application.run();
    if (desktop.lostDisplay()) {
        // The records are saved; taking the backend down would talk to a server that has gone.
        std::fputs("merovantile: the connection to the display was lost\n", stderr);
        std::fflush(stderr);
        std::_Exit(mero::ExitNoDisplay);
    }
    return status;
}
