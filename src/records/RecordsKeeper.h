// The records file over one run: found and read at start, written at every change and at the
// end, a save that fails tried again at the next, and its failure told to the player once.
#pragma once

#include "platform/windows/Window.h"
#include "records/RecordsFile.h"
#include "records/RecordsPlace.h"

#include <optional>
#include <string>
#include <utility>

namespace mero {

class RecordsKeeper {
public:
    RecordsKeeper() = default;
    explicit RecordsKeeper(RecordsPlace place) : place_(std::move(place)) {}

    const RecordsPlace& place() const { return place_; }

    // The record from the place's file, or from the earlier file while the place holds none.
    RecordsFile load() const;

    // Saves the record unless exactly these bytes were saved before: the player's Exit saves
    // first and the end of the program then finds nothing new to write. A save that failed is
    // tried again at the next call, changed or not, as space may have been freed since.
    // Returns what the player is to be told: the failure, unless the last attempt failed the
    // same way on the same bytes (told already, or waiting to be); empty when nothing failed.
    std::string save(const RecordsFile& record);

    // The failure of the last save, if the player has not been told of it yet; told now.
    std::string takeFailure() { return std::exchange(untoldFailure_, {}); }

private:
    RecordsPlace place_;
    std::optional<RecordsFileBytes> lastSaved_;
    std::optional<std::pair<RecordsFileBytes, std::string>> lastFailure_;
    std::string untoldFailure_;
};

// The text that tells the player a save failed; reason says where and why.
std::string saveFailureText(const std::string& reason);

// At the player's Exit: a failure is shown in a message box over the owner.
void saveRecordsAtExit(RecordsKeeper& keeper, const RecordsFile& record, platform::Window& owner);

// While the game goes on (the records changed): a failure waits for the end of the program,
// to be told there once.
void saveRecordsWhilePlaying(RecordsKeeper& keeper, const RecordsFile& record);

// At any other end of the program (a signal, the end of the session): a failure goes to
// standard error.
void saveRecordsAtEnd(RecordsKeeper& keeper, const RecordsFile& record);

} // namespace mero
