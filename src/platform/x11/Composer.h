// Dead keys and the Compose key: the key symbols typed one after another composed into the
// character they make, by the locale's compose tables, read at the first dead key only (most
// games never need them, and reading them is most of what a keyboard costs at start).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct xkb_context;
struct xkb_compose_table;
struct xkb_compose_state;

namespace platform::x11 {

class Composer {
public:
    // The locale is read from LC_ALL, LC_CTYPE or LANG when the tables are first needed.
    explicit Composer(xkb_context* context) : context_(context) {}
    ~Composer();
    Composer(const Composer&) = delete;
    Composer& operator=(const Composer&) = delete;

    // What a key with this symbol types, given what it types alone (UTF-8): the same text,
    // nothing while a composition is under way or cancelled, or the composed character.
    std::string type(std::uint32_t keySym, std::string alone);

private:
    bool start();

    xkb_context* context_;
    struct TableDeleter {
        void operator()(xkb_compose_table* table) const;
    };
    struct StateDeleter {
        void operator()(xkb_compose_state* state) const;
    };
    std::unique_ptr<xkb_compose_table, TableDeleter> table_;
    std::unique_ptr<xkb_compose_state, StateDeleter> state_;
    bool tried_ = false;
};

} // namespace platform::x11
