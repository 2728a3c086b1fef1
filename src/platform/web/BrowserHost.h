// The page the WebAssembly build runs in: its clock, canvas, input queue and sound, reached
// through the page's script (BrowserPage.js), and its wait, which suspends the program.
#pragma once

#include "platform/web/PageHost.h"

#include <string>

namespace platform::web {

class BrowserHost : public PageHost {
public:
    double nowMs() const override;
    LocalDateTime localDateTime() const override;
    Size screenSize() const override;
    std::optional<PageInput> nextInput() override;
    void waitForInput(std::optional<double> timeoutMs) override;
    void paint(Bitmap& screen, const Rect& area) override;
    void setCursor(const std::string& name) override;
    void defineCursor(const std::string& name, const std::string& curFileBase64,
                      Point hotSpot) override;
    void beep() override;
    void setTitle(const std::string& title) override;
    void firstTablePainted() override;
    void setTextField(const std::optional<Rect>& field) override;
    // A parameter of the page's address (?name=value), empty when absent.
    std::string pageParameter(const std::string& name) const;
    // The game has ended: its files are kept and the page offers to start again.
    void showEndPage();
};

} // namespace platform::web
