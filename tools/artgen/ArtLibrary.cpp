// Reading the legend and the pixel-art grid files.
#include "ArtLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

// Error prefix of file name and line, e.g. "cards.txt:7: ".
std::string where(const std::filesystem::path& file, int line) {
    return file.filename().string() + ":" + std::to_string(line) + ": ";
}

} // namespace

// The legend comes first because every grid character is looked up in it.
ArtLibrary::ArtLibrary(const std::filesystem::path& folder) {
    readLegend(folder / "legend.txt");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt" && entry.path().filename() != "legend.txt")
            files.push_back(entry.path());
    // Sorted, so which file reports a duplicate grid name does not depend on directory order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        readGrids(file);
}

const IndexedImage& ArtLibrary::grid(const std::string& name) const {
    const auto found = grids_.find(name);
    if (found == grids_.end())
        throw std::runtime_error("no pixel-art grid named '" + name + "'");
    return found->second;
}

// Lines "C index comment": the character C stands for palette index 0..15, or with
// "role N" for the picture-chosen colour N; "C transparent" lets the ground show.
void ArtLibrary::readLegend(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        // Only the leading words are read, so the rest of the line is a comment.
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream words(text);
        std::string character, value;
        words >> character >> value;
        if (character.size() != 1 || value.empty())
            throw std::runtime_error(where(file, lineNumber) + "expected 'C value'");
        // A character given twice keeps the value from its last line.
        if (value == "transparent") {
            legend_[character[0]] = Transparent;
        } else if (value == "role") {
            int role = 0;
            words >> role;
            // Role N becomes FirstRole + N, e.g. role 2 is 18, above the sixteen palette indices.
            legend_[character[0]] = static_cast<std::uint8_t>(FirstRole + role);
        } else {
            // std::stoi throws std::invalid_argument when the value is not a number.
            legend_[character[0]] = static_cast<std::uint8_t>(std::stoi(value));
        }
    }
}

// A grid starts with "@ name" and runs to the next blank line; '#' lines are comments.
void ArtLibrary::readGrids(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::string text, name;
    std::vector<std::string> rows;
    int lineNumber = 0, startLine = 0;
    // Closes the open grid, taking its width from the first row; it runs at every header, at every
    // blank line and at the end, and does nothing when no grid is open, so extra blank lines are
    // harmless.
    auto finish = [&] {
        if (name.empty())
            return;
        const auto width = rows.empty() ? 0 : rows.front().size();
        IndexedImage image(static_cast<int>(width), static_cast<int>(rows.size()));
        for (std::size_t y = 0; y < rows.size(); ++y) {
            // Rows start on the line after the header, hence startLine + 1 + y.
            if (rows[y].size() != width)
                throw std::runtime_error(where(file, startLine + 1 + static_cast<int>(y)) +
                                         "row of grid '" + name + "' is " +
                                         std::to_string(rows[y].size()) + " wide, not " +
                                         std::to_string(width));
            for (std::size_t x = 0; x < width; ++x) {
                const auto found = legend_.find(rows[y][x]);
                if (found == legend_.end())
                    throw std::runtime_error(where(file, startLine + 1 + static_cast<int>(y)) +
                                             "character '" + rows[y][x] + "' is not in the legend");
                image.set(static_cast<int>(x), static_cast<int>(y), found->second);
            }
        }
        // A name already read, from any file, throws at the second header's line.
        if (!grids_.emplace(name, std::move(image)).second)
            throw std::runtime_error(where(file, startLine) + "grid '" + name + "' twice");
        // Cleared so that the next blank line or header does not store the grid again.
        name.clear();
        rows.clear();
    };
    while (std::getline(in, text)) {
        ++lineNumber;
        // Strips CR and trailing spaces so that CRLF files and stray spaces do not change a row's
        // width.
        while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        // Comment lines neither end a grid nor become rows.
        if (!text.empty() && text[0] == '#')
            continue;
        if (text.rfind("@ ", 0) == 0) {
            finish();
            name = text.substr(2);
            startLine = lineNumber;
        } else if (text.empty()) {
            finish();
        } else if (!name.empty()) {
            rows.push_back(text);
        } else {
            // For instance, a row after a blank line has closed its grid without a new header.
            throw std::runtime_error(where(file, lineNumber) + "row outside a grid");
        }
    }
    // For a grid that runs to the end of the file.
    finish();
}

} // namespace artgen
