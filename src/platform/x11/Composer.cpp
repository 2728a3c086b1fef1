/*
 * Wraps an xkbcommon compose state that is fed one key symbol at a time. The tables are loaded by
 * start() on the first symbol that startsComposing() reports, and only one attempt is made. Once
 * the state exists, every key goes through it. type() gives back the key's own text, nothing, or
 * the composed UTF-8 text.
 */
#include "platform/x11/Composer.h"

#include "platform/x11/KeySyms.h"

#include <array>
#include <cstdlib>
#include <xkbcommon/xkbcommon-compose.h>

namespace platform::x11 {

void Composer::TableDeleter::operator()(xkb_compose_table* table) const {
    xkb_compose_table_unref(table);
}
void Composer::StateDeleter::operator()(xkb_compose_state* state) const {
    xkb_compose_state_unref(state);
}

Composer::~Composer() = default;

bool Composer::start() {
    // tried_ keeps a failed load from being tried again on each dead key.
    if (state_ || tried_) {
        return state_ != nullptr;
    }
    tried_ = true;
    const char* locale = nullptr;
    // The first variable that is set and not empty names the locale.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // The plain C locale has no tables of its own: the common UTF-8 ones stand in.
    for (const char* candidate : {locale, "en_US.UTF-8"}) {
        // The fallback is tried only when the locale is missing or its table did not load.
        if (candidate != nullptr && !table_) {
            table_.reset(xkb_compose_table_new_from_locale(context_, candidate,
                                                           XKB_COMPOSE_COMPILE_NO_FLAGS));
        }
    }
    if (table_) {
        state_.reset(xkb_compose_state_new(table_.get(), XKB_COMPOSE_STATE_NO_FLAGS));
    }
    return state_ != nullptr;
}

std::string Composer::type(std::uint32_t keySym, std::string alone) {
    // Without a state, only a key that starts a composition loads the tables. Any other key types
    // its own text.
    if (!state_ && !(startsComposing(keySym) && start())) {
        return alone;
    }
    if (xkb_compose_state_feed(state_.get(), keySym) != XKB_COMPOSE_FEED_ACCEPTED) {
        return alone; // a modifier: no step of a composition
    }
    switch (xkb_compose_state_get_status(state_.get())) {
    case XKB_COMPOSE_COMPOSING:
        return {};
    // A broken sequence swallows the key and starts over.
    case XKB_COMPOSE_CANCELLED:
        xkb_compose_state_reset(state_.get());
        return {};
    case XKB_COMPOSE_COMPOSED: {
        std::array<char, 64> composed{};
        // xkb writes a NUL-terminated string that is cut to fit the 64 bytes.
        xkb_compose_state_get_utf8(state_.get(), composed.data(), composed.size());
        xkb_compose_state_reset(state_.get());
        return composed.data();
    }
    case XKB_COMPOSE_NOTHING:
        break;
    }
    return alone;
}

} // namespace platform::x11
