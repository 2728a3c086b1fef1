// merovantile-contactsheet [--scale N] [--only NAME,...] [--resources DIR] OUTPUT.png:
// lays out every bitmap, icon and cursor of resources/ at its own size and magnified,
// each with its file name, on one sheet.
#include "LabelFont.h"
#include "Picture.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace contactsheet {
namespace {

namespace fs = std::filesystem;

// SheetWidth caps the sheet's width, Gap separates both cards and rows, and Margin borders all
// four sides.
constexpr int SheetWidth = 1900, Gap = 10, Margin = 12;
constexpr std::uint32_t Background = 0xFF008080, LabelColour = 0xFFFFFFFF;

// Filled in by parseOptions; the defaults apply to anything the command line leaves out.
struct Options {
    int scale = 2;              // the magnified copy beside each image
    std::set<std::string> only; // file names without extension; empty shows all
    fs::path resources = MERO_RESOURCES_DIR;
    fs::path output;
};

const char* const Usage =
    "usage: merovantile-contactsheet [--scale N] [--only NAME,...] [--resources DIR] OUTPUT.png";

// The words are the arguments after the program name. An option that takes a value consumes the
// next word. The one word not starting with "--" is the output, and a second such word throws. The
// invalid_argument makes main print the usage and exit with 2.
Options parseOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool takesValue = word == "--scale" || word == "--only" || word == "--resources";
        if (takesValue && i + 1 == words.size())
            throw std::invalid_argument(word + " needs a value");
        if (word == "--scale") {
            const std::string& value = words[++i];
            // Only a single digit from 1 to 8 passes, so "10" and "08" are both refused.
            if (value.empty() || value.size() > 1 || value[0] < '1' || value[0] > '8')
                throw std::invalid_argument("--scale takes 1 ... 8, not '" + value + "'");
            options.scale = value[0] - '0';
        } else if (word == "--only") {
            // Splits on commas and skips empty names, so "a,,b," gives {a, b}. A repeated --only
            // adds to the set.
            std::istringstream names(words[++i]);
            for (std::string name; std::getline(names, name, ',');)
                if (!name.empty())
                    options.only.insert(name);
        } else if (word == "--resources") {
            options.resources = words[++i];
        } else if (word.rfind("--", 0) == 0 || !options.output.empty()) {
            throw std::invalid_argument("unexpected '" + word + "'");
        } else {
            options.output = word;
        }
    }
    if (options.output.empty())
        throw std::invalid_argument("no output file");
    return options;
}

struct Entry {
    std::string label;
    Picture picture;
};

// Card numbers in numeric order, then the named images alphabetically.
bool before(const fs::path& a, const fs::path& b) {
    // A stem that starts with a digit ranks by the number its leading digits make, so "12b" ranks
    // 12. Every other stem ranks 1000, which puts it after the numbered cards; ties are broken by
    // file name.
    const auto number = [](const fs::path& p) {
        const std::string stem = p.stem().string();
        return std::isdigit(static_cast<unsigned char>(stem.front())) ? std::stoi(stem) : 1000;
    };
    if (number(a) != number(b))
        return number(a) < number(b);
    return a.filename() < b.filename();
}

// Reads the folders in the order bitmaps, icons, cursors, and sorts each folder by before(). An
// --only name matches a stem in any folder. A missing folder or an undecodable file throws, and
// main reports it with exit 1.
std::vector<Entry> loadAll(const Options& options) {
    std::vector<Entry> entries;
    for (const char* folder : {"bitmaps", "icons", "cursors"}) {
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(options.resources / folder))
            if (options.only.empty() || options.only.count(file.path().stem().string()) != 0)
                files.push_back(file.path());
        std::sort(files.begin(), files.end(), before);
        for (const auto& file : files)
            entries.push_back({file.filename().string(), decodeImageFile(file)});
    }
    // This also fires when the folders are simply empty, not only when --only matched nothing.
    if (entries.empty())
        throw std::runtime_error("no image matches --only");
    return entries;
}

// First assigns each card a place, wrapping into rows. Then it sizes the sheet from those places
// and draws each card in the same order.
Picture layOut(const std::vector<Entry>& entries, const LabelFont& font, int scale) {
    struct Placed {
        int x, y;
    };
    std::vector<Placed> places;
    int x = Margin, y = Margin, rowHeight = 0, widest = 0;
    for (const auto& entry : entries) {
        // A card is the original, a 4-pixel gap and the magnified copy side by side, or the
        // label's width if that is wider. For example, a 32-pixel icon at scale 2 gives 32*3+4 =
        // 100.
        const int width = std::max(entry.picture.width * (scale + 1) + 4, font.width(entry.label));
        // The magnified copy is the tallest picture on the card; the label sits below it, with 4
        // pixels of slack.
        const int height = entry.picture.height * scale + font.height() + 4;
        // Wraps when the card would cross the right margin. The first card of a row is never
        // wrapped, so a card wider than the sheet gets its own row and is clipped.
        if (x + width > SheetWidth - Margin && x > Margin) {
            x = Margin;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += width + Gap;
        // widest holds the right edge of the furthest card plus one Gap, so the sheet width below
        // removes that Gap and adds the Margin.
        widest = std::max(widest, x);
        rowHeight = std::max(rowHeight, height);
    }
    Picture sheet(std::min(SheetWidth, widest - Gap + Margin), y + rowHeight + Margin, Background);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [picture, place] = std::pair{entries[i].picture, places[i]};
        sheet.draw(picture, place.x, place.y, 1);
        // The magnified copy starts 4 pixels right of the original, matching the width reserved
        // above.
        sheet.draw(picture, place.x + picture.width + 4, place.y, scale);
        // The label starts 2 pixels below the magnified copy, inside the font height plus 4 that
        // was reserved.
        font.draw(sheet, place.x, place.y + picture.height * scale + 2, entries[i].label,
                  LabelColour);
    }
    return sheet;
}

} // namespace
} // namespace contactsheet

// Argument errors print the usage and return 2; failures in loading, decoding or writing return 1.
// The label font always comes from MERO_RESOURCES_DIR, even when --resources names another folder.
int main(int argc, char** argv) {
    contactsheet::Options options;
    try {
        options = contactsheet::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "merovantile-contactsheet: " << error.what() << "\n"
                  << contactsheet::Usage << "\n";
        return 2;
    }
    try {
        const contactsheet::LabelFont font(std::filesystem::path(MERO_RESOURCES_DIR) / "fonts" /
                                           "SYSTEM.glyphs");
        contactsheet::writePng(
            contactsheet::layOut(contactsheet::loadAll(options), font, options.scale),
            options.output);
    } catch (const std::exception& error) {
        std::cerr << "merovantile-contactsheet: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
