// merovantile-contactsheet OUTPUT.png: lays out every bitmap, icon and cursor of
// resources/ at its own size and doubled, each with its file name, on one sheet.
#include "LabelFont.h"
#include "Picture.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace contactsheet {
namespace {

namespace fs = std::filesystem;

constexpr int SheetWidth = 1900, Gap = 10, Margin = 12;
constexpr std::uint32_t Background = 0xFF008080, LabelColour = 0xFFFFFFFF;

struct Entry {
    std::string label;
    Picture picture;
};

// Card numbers in numeric order, then the named images alphabetically.
bool before(const fs::path& a, const fs::path& b) {
    const auto number = [](const fs::path& p) {
        const std::string stem = p.stem().string();
        return std::isdigit(static_cast<unsigned char>(stem.front())) ? std::stoi(stem) : 1000;
    };
    if (number(a) != number(b))
        return number(a) < number(b);
    return a.filename() < b.filename();
}

std::vector<Entry> loadAll(const fs::path& resources) {
    std::vector<Entry> entries;
    for (const char* folder : {"bitmaps", "icons", "cursors"}) {
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(resources / folder))
            files.push_back(file.path());
        std::sort(files.begin(), files.end(), before);
        for (const auto& file : files)
            entries.push_back({file.filename().string(), decodeImageFile(file)});
    }
    return entries;
}

Picture layOut(const std::vector<Entry>& entries, const LabelFont& font) {
    struct Placed {
        int x, y;
    };
    std::vector<Placed> places;
    int x = Margin, y = Margin, rowHeight = 0;
    for (const auto& entry : entries) {
        const int width = std::max(entry.picture.width * 3 + 4, font.width(entry.label));
        const int height = entry.picture.height * 2 + font.height() + 4;
        if (x + width > SheetWidth - Margin) {
            x = Margin;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += width + Gap;
        rowHeight = std::max(rowHeight, height);
    }
    Picture sheet(SheetWidth, y + rowHeight + Margin, Background);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [picture, place] = std::pair{entries[i].picture, places[i]};
        sheet.draw(picture, place.x, place.y, 1);
        sheet.draw(picture, place.x + picture.width + 4, place.y, 2);
        font.draw(sheet, place.x, place.y + picture.height * 2 + 2, entries[i].label, LabelColour);
    }
    return sheet;
}

} // namespace
} // namespace contactsheet

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: merovantile-contactsheet OUTPUT.png\n";
        return 2;
    }
    try {
        const std::filesystem::path resources = MERO_RESOURCES_DIR;
        const contactsheet::LabelFont font(resources / "fonts" / "SYSTEM.glyphs");
        contactsheet::writePng(contactsheet::layOut(contactsheet::loadAll(resources), font),
                               argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "merovantile-contactsheet: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
