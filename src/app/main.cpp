// merovantile: the game on the desktop. The records file is read when the table window is
// made and written when it goes, whichever way the program ends: Exit, the close box, the
// end of the session, the display going away or a termination signal all close the main
// window.
#include "app/CommandLine.h"
#include "platform/Application.h"
#include "platform/resources/ProgramScript.h"
#include "platform/windows/MenuBar.h"
#include "window/TableWindow.h"
#ifdef MERO_DESKTOP_SDL
#include "platform/sdl/SdlBackend.h"
#else
#include "platform/x11/X11Backend.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

#ifdef MERO_DESKTOP_SDL
// The game on SDL2, for a desktop without X11 (a Wayland session with no XWayland) or a video
// driver chosen on purpose: merovantile hands over to it where DISPLAY names no X display.
using DesktopBackend = platform::sdl::SdlBackend;

void handOverWithoutX11(char**) {}
#else
using DesktopBackend = platform::x11::X11Backend;

// Where DISPLAY names no X display, the game's SDL2 build beside this program takes over when
// it was built (a desktop without X11); so SDL2 is never loaded on an X11 desktop.
void handOverWithoutX11(char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        return;
    }
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length > 0) {
        self.resize(static_cast<std::size_t>(length));
        const std::string fallback = self.substr(0, self.rfind('/') + 1) + "merovantile-wayland";
        if (access(fallback.c_str(), X_OK) == 0) {
            execv(fallback.c_str(), argv);
        }
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && *wayland != '\0') {
        throw std::runtime_error(std::string("no display: DISPLAY is not set, and this build runs "
                                             "on X11 only (Wayland display \"") +
                                 wayland + "\" needs XWayland)");
    }
    throw std::runtime_error("no display: DISPLAY is not set (on a machine without a desktop, "
                             "try xvfb-run merovantile)");
}
#endif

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

    std::unique_ptr<DesktopBackend> backend;
    try {
        handOverWithoutX11(argv);
        backend = std::make_unique<DesktopBackend>();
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
        // The records are saved; taking the backend down would talk to a server that has gone.
        std::fputs("merovantile: the connection to the display was lost\n", stderr);
        std::fflush(stderr);
        std::_Exit(mero::ExitNoDisplay);
    }
    return status;
}
