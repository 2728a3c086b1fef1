// The table window on the desktop backend, started as the desktop program starts it.
#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/ProgramScript.h"
#include "platform/sdl/SdlBackend.h"
#include "window/TableWindow.h"

#include <cstdio>
#include <exception>

// Any failure, whether a false return or an exception, prints a one-line message to stderr and
// ends with status 1.
int main() {
    try {
        platform::sdl::SdlBackend backend;
        platform::Application application("Merovantile", backend);
        platform::installMenuBar();
        application.setAccelerators(platform::findAccelerators("AccelKeys").entries);
        if (!application.initMainWindow(mero::createTableWindow())) {
            std::fprintf(stderr, "mero-sdl-preview: the main window could not be made\n");
            return 1;
        }
        // The value returned by run becomes the process exit status.
        return application.run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mero-sdl-preview: %s\n", failure.what());
        return 1;
    }
}
