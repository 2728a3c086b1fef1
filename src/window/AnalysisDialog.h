// The look back at a lost game that could have been won: what the analysis found, with a
// button that replays the deal with the winning line.
#pragma once

#include "platform/windows/Dialog.h"

#include <string>

namespace mero {

inline constexpr const char* AnalysisTemplate = "ANALYSIS";
inline constexpr int AnalysisTextId = 100;
inline constexpr int AnalysisReplayId = 101;

class AnalysisDialog : public platform::Dialog {
public:
    AnalysisDialog(platform::Window* parent, std::string text);
    void onInitDialog() override;
    void onCommand(int id, int notification, platform::Window* control) override;

private:
    std::string text_;
};

// True when the player chose to watch the winning line.
bool askToReplayWinningLine(platform::Window* parent, const std::string& text);

} // namespace mero
