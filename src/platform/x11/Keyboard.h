// The keyboard of an X display through xkbcommon: the user's layout, whatever it is, followed
// as it changes; dead keys and the Compose key composed into the text they make.
#pragma once

#include "platform/windows/VirtualKeys.h"
#include "platform/x11/Composer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <xcb/xcb.h>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace platform::x11 {

struct KeyPress {
    int virtualKey = 0; // 0: a key the program never sees
    std::string text;   // what it types, UTF-8; empty when it types nothing (yet)
};

class Keyboard {
public:
    // Throws std::runtime_error when the server offers no keyboard extension.
    explicit Keyboard(xcb_connection_t* connection);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Takes the keyboard extension's events (layout and modifier changes); false for others.
    bool handle(const xcb_generic_event_t& event);

    KeyPress press(xcb_keycode_t key);
    int release(xcb_keycode_t key) const;

    // The modifiers of a core event's state.
    static Modifiers modifiersOf(std::uint16_t state);

private:
    void loadKeymap();
    // The key's symbol on the first level of its current layout: the key cap's letter.
    std::uint32_t unshiftedSymbol(xcb_keycode_t key) const;

    xcb_connection_t* connection_;
    std::uint8_t eventBase_ = 0;
    std::int32_t device_ = -1;
    struct ContextDeleter {
        void operator()(xkb_context* context) const;
    };
    struct KeymapDeleter {
        void operator()(xkb_keymap* keymap) const;
    };
    struct StateDeleter {
        void operator()(xkb_state* state) const;
    };
    std::unique_ptr<xkb_context, ContextDeleter> context_;
    std::unique_ptr<xkb_keymap, KeymapDeleter> keymap_;
    std::unique_ptr<xkb_state, StateDeleter> state_;
    std::unique_ptr<Composer> composer_; // uses the context
};

} // namespace platform::x11
