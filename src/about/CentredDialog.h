// A dialog that places itself centred over its parent when it is set up: the kind every
// window of the about box is.
#pragma once

#include "platform/windows/Dialog.h"

#include <string_view>

namespace mero {

class CentredDialog : public platform::Dialog {
public:
    CentredDialog(platform::Window& parent, std::string_view templateName);

    void onInitDialog() override;
};

} // namespace mero
