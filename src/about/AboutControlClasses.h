// The window classes of the about box's two drawn controls, known to the platform for as long
// as one of these objects lives.
#pragma once

namespace mero {

class AboutControlClasses {
public:
    // Registers "ASPLogo" (arrow cursor) and "IXOYEBTN" (cross cursor), both redrawn on every
    // size change, with no icon, background brush or menu.
    AboutControlClasses();
    // Unregisters both.
    ~AboutControlClasses();

    AboutControlClasses(const AboutControlClasses&) = delete;
    AboutControlClasses& operator=(const AboutControlClasses&) = delete;
};

} // namespace mero
