// The X atoms the backend names, interned together at the start: one round trip for all.
#pragma once

#include <array>
#include <cstddef>
#include <xcb/xcb.h>

namespace platform::x11 {

enum class AtomName : std::size_t {
    WmProtocols,
    WmDeleteWindow,
    WmState,
    WmChangeState,
    Utf8String,
    NetWmName,
    NetWmIcon,
    NetWmPid,
    NetWmState,
    NetWmStateMaximizedHorz,
    NetWmStateMaximizedVert,
    NetWmStateHidden,
    NetWmStateSkipTaskbar,
    NetWmStateModal,
    NetWmWindowType,
    NetWmWindowTypeNormal,
    NetWmWindowTypeDialog,
    NetWmWindowTypeUtility,
    NetActiveWindow,
    NetSupportingWmCheck,
    NetWorkarea,
    MotifWmHints,
    Count
};

class Atoms {
public:
    explicit Atoms(xcb_connection_t* connection);
    xcb_atom_t operator[](AtomName name) const { return atoms_[static_cast<std::size_t>(name)]; }

private:
    std::array<xcb_atom_t, static_cast<std::size_t>(AtomName::Count)> atoms_{};
};

} // namespace platform::x11
