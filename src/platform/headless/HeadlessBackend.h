// The headless backend: a virtual screen, a virtual clock that moves only when told to, input
// injected as calls, a scripted user that answers modal windows, and the event log.
#pragma once

#include "platform/Backend.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

// One queued answer for the next modal window: type text into its edit field (if any), then
// click the control with id `target`, or the button whose text without '&' is `target`; the
// answer comes after `afterMs` of virtual time has passed inside the modal loop.
struct ScriptedAnswer {
    std::string target;
    std::optional<std::string> typedText;
    std::int64_t afterMs = 0;
};

struct NativeWindowState {
    NativeWindowInfo info;
    ShowState state = ShowState::Hidden;
    Rect lastPresented; // bounding box of what was presented since the last take
};

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();

    // Set-up

    void setScreenSize(Size size) { screen_ = size; }
    // The virtual date and time of day at virtual clock 0.
    void setStartTime(const LocalDateTime& start) { startTime_ = start; }
    void setModuleFileName(std::string path) { moduleFileName_ = std::move(path); }
    // Called with each event line as it is logged (the script driver prints them).
    void setEventListener(std::function<void(const std::string&)> listener) {
        listener_ = std::move(listener);
    }
    // Called when a modal window is open and waits for the user with no answer queued, with
    // the window and its name (its template name, else its caption). The handler may queue an
    // answer (the script driver reads on in its script, so `snapshot dialog` and `wait` work
    // inside the modal loop); if it does not, the window is ended with 2 (cancel), and the
    // handler has reported the error.
    using MissingAnswerHandler = std::function<void(Window& modal, const std::string& name)>;
    void setMissingAnswerHandler(MissingAnswerHandler handler) {
        missingAnswer_ = std::move(handler);
    }

    // Virtual clock

    // Moves the clock to `ms` (never back); what was told to run before time passes runs
    // first.
    void setNow(std::int64_t ms);
    void setBeforeTimePasses(std::function<void()> hook) { beforeTimePasses_ = std::move(hook); }

    // Input

    void inject(InputEvent event) { input_.push_back(std::move(event)); }
    bool hasPendingInput() const { return !input_.empty(); }

    // Scripted user

    void queueAnswer(ScriptedAnswer answer) { answers_.push_back(std::move(answer)); }
    std::size_t pendingAnswers() const { return answers_.size(); }

    // Event log

    const std::vector<std::string>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // Native windows

    const std::map<NativeWindowId, NativeWindowState>& nativeWindows() const { return natives_; }
    const NativeWindowState* nativeWindow(NativeWindowId id) const;
    const Cursor* currentCursor() const { return cursor_ ? &*cursor_ : nullptr; }
    NativeWindowId captureWindow() const { return capture_; }
    int beepCount() const { return beeps_; }
    // The presented area of a native window since the last call (empty for none).
    Rect takePresented(NativeWindowId id);

    // Backend

    Size screenSize() const override { return screen_; }
    std::int64_t nowMs() const override { return now_; }
    LocalDateTime localDateTime() const override;
    std::string moduleFileName() const override { return moduleFileName_; }
    void createWindow(NativeWindowId id, const NativeWindowInfo& info) override;
    void destroyWindow(NativeWindowId id) override;
    void moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) override;
    void showWindow(NativeWindowId id, ShowState state) override;
    void setTitle(NativeWindowId id, const std::string& title) override;
    void present(NativeWindowId id, const Rect& changed) override;
    void setCursor(const Cursor& cursor) override;
    void setCapture(NativeWindowId id) override { capture_ = id; }
    void beep(int type) override;
    std::optional<InputEvent> waitEvent(std::optional<std::int64_t> deadlineMs) override;
    std::optional<InputEvent> pollEvent() override;
    void modalLoopStarted(Window& modal) override;
    void modalLoopEnded(Window& modal) override;
    void logEvent(const std::string& line) override;
    bool keepsEventLog() const override { return true; }

private:
    void bindAnswer(std::size_t level);
    void applyAnswer(std::size_t level);
    void forgetClosedModals();

    Size screen_{640, 480};
    std::int64_t now_ = 0;
    std::function<void()> beforeTimePasses_;
    LocalDateTime startTime_{1991, 3, 15, 12, 0, 0, 0};
    std::string moduleFileName_ = "/tmp/merovantile/merovantile";
    std::function<void(const std::string&)> listener_;
    MissingAnswerHandler missingAnswer_;
    std::deque<InputEvent> input_;
    std::deque<ScriptedAnswer> answers_;
    std::vector<std::string> events_;
    std::map<NativeWindowId, NativeWindowState> natives_;
    std::optional<Cursor> cursor_;
    NativeWindowId capture_ = 0;
    int beeps_ = 0;

    // The answer bound to the modal window now open, and when it is due.
    struct ActiveAnswer {
        Window* modal = nullptr;
        std::optional<ScriptedAnswer> answer; // bound when the loop first waits for the user
        std::int64_t dueMs = 0;
        bool applied = false;
    };
    std::vector<ActiveAnswer> active_; // one per open modal level, innermost last
};

} // namespace platform::headless
