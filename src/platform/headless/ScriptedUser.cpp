// The scripted user: answers each modal window from the queue of answers, after letting the
// asked-for virtual time pass inside the modal loop, by typing into the edit field and
// clicking the chosen control as a real user would.
#include "platform/Application.h"
#include "platform/EventLog.h"
#include "platform/TextCase.h"
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cctype>

namespace platform::headless {

namespace {

std::string withoutAmpersands(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

bool isNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
           text != "-";
}

// Depth first, in the order the controls were made.
Window* findControl(Window& parent, const std::function<bool(Window&)>& matches) {
    for (Window* child : parent.children()) {
        if (!child->isCreated()) {
            continue;
        }
        if (matches(*child)) {
            return child;
        }
        if (Window* found = findControl(*child, matches)) {
            return found;
        }
    }
    return nullptr;
}

Window* findTarget(Window& modal, const std::string& target) {
    if (isNumber(target)) {
        int id = std::stoi(target);
        return findControl(modal, [&](Window& w) { return w.id() == id; });
    }
    std::string wanted = toLowerCase(target);
    Window* button = findControl(modal, [&](Window& w) {
        return toLowerCase(w.className()) == "button" &&
               toLowerCase(withoutAmpersands(w.text())) == wanted;
    });
    if (button) {
        return button;
    }
    return findControl(
        modal, [&](Window& w) { return toLowerCase(withoutAmpersands(w.text())) == wanted; });
}

std::string modalName(Window& modal) {
    return modal.resourceName().empty() ? modal.text() : modal.resourceName();
}

} // namespace

void HeadlessBackend::modalLoopStarted(Window& modal) {
    ActiveAnswer active;
    active.modal = &modal;
    active_.push_back(std::move(active));
}

void HeadlessBackend::modalLoopEnded(Window& modal) {
    std::erase_if(active_, [&](const ActiveAnswer& a) { return a.modal == &modal; });
}

// Binds the next queued answer to the modal window of that level; asks the missing-answer
// handler when there is none, and ends the window with cancel when it still has none.
void HeadlessBackend::bindAnswer(std::size_t level) {
    ActiveAnswer& active = active_[level];
    Window* modal = active.modal;
    if (answers_.empty() && missingAnswer_) {
        missingAnswer_(*modal, modalName(*modal));
    }
    // The handler may have run the modal loop further, even to its end.
    if (level >= active_.size() || active_[level].modal != modal) {
        return;
    }
    ActiveAnswer& still = active_[level];
    if (answers_.empty()) {
        Application::current().endModal(*modal, 2);
        return;
    }
    still.answer = std::move(answers_.front());
    answers_.pop_front();
    still.dueMs = now_ + std::max<std::int64_t>(still.answer->afterMs, 0);
    still.applied = false;
}

void HeadlessBackend::applyAnswer(std::size_t level) {
    ActiveAnswer& active = active_[level];
    active.applied = true;
    Window& modal = *active.modal;
    const ScriptedAnswer& answer = *active.answer;
    Window* target = findTarget(modal, answer.target);
    if (!target) {
        logEvent("error: no control " + answer.target + " in dialog " + modalName(modal));
        Application::current().endModal(modal, 2);
        return;
    }
    if (answer.typedText) {
        Window* edit =
            findControl(modal, [](Window& w) { return toLowerCase(w.className()) == "edit"; });
        if (edit) {
            edit->setText("");
            edit->setFocus();
            InputEvent typing;
            typing.type = InputType::Text;
            typing.window = modal.handle();
            typing.text = *answer.typedText;
            inject(typing);
        }
    }
    logEvent("answered " + answer.target);
    Rect area = target->clientRect();
    Point screen = target->clientToScreen({area.width() / 2, area.height() / 2});
    Point client = modal.screenToClient(screen);
    InputEvent press;
    press.type = InputType::MouseDown;
    press.button = MouseButton::Left;
    press.window = modal.handle();
    press.position = {client.x, client.y + modal.menuBarHeight()};
    InputEvent release = press;
    release.type = InputType::MouseUp;
    inject(press);
    inject(release);
}

std::optional<InputEvent> HeadlessBackend::waitEvent(std::optional<std::int64_t> deadlineMs) {
    if (std::optional<InputEvent> event = pollEvent()) {
        return event;
    }
    if (active_.empty()) {
        // Outside modal windows the virtual clock moves only when the harness says so; a wait
        // with a deadline stands for that time passing.
        if (deadlineMs) {
            setNow(*deadlineMs);
        }
        return std::nullopt;
    }
    std::size_t level = active_.size() - 1;
    if (!active_[level].answer || active_[level].applied) {
        bindAnswer(level);
        if (level >= active_.size() || !active_[level].answer || active_[level].applied) {
            return std::nullopt;
        }
    }
    ActiveAnswer& active = active_[level];
    if (deadlineMs && *deadlineMs < active.dueMs) {
        setNow(*deadlineMs);
        return std::nullopt;
    }
    setNow(active.dueMs);
    applyAnswer(level);
    return pollEvent();
}

} // namespace platform::headless
