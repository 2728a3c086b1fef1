// Stands in for a fuzz target: the loader must take any file at all and give a record
// that the game can use and that saves and loads back unchanged.
#include "RawRecordBytes.h"
#include "TemporaryDirectory.h"
#include "records/RecordsFile.h"
#include "records/RecordsFileStorage.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace mero {
namespace {

using namespace testing_support;

void expectUsable(const RecordsFile& record) {
    EXPECT_EQ(record.version.text(), "1.12");
    EXPECT_LT(record.settings.difficulty, 3);
    for (const LevelStats& level : record.levels) {
        EXPECT_LE(level.holder.text().size(), 50u);
    }
    // What the game writes back reads back the same.
    const RecordsFileBytes bytes = toBytes(record);
    EXPECT_EQ(toBytes(recordsFromFileContents(bytes)), bytes);
}

Bytes validFile() {
    Bytes bytes(392, 0);
    putText(bytes, 0, "1.12");
    return bytes;
}

TEST(RecordsFileLoader, AnyContentsGiveAUsableRecord) {
    std::mt19937 random(20260101);
    const auto below = [&](int n) { return static_cast<int>(random() % n); };
    for (int round = 0; round < 3000; ++round) {
        Bytes contents;
        if (round % 2 == 0) {
            contents.resize(below(700));
            for (auto& b : contents) {
                b = static_cast<std::uint8_t>(random());
            }
        } else {
            // A valid file with a few bytes changed, and sometimes cut or lengthened.
            contents = validFile();
            for (int k = below(8); k >= 0; --k) {
                contents[below(392)] = static_cast<std::uint8_t>(random());
            }
            if (below(4) == 0) {
                contents.resize(below(600));
            }
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectUsable(recordsFromFileContents(contents));
        if (HasFailure()) {
            return;
        }
    }
}

TEST(RecordsFileLoader, FilesThatAreNoRecordAtAllLoadAsDefaults) {
    TemporaryDirectory directory;
    // A directory where the file should be, a path through a file, and a named pipe.
    std::filesystem::create_directory(directory.file("MEROPAT.DAT"));
    writeWholeFile(directory.file("plain"), Bytes(10, 1));
    ASSERT_EQ(::mkfifo(directory.file("pipe").c_str(), 0600), 0); // never waited on
    for (const std::string& path :
         {directory.file("MEROPAT.DAT"), directory.file("plain/MEROPAT.DAT"),
          directory.file("pipe"), std::string()}) {
        const RecordsFile record = loadRecordsFile(path);
        EXPECT_EQ(toBytes(record), toBytes(defaultRecordsFile())) << path;
    }
}

} // namespace
} // namespace mero
