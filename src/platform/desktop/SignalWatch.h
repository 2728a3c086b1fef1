// Termination signals (SIGTERM, SIGHUP, SIGINT) turned into a readable file descriptor, so the
// event loop, not the signal handler, closes the program and its records are saved.
#pragma once

#include <csignal>

namespace platform::desktop {

class SignalWatch {
public:
    // Installs the handlers; the previous ones come back with the destructor. One at a time.
    SignalWatch();
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Becomes readable when a signal arrived.
    int fd() const { return readEnd_; }
    // Whether a signal arrived since the last call; empties the pipe.
    bool takeSignal();

private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
    struct sigaction previousTerm_ {};
    struct sigaction previousHangUp_ {};
    struct sigaction previousInterrupt_ {};
};

} // namespace platform::desktop
