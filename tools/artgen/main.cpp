// merovantile-artgen OUTPUT_DIR: draws every bitmap, icon and cursor of the program and
// writes them as Windows BMP, ICO and CUR files under OUTPUT_DIR.
#include "AboutImages.h"
#include "ArtLibrary.h"
#include "BmpEncoder.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "CourtCards.h"
#include "StandardPalette.h"
#include "TableImages.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {
namespace {

// The palette as a vector, in the form the encoders take.
const std::vector<Rgb> SixteenColours(StandardPalette.begin(), StandardPalette.end());

// Writes encoded pictures under the output root into the bitmaps, icons and cursors folders,
// creating all three when constructed.
class ResourceWriter {
public:
    explicit ResourceWriter(const std::filesystem::path& root) : root_(root) {
        for (const char* folder : {"bitmaps", "icons", "cursors"})
            std::filesystem::create_directories(root_ / folder);
    }

    // A 4-bit BMP with the full palette, so pixel values are written as palette indices unchanged.
    void sixteenColours(const std::string& name, const IndexedImage& image) {
        write("bitmaps/" + name + ".bmp", encodeBmp(image, SixteenColours, 4));
    }

    // Two colours: white stays white, everything else becomes the ink.
    void twoColours(const std::string& name, const IndexedImage& image, Rgb ink) {
        // The palette is {ink, white}, so index 0 from inkAndWhite becomes the ink.
        write("bitmaps/" + name + ".bmp", encodeBmp(inkAndWhite(image), {ink, {255, 255, 255}}, 1));
    }

    void icon(const std::string& name, const IndexedImage& image, bool twoColour) {
        write("icons/" + name + ".ico",
              twoColour ? encodeIcon(inkAndWhite(image), {{0, 0, 0}, {255, 255, 255}}, 1)
                        : encodeIcon(image, SixteenColours, 4));
    }

    void cursor(const std::string& name, const IndexedImage& image, int hotX, int hotY) {
        write("cursors/" + name + ".cur",
              encodeCursor(inkAndWhite(image), {{0, 0, 0}, {255, 255, 255}}, hotX, hotY));
    }

private:
    std::filesystem::path root_;

    // Opaque White becomes index 1 and every other opaque colour becomes 0, while Transparent is
    // kept for the icon and cursor encoders. The image is taken by value, so the caller's copy is
    // unchanged.
    static IndexedImage inkAndWhite(IndexedImage image) {
        for (auto& pixel : image.pixels)
            if (pixel != Transparent)
                pixel = pixel == White ? 1 : 0;
        return image;
    }

    // Replaces any existing file. A failure to open or write raises runtime_error, which main
    // reports before returning 1.
    void write(const std::string& relative, const Bytes& bytes) {
        std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + (root_ / relative).string());
    }
};

// Files are named by card code, "1" to "52". Colour cards keep 16 colours, and the rest are
// two-colour in Red or Black by suit; the King of spades' animation frames follow as 13A and 13B.
void writeCards(ResourceWriter& writer, const ArtLibrary& art) {
    for (int card = 1; card <= 52; ++card) {
        const IndexedImage face = drawCardFace(art, card);
        if (isSixteenColourCard(card))
            writer.sixteenColours(std::to_string(card), face);
        else
            writer.twoColours(std::to_string(card), face,
                              isRed(suitOf(card)) ? StandardPalette[Red] : StandardPalette[Black]);
    }
    writer.sixteenColours("13A", drawKingFrame(art, KingPose::Winking));
    writer.sixteenColours("13B", drawKingFrame(art, KingPose::Laughing));
}

// Back 0 to 7 is written as "BACK1A" to "BACK1H".
void writeBacks(ResourceWriter& writer) {
    for (int back = 0; back < BackCount; ++back)
        writer.sixteenColours(std::string("BACK1") + static_cast<char>('A' + back),
                              drawCardBack(back));
    // "BACK1" is kept beside the others but never shown: the first back with one
    // pixel of its field changed.
    IndexedImage first = drawCardBack(0);
    // The centre pixel (31, 44) is set to Yellow, or to White if it is already Yellow, so BACK1
    // always differs from BACK1A.
    first.set(CardWidth / 2, CardHeight / 2,
              first.at(CardWidth / 2, CardHeight / 2) == Yellow ? White : Yellow);
    writer.sixteenColours("BACK1", first);
}

void writeTablePictures(ResourceWriter& writer, const ArtLibrary& art) {
    writer.sixteenColours("WPILE", drawPileBase(LightGrey));
    writer.sixteenColours("GPILE", drawPileBase(Green));
    writer.twoColours("BORDER", drawPileBase(White), StandardPalette[Black]);
    writer.sixteenColours("GAMEOVER", drawGameOver(art));
    // Each symbol is laid on white, so its transparent pixels become White in the 16-colour
    // bitmap.
    for (const auto& [name, grid] :
         {std::pair{"CLUB", "symbol-club"}, std::pair{"DIAM", "symbol-diamond"},
          std::pair{"HEART", "symbol-heart"}, std::pair{"SPADE", "symbol-spade"}}) {
        const IndexedImage& symbol = art.grid(grid);
        IndexedImage picture(symbol.width, symbol.height, White);
        picture.draw(symbol, 0, 0);
        writer.sixteenColours(name, picture);
    }
}

// ASPLOGO and ASPLOGOEGA differ only in the size passed to drawMemberLogo. The hand cursor's hot
// spot is at (15, 4).
void writeAboutPictures(ResourceWriter& writer, const ArtLibrary& art) {
    writer.twoColours("ASPLOGO", drawMemberLogo(86), StandardPalette[Black]);
    writer.twoColours("ASPLOGOEGA", drawMemberLogo(65), StandardPalette[Black]);
    writer.sixteenColours("IXOYEBMP", drawFishFace(false));
    writer.sixteenColours("RIXOYEBMP", drawFishFace(true));
    writer.icon("MERO", drawCardFanIcon(art, false), false);
    writer.icon("APROGICON", drawCardFanIcon(art, true), false);
    writer.icon("IXOYE", drawFishIcon(), true);
    writer.icon("THECROSS", drawCrossIcon(), true);
    writer.cursor("HAND", art.grid("cursor-hand"), 15, 4);
}

} // namespace
} // namespace artgen

// Returns 2 for wrong usage, 1 for any exception thrown while drawing or writing, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: merovantile-artgen OUTPUT_DIR\n";
        return 2;
    }
    try {
        // The art library is loaded from MERO_ART_DIR before the writer creates the output
        // folders.
        const artgen::ArtLibrary art(MERO_ART_DIR);
        artgen::ResourceWriter writer(argv[1]);
        artgen::writeCards(writer, art);
        artgen::writeBacks(writer);
        artgen::writeTablePictures(writer, art);
        artgen::writeAboutPictures(writer, art);
    } catch (const std::exception& error) {
        std::cerr << "merovantile-artgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
