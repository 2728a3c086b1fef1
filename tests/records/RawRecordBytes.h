// Reads and writes fields of a records file straight at their byte offsets, independent
// of the code under test, so that the tests check the layout itself.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mero::testing_support {

using Bytes = std::vector<std::uint8_t>;

inline int rawWord(const Bytes& bytes, std::size_t offset) {
    return bytes.at(offset) | bytes.at(offset + 1) << 8;
}

inline void putWord(Bytes& bytes, std::size_t offset, int value) {
    bytes.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

inline std::string rawText(const Bytes& bytes, std::size_t offset) {
    const std::size_t length = bytes.at(offset);
    return std::string(bytes.begin() + offset + 1, bytes.begin() + offset + 1 + length);
}

inline void putText(Bytes& bytes, std::size_t offset, const std::string& text) {
    bytes.at(offset) = static_cast<std::uint8_t>(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        bytes.at(offset + 1 + k) = static_cast<std::uint8_t>(text[k]);
    }
}

// Offset of LevelStats entry `level` (0 Easy, 1 Intermediate, 2 Hard).
inline std::size_t levelOffset(int level) {
    return 109 + 61 * static_cast<std::size_t>(level);
}

inline Bytes readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeWholeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace mero::testing_support
