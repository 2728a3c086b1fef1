// Silent message handlers for ALSA and JACK, set through the same shared objects SDL opens.
#include "platform/desktop/AudioLibraryQuiet.h"

#include <dlfcn.h>
#include <initializer_list>

namespace platform::desktop {

namespace {

// The libraries' own handler types, as their headers declare them.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);
using JackMessageHandler = void (*)(const char* message);
using JackSetMessageHandler = void (*)(JackMessageHandler);

extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
extern "C" void ignoreJackMessage(const char*) {}

template <typename Function>
Function lookUp(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

// Once loaded, the libraries stay for the life of the process (RTLD_NODELETE), as SDL's own
// links to them would: what they set up at loading (a JACK library that is a PipeWire client
// keeps its settings) is theirs to keep, and unmapped it would look like memory the program
// lost, and a later beep would pay for loading them again.
constexpr int OpenFlags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;

AudioLibraryQuiet::AudioLibraryQuiet() {
    alsa_ = dlopen("libasound.so.2", OpenFlags);
    if (alsa_ != nullptr) {
        if (const auto set = lookUp<AlsaSetErrorHandler>(alsa_, "snd_lib_error_set_handler")) {
            set(ignoreAlsaMessage);
        }
    }
    jack_ = dlopen("libjack.so.0", OpenFlags);
    if (jack_ != nullptr) {
        for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
            if (const auto set = lookUp<JackSetMessageHandler>(jack_, name)) {
                set(ignoreJackMessage);
            }
        }
    }
}

AudioLibraryQuiet::~AudioLibraryQuiet() {
    // The libraries' default handlers come back for whoever else keeps them loaded.
    if (alsa_ != nullptr) {
        if (const auto set = lookUp<AlsaSetErrorHandler>(alsa_, "snd_lib_error_set_handler")) {
            set(nullptr);
        }
        dlclose(alsa_);
    }
    if (jack_ != nullptr) {
        dlclose(jack_);
    }
}

} // namespace platform::desktop
