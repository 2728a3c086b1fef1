// The records dialog: games, wins, most and average cards left and the fastest winning time
// of each difficulty, with the reset of all statistics.
#pragma once

#include "platform/windows/Dialog.h"
#include "records/RecordsFile.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mero {

inline constexpr const char* RecordsDialogTemplate = "RECORDS";
inline constexpr int RecordsOkId = 1;
inline constexpr int RecordsResetId = 2; // also the dialog's cancel command

// The value texts of each difficulty (Easy, Intermediate, Hard): games, won, most, average
// and the fastest time, in the order they are filled.
inline constexpr std::array<std::array<int, 5>, DifficultyCount> RecordsValueIds = {{
    {204, 105, 106, 107, 119},
    {108, 109, 110, 111, 121},
    {123, 114, 115, 116, 132},
}};

// The room the fastest-time text has; a longer one is shown whole only when it fits its
// control.
inline constexpr std::size_t FastestTimeRoom = 60;

// Tells whether a text fits the width of its control.
using FitsControl = std::function<bool(std::string_view)>;

// "N seconds: holder", or empty when there is no fastest time. A text longer than its room
// that does not fit its control loses characters from the end of the name, so that the
// time and the date stay whole.
std::string fastestTimeText(const LevelStats& stats, const FitsControl& fits);

struct RecordsValueText {
    int controlId = 0;
    std::string text;
};

// The fifteen value texts in the order they are filled; counts as unsigned 16-bit numbers.
std::vector<RecordsValueText> recordsValueTexts(const RecordsFile& records,
                                                const FitsControl& fits);

class RecordsDialog : public platform::Dialog {
public:
    RecordsDialog(platform::Window& parent, const RecordsFile& records);

    void onInitDialog() override;
    void onCommand(int id, int notification, platform::Window* control) override;

    bool okPressed = false;
    bool resetPressed = false;

private:
    const RecordsFile& records_;
};

// Shows the dialog over parent and, after Reset (or Escape), asks "Reset Records" and
// resets the statistics on OK. The caller pauses the clock and stops the flashing around it.
void runRecordsDialog(platform::Window& parent, RecordsFile& records);

} // namespace mero
