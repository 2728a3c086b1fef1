// The beep tone and the audio device's short life.
#include "platform/sdl/ToneBeeper.h"

#include <algorithm>

namespace platform::sdl {

using desktop::BeepAmplitude;
using desktop::BeepFrequency;
using desktop::makeTone;

namespace {
// Time the device gets to play out its last buffer after the queue has run dry.
constexpr std::int64_t DrainMarginMs = 150;
} // namespace

// Closes a device that is still open, and stops the audio subsystem only if this beeper started
// it.
ToneBeeper::~ToneBeeper() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Once starting the subsystem or opening the device has failed, unavailable_ makes every later
// call return false without another try. quiet_ is set up before the first start, so the
// libraries' messages are held back from then on.
bool ToneBeeper::open() {
    if (device_ != 0) {
        return true;
    }
    if (unavailable_) {
        return false;
    }
    if (!subsystemStarted_) {
        quiet_.emplace();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            unavailable_ = true;
            return false;
        }
        subsystemStarted_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = BeepSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    // No callback: the tone is queued, and SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        unavailable_ = true;
        return false;
    }
    return true;
}

// Each beep adds one more tone to the queue, so beeps that come close together play one after
// another.
bool ToneBeeper::beep(std::int64_t nowMs) {
    if (!open()) {
        return false;
    }
    static const std::vector<std::int16_t> tone =
        makeTone(BeepSampleRate, BeepMilliseconds, BeepFrequency, BeepAmplitude);
    SDL_QueueAudio(device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(tone[0])));
    SDL_PauseAudioDevice(device_, 0);
    // Queued bytes become milliseconds at two bytes per mono sample: were the rate 44100 Hz, 8820
    // bytes would make 100 ms.
    const std::int64_t queuedMs =
        static_cast<std::int64_t>(SDL_GetQueuedAudioSize(device_)) * 1000 /
        (BeepSampleRate * static_cast<std::int64_t>(sizeof(std::int16_t)));
    // Taking the later time keeps a deadline that an earlier, longer queue has already set.
    doneAtMs_ = std::max(doneAtMs_, nowMs + queuedMs + DrainMarginMs);
    return true;
}

std::optional<std::int64_t> ToneBeeper::nextCheckMs() const {
    if (device_ == 0) {
        return std::nullopt;
    }
    return doneAtMs_;
}

// When the deadline has passed but samples are still queued, the check moves one margin later
// rather than cutting the tone short.
void ToneBeeper::closeWhenDone(std::int64_t nowMs) {
    if (device_ == 0 || nowMs < doneAtMs_) {
        return;
    }
    if (SDL_GetQueuedAudioSize(device_) > 0) {
        doneAtMs_ = nowMs + DrainMarginMs;
        return;
    }
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

} // namespace platform::sdl
