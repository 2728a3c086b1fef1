// merovantile: the game on the desktop. The records file is read when the table window is
// made and written when it goes, whichever way the program ends: Exit, the close box, the
// end of the session or a termination signal all close the main window.
#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/ProgramScript.h"
#include "platform/sdl/SdlBackend.h"
#include "window/TableWindow.h"

#include <cstdio>
#include <exception>
#include <memory>

int main() {
    std::unique_ptr<platform::sdl::SdlBackend> backend;
    try {
        backend = std::make_unique<platform::sdl::SdlBackend>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "merovantile: %s\n", error.what());
        return 1;
    }
    platform::Application application("Merovantile", *backend);
    platform::installMenuBar();
    if (!application.initMainWindow(mero::createTableWindow())) {
        std::fputs("merovantile: the main window could not be made\n", stderr);
        return 1;
    }
    application.setAccelerators(platform::findAccelerators("AccelKeys").entries);
    return application.run();
}
