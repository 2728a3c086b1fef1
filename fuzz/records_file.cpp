// The records file: any bytes give a usable record that saves and loads back unchanged, and
// every holder text reads as UTF-8 that is stored again as the same text, the date whole.
#include "FuzzCheck.h"
#include "platform/TextEncoding.h"
#include "records/RecordsFile.h"
#include "records/Statistics.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mero;
    const RecordsFile record = recordsFromFileContents(std::span(data, size));
    MERO_FUZZ_CHECK(record.version.text() == RecordsFileVersion);
    MERO_FUZZ_CHECK(record.settings.difficulty < DifficultyCount);
    const RecordsFileBytes bytes = toBytes(record);
    MERO_FUZZ_CHECK(toBytes(recordsFromFileContents(bytes)) == bytes);
    for (const LevelStats& level : record.levels) {
        const std::string holder = storedHolderText(level);
        MERO_FUZZ_CHECK(platform::isUtf8(holder));
        MERO_FUZZ_CHECK(platform::textFromStoredBytes(platform::storedBytesFromText(holder)) ==
                        holder);
        const std::string name = defaultRecordName(holder);
        MERO_FUZZ_CHECK(platform::characterCount(name) <= MaxRecordNameLength);
        const std::string next = holderText(name, "12·31·99");
        MERO_FUZZ_CHECK(platform::storedBytesFromText(next).size() <= MaxHolderLength);
        MERO_FUZZ_CHECK(next.ends_with(" 12·31·99"));
    }
    return 0;
}
