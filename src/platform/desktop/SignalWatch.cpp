// The self-pipe behind SignalWatch.
#include "platform/desktop/SignalWatch.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace platform::desktop {

namespace {

// Set up before the handlers are installed; one watch exists at a time.
volatile int signalWriteEnd = -1;
// Lets the event loop see a signal without a system call.
volatile std::sig_atomic_t signalArrived = 0;

extern "C" void onTerminationSignal(int) {
    const int savedErrno = errno;
    signalArrived = 1;
    const char byte = 1;
    // A full pipe already says a signal is waiting: the lost byte does not matter.
    [[maybe_unused]] const auto written = write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

void install(int signalNumber, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, &previous);
}

} // namespace

SignalWatch::SignalWatch() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("SignalWatch: cannot make the signal pipe");
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    signalWriteEnd = writeEnd_;
    install(SIGTERM, previousTerm_);
    install(SIGHUP, previousHangUp_);
    install(SIGINT, previousInterrupt_);
}

SignalWatch::~SignalWatch() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGHUP, &previousHangUp_, nullptr);
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    signalWriteEnd = -1;
    close(readEnd_);
    close(writeEnd_);
}

bool SignalWatch::takeSignal() {
    if (signalArrived == 0) {
        return false;
    }
    signalArrived = 0;
    bool arrived = false;
    char buffer[64];
    while (read(readEnd_, buffer, sizeof buffer) > 0) {
        arrived = true;
    }
    return arrived;
}

} // namespace platform::desktop
