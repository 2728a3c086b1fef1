/*
 * Plays the message beep through ALSA's library, which is loaded with dlopen at the first beep and
 * has its seven functions looked up by name. open loads the library and opens the default playback
 * device; beep writes a tone that is built once and starts it. The owner then polls nextCheckMs
 * and calls closeWhenDone, so the device closes once the tone and a margin have passed. Any
 * failure to load, look up, open or configure sets unavailable_, and after that every beep returns
 * false at once without trying again.
 */
#include "platform/desktop/AlsaBeeper.h"

#include "platform/desktop/Tone.h"

#include <algorithm>
#include <dlfcn.h>
#include <vector>

namespace platform::desktop {

namespace {

// ALSA's own values, as its headers give them.
constexpr int StreamPlayback = 0;
constexpr int OpenNonBlocking = 1;
constexpr int FormatS16LittleEndian = 2;
constexpr int AccessReadWriteInterleaved = 3;
constexpr int StatePrepared = 2;
constexpr int StateRunning = 3;
constexpr unsigned LatencyMicroseconds = 100'000;
// Time the device gets to play out the tone after it was written.
constexpr std::int64_t DrainMarginMs = 150;

// dlsym gives null for a missing symbol, and Library::complete then catches it.
template <typename Function>
Function lookUp(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

struct AlsaBeeper::Library {
    int (*open)(_snd_pcm**, const char*, int, int) = nullptr;
    int (*setParams)(_snd_pcm*, int, int, unsigned, unsigned, int, unsigned) = nullptr;
    long (*writeFrames)(_snd_pcm*, const void*, unsigned long) = nullptr;
    int (*prepare)(_snd_pcm*) = nullptr;
    int (*start)(_snd_pcm*) = nullptr;
    int (*state)(_snd_pcm*) = nullptr;
    int (*close)(_snd_pcm*) = nullptr;

    // True only when every lookup found its symbol; a single missing function makes the whole
    // library unusable.
    bool complete() const {
        return open && setParams && writeFrames && prepare && start && state && close;
    }
};

AlsaBeeper::AlsaBeeper() = default;

// The stream is closed before the library is unloaded, because close is one of the library's own
// functions.
AlsaBeeper::~AlsaBeeper() {
    if (stream_ != nullptr) {
        functions_->close(stream_);
    }
    if (library_ != nullptr) {
        dlclose(library_);
    }
}

bool AlsaBeeper::open() {
    if (stream_ != nullptr) {
        return true;
    }
    if (unavailable_) {
        return false;
    }
    if (library_ == nullptr) {
        // The silent handlers are set before the device is first opened, so messages about a
        // missing device do not reach standard error.
        quiet_.emplace();
        library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library_ == nullptr) {
            unavailable_ = true;
            return false;
        }
        functions_ = std::make_unique<Library>();
        Library* library = functions_.get();
        library->open = lookUp<decltype(library->open)>(library_, "snd_pcm_open");
        library->setParams = lookUp<decltype(library->setParams)>(library_, "snd_pcm_set_params");
        library->writeFrames = lookUp<decltype(library->writeFrames)>(library_, "snd_pcm_writei");
        library->prepare = lookUp<decltype(library->prepare)>(library_, "snd_pcm_prepare");
        library->start = lookUp<decltype(library->start)>(library_, "snd_pcm_start");
        library->state = lookUp<decltype(library->state)>(library_, "snd_pcm_state");
        library->close = lookUp<decltype(library->close)>(library_, "snd_pcm_close");
        if (!library->complete()) {
            unavailable_ = true;
            return false;
        }
    }
    // Also reached after closeWhenDone has closed the stream; the library and its looked-up
    // functions stay loaded.
    if (functions_->open(&stream_, "default", StreamPlayback, OpenNonBlocking) < 0) {
        stream_ = nullptr;
        unavailable_ = true;
        return false;
    }
    // Mono 16-bit at the tone's rate; ALSA converts to whatever the device takes.
    if (functions_->setParams(stream_, FormatS16LittleEndian, AccessReadWriteInterleaved, 1,
                              BeepSampleRate, 1, LatencyMicroseconds) < 0) {
        functions_->close(stream_);
        stream_ = nullptr;
        unavailable_ = true;
        return false;
    }
    return true;
}

bool AlsaBeeper::beep(std::int64_t nowMs) {
    if (!open()) {
        return false;
    }
    static const std::vector<std::int16_t> tone =
        makeTone(BeepSampleRate, BeepMilliseconds, BeepFrequency, BeepAmplitude);
    const int state = functions_->state(stream_);
    if (state != StatePrepared && state != StateRunning) {
        // The last tone ran out: the stream wants preparing before the next.
        functions_->prepare(stream_);
    }
    functions_->writeFrames(stream_, tone.data(), tone.size());
    // A tone shorter than the buffer would otherwise wait for more before it starts.
    functions_->start(stream_);
    // Overlapping beeps can only push the closing time later, never earlier.
    doneAtMs_ = std::max(doneAtMs_, nowMs + BeepMilliseconds + DrainMarginMs);
    return true;
}

std::optional<std::int64_t> AlsaBeeper::nextCheckMs() const {
    if (stream_ == nullptr) {
        return std::nullopt;
    }
    return doneAtMs_;
}

// Before doneAtMs_ nothing happens. After the close, the next beep opens the device again.
void AlsaBeeper::closeWhenDone(std::int64_t nowMs) {
    if (stream_ == nullptr || nowMs < doneAtMs_) {
        return;
    }
    functions_->close(stream_);
    stream_ = nullptr;
}

} // namespace platform::desktop
