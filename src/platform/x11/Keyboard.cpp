/*
 * Follows the X server's keyboard through xkbcommon. The constructor sets up the keyboard
 * extension and finds the core keyboard device. It then creates the context and the composer,
 * compiles the first keymap and state, and subscribes to layout and modifier events. handle keeps
 * the keymap and state current from those events. press and release turn a keycode into a virtual
 * key, trying the key cap's symbol first and the symbol it types now second. press also passes the
 * typed UTF-8 through the composer. composer_ is declared after context_, so it is destroyed
 * before the context it uses.
 */
#include "platform/x11/Keyboard.h"

#include "platform/x11/KeySyms.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
// xcb's keyboard extension header names a field "explicit", a keyword in C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

namespace platform::x11 {

// The deleters drop one xkbcommon reference each, so the header needs only forward declarations of
// these types.
void Keyboard::ContextDeleter::operator()(xkb_context* context) const {
    xkb_context_unref(context);
}
void Keyboard::KeymapDeleter::operator()(xkb_keymap* keymap) const {
    xkb_keymap_unref(keymap);
}
void Keyboard::StateDeleter::operator()(xkb_state* state) const {
    xkb_state_unref(state);
}

namespace {

// The keyboard extension's events share one event code; the second byte says which.
struct XkbEventHead {
    // The common prefix of every keyboard extension event: xkbType picks the kind, and deviceId
    // follows the 32-bit time.
    std::uint8_t responseType;
    std::uint8_t xkbType;
    std::uint16_t sequence;
    xcb_timestamp_t time;
    std::uint8_t deviceId;
};

} // namespace

Keyboard::Keyboard(xcb_connection_t* connection) : connection_(connection) {
    // On success this stores the extension's first event code in eventBase_, which handle compares
    // against; a result of 0 means the server lacks the extension.
    if (xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &eventBase_, nullptr) == 0) {
        throw std::runtime_error("the X server offers no keyboard extension (XKB)");
    }
    // Yields -1 when no core keyboard is found, which is checked together with the context below.
    device_ = xkb_x11_get_core_keyboard_device_id(connection);
    context_.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (device_ < 0 || !context_) {
        throw std::runtime_error("the X server's keyboard cannot be read");
    }
    composer_ = std::make_unique<Composer>(context_.get());
    // No keymap exists yet, so any failure here throws, and a constructed Keyboard always holds a
    // keymap and a state.
    loadKeymap();
    const auto device = static_cast<xcb_xkb_device_spec_t>(device_);
    constexpr std::uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY |
                                     XCB_XKB_EVENT_TYPE_MAP_NOTIFY |
                                     XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    constexpr std::uint16_t mapParts =
        XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
        XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
        XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    constexpr std::uint16_t stateParts =
        XCB_XKB_STATE_PART_MODIFIER_BASE | XCB_XKB_STATE_PART_MODIFIER_LATCH |
        XCB_XKB_STATE_PART_MODIFIER_LOCK | XCB_XKB_STATE_PART_GROUP_BASE |
        XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;
    xcb_xkb_select_events_details_t details{};
    // New-keyboard events are selected only for keycode changes, and state events only for the
    // modifier and group parts that handle copies.
    details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.affectState = stateParts;
    details.stateDetails = stateParts;
    // Map events use the same parts for both affect and detail, so a change to any of them reaches
    // loadKeymap.
    xcb_xkb_select_events_aux(connection, device, events, 0, 0, mapParts, mapParts, &details);
    // A held key repeats as presses alone, as on the old desktop, not as release and press.
    xcb_xkb_per_client_flags(connection, device, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                             XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
}

Keyboard::~Keyboard() = default;

// Both the keymap and the state are built before either member is replaced, so they always change
// together. A failure after the first load keeps the previous pair.
void Keyboard::loadKeymap() {
    std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(xkb_x11_keymap_new_from_device(
        context_.get(), connection_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        if (keymap_) {
            return; // the old layout stays usable
        }
        throw std::runtime_error("the X server's keyboard layout cannot be read");
    }
    std::unique_ptr<xkb_state, StateDeleter> state(
        xkb_x11_state_new_from_device(keymap.get(), connection_, device_));
    if (!state) {
        if (keymap_) {
            return;
        }
        throw std::runtime_error("the X server's keyboard state cannot be read");
    }
    state_ = std::move(state);
    keymap_ = std::move(keymap);
}

bool Keyboard::handle(const xcb_generic_event_t& event) {
    // Masking the top bit, which marks events sent by another client, leaves the event code. A
    // false result lets the caller translate core events.
    if ((event.response_type & 0x7F) != eventBase_) {
        return false;
    }
    const auto& head = reinterpret_cast<const XkbEventHead&>(event);
    // Events for another keyboard device still belong to the extension, so they are reported as
    // handled and ignored.
    if (head.deviceId != static_cast<std::uint8_t>(device_)) {
        return true;
    }
    switch (head.xkbType) {
    case XCB_XKB_NEW_KEYBOARD_NOTIFY: {
        const auto& notify = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t&>(event);
        // Keymaps are recompiled only when the new keyboard's keycodes differ.
        if ((notify.changed & XCB_XKB_NKN_DETAIL_KEYCODES) != 0) {
            loadKeymap();
        }
        break;
    }
    case XCB_XKB_MAP_NOTIFY:
        loadKeymap();
        break;
    case XCB_XKB_STATE_NOTIFY: {
        const auto& notify = reinterpret_cast<const xcb_xkb_state_notify_event_t&>(event);
        // Copies the server's modifier and group state into the xkb state, so later lookups in
        // press see the current Shift, Lock and layout group.
        xkb_state_update_mask(state_.get(), notify.baseMods, notify.latchedMods, notify.lockedMods,
                              static_cast<xkb_layout_index_t>(notify.baseGroup),
                              static_cast<xkb_layout_index_t>(notify.latchedGroup),
                              notify.lockedGroup);
        break;
    }
    default:
        break;
    }
    return true;
}

std::uint32_t Keyboard::unshiftedSymbol(xcb_keycode_t key) const {
    // The layout the key uses in the current group. XKB_LAYOUT_INVALID falls back to layout 0, and
    // level 0 is the unshifted symbol, so Shift+A still gives the A cap.
    const xkb_layout_index_t layout = xkb_state_key_get_layout(state_.get(), key);
    const xkb_keysym_t* symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(
        keymap_.get(), key, layout == XKB_LAYOUT_INVALID ? 0 : layout, 0, &symbols);
    return count > 0 ? symbols[0] : XKB_KEY_NoSymbol;
}

KeyPress Keyboard::press(xcb_keycode_t key) {
    // The symbol with the current modifiers applied, which is what the key types now.
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state_.get(), key);
    KeyPress result;
    result.virtualKey = virtualKeyFromKeySym(unshiftedSymbol(key));
    if (result.virtualKey == 0) {
        // Keys whose cap says nothing the program knows (a keypad's Enter under NumLock)
        // still count by what they type.
        result.virtualKey = virtualKeyFromKeySym(symbol);
    }
    // A zeroed 64-byte buffer: xkb_state_key_get_utf8 writes a NUL-terminated string and truncates
    // anything longer. The composer may return nothing while a dead key waits.
    std::array<char, 64> typed{};
    xkb_state_key_get_utf8(state_.get(), key, typed.data(), typed.size());
    result.text = composer_->type(symbol, typed.data());
    // Control characters (Backspace, Return, Escape, Tab) are keys, not typing.
    const auto first = static_cast<unsigned char>(result.text.empty() ? 0 : result.text[0]);
    // Example: Return types "\r" (0x0D), so its text is cleared and only the virtual key remains;
    // empty text also reads as 0 here.
    if (first < 0x20 || first == 0x7F) {
        result.text.clear();
    }
    return result;
}

int Keyboard::release(xcb_keycode_t key) const {
    // Chooses the same way as press, so a KeyUp carries the virtual key of its KeyDown unless the
    // layout changed in between.
    const int virtualKey = virtualKeyFromKeySym(unshiftedSymbol(key));
    return virtualKey != 0 ? virtualKey
                           : virtualKeyFromKeySym(xkb_state_key_get_one_sym(state_.get(), key));
}

// Reads the core event's state bits, not the xkb state, and takes Mod1 as Alt.
Modifiers Keyboard::modifiersOf(std::uint16_t state) {
    return {.shift = (state & XCB_MOD_MASK_SHIFT) != 0,
            .control = (state & XCB_MOD_MASK_CONTROL) != 0,
            .alt = (state & XCB_MOD_MASK_1) != 0};
}

} // namespace platform::x11
