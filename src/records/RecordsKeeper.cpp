// Saving the records until they are on disk, and telling the player once when that fails.
#include "records/RecordsKeeper.h"

#include "platform/windows/MessageBox.h"
#include "records/RecordsFileStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace mero {
namespace {

constexpr const char* SaveFailureCaption = "Merovantile Solitaire";

// True only when lstat fails with ENOENT. Any other error, or a dangling link, counts as present,
// so the earlier file is read only when the place truly holds nothing.
bool isMissing(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// mkdir -p, private to the user as the data folders are meant to be.
std::string makeFolders(const std::string& filePath) {
    // The search starts at 1 so a leading '/' gives no empty folder, and it stops at the last
    // slash, so the file itself is never made. For "/a/b/f" this makes "/a" and then "/a/b".
    for (std::size_t slash = filePath.find('/', 1); slash != std::string::npos;
         slash = filePath.find('/', slash + 1)) {
        const std::string folder = filePath.substr(0, slash);
        // EEXIST is accepted, and folders that exist keep their own modes.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return folder + ": " + std::strerror(errno);
        }
    }
    return {};
}

} // namespace

RecordsFile RecordsKeeper::load() const {
    if (!place_.earlierPath.empty() && isMissing(place_.filePath)) {
        return loadRecordsFile(place_.earlierPath);
    }
    return loadRecordsFile(place_.filePath);
}

std::string RecordsKeeper::save(const RecordsFile& record) {
    const RecordsFileBytes bytes = toBytes(record);
    // lastSaved_ changes only on success, so after a failure the same bytes are written again.
    if (lastSaved_ == bytes) {
        return {};
    }
    std::string failure = place_.makeFolder ? makeFolders(place_.filePath) : std::string();
    if (failure.empty()) {
        failure = saveRecordsFile(record, place_.filePath).failure;
    }
    if (failure.empty()) {
        // Nothing is lost any more: an earlier failure need not be told.
        lastSaved_ = bytes;
        lastFailure_.reset();
        untoldFailure_.clear();
        return {};
    }
    auto attempt = std::make_pair(bytes, failure);
    // The same bytes failing the same way return empty; untoldFailure_ still holds the failure
    // until takeFailure is called.
    if (lastFailure_ == attempt) {
        return {};
    }
    lastFailure_ = std::move(attempt);
    untoldFailure_ = failure;
    return failure;
}

std::string saveFailureText(const std::string& reason) {
    return "Your options and statistics could not be saved.\n\n" + reason;
}

void saveRecordsAtExit(RecordsKeeper& keeper, const RecordsFile& record, platform::Window& owner) {
    // The result is ignored; takeFailure also yields a failure left untold by an earlier save
    // while playing.
    keeper.save(record);
    if (const std::string failure = keeper.takeFailure(); !failure.empty()) {
        platform::messageBox(&owner, saveFailureText(failure), SaveFailureCaption,
                             platform::MB_OK | platform::MB_ICONEXCLAMATION);
    }
}

void saveRecordsWhilePlaying(RecordsKeeper& keeper, const RecordsFile& record) {
    // The returned failure is dropped here but stays in untoldFailure_ for the end of the program.
    keeper.save(record);
}

void saveRecordsAtEnd(RecordsKeeper& keeper, const RecordsFile& record) {
    keeper.save(record);
    if (const std::string failure = keeper.takeFailure(); !failure.empty()) {
        std::fprintf(stderr, "merovantile: options and statistics not saved: %s\n",
                     failure.c_str());
    }
}

} // namespace mero
