// The --line format read back.
#include "GamesFile.h"

#include <cstdio>
#include <fstream>

namespace mero::solve {

// Every pattern ends with a %c that only matches when text follows the numbers. The exact count
// check therefore rejects input such as "waste 1 to foundation 2x". Piles are printed counted from
// 1 and stored from 0, so "waste 3 to foundation 1" gives {WasteToFoundation, 2, 0}.
std::optional<solver::Move> parseMoveText(const std::string& text) {
    using solver::Move;
    int a = 0;
    int b = 0;
    char rest = 0;
    if (text == "turn") {
        return Move{Move::Kind::Turn, 0, 0};
    }
    // Waste piles run from 1 to 6 and foundations from 1 to 4; a number outside those ranges gives
    // nothing.
    if (std::sscanf(text.c_str(), "upturned to waste %d%c", &a, &rest) == 1 && a >= 1 && a <= 6) {
        return Move{Move::Kind::UpturnedToWaste, static_cast<std::uint8_t>(a - 1), 0};
    }
    if (std::sscanf(text.c_str(), "upturned to foundation %d%c", &a, &rest) == 1 && a >= 1 &&
        a <= 4) {
        return Move{Move::Kind::UpturnedToFoundation, 0, static_cast<std::uint8_t>(a - 1)};
    }
    if (std::sscanf(text.c_str(), "waste %d to foundation %d%c", &a, &b, &rest) == 2 && a >= 1 &&
        a <= 6 && b >= 1 && b <= 4) {
        return Move{Move::Kind::WasteToFoundation, static_cast<std::uint8_t>(a - 1),
                    static_cast<std::uint8_t>(b - 1)};
    }
    return std::nullopt;
}

// Works as a small state machine. A "deal N: outcome" line starts a game, indented lines are its
// moves, and any other unindented line stops collecting.
std::optional<std::vector<PlayedGame>> readPlayedGames(const std::string& path, std::uint32_t first,
                                                       std::uint32_t last) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::vector<PlayedGame> games;
    std::string line;
    bool keep = false;
    while (std::getline(file, line)) {
        unsigned deal = 0;
        char outcome[16] = {};
        // The outcome is up to 15 lowercase letters, and only "won" counts as a win. A deal
        // outside first…last clears keep, so its moves are skipped without being parsed.
        if (std::sscanf(line.c_str(), "deal %u: %15[a-z]", &deal, outcome) == 2) {
            keep = deal >= first && deal <= last;
            if (keep) {
                games.push_back({deal, {}, std::string(outcome) == "won"});
            }
            continue;
        }
        if (line.rfind("  ", 0) != 0) {
            keep = false; // the summary after the games
            continue;
        }
        if (!keep) {
            continue;
        }
        // The two-space indent is removed first. One move that cannot be parsed discards the whole
        // result.
        const auto move = parseMoveText(line.substr(2));
        if (!move) {
            return std::nullopt;
        }
        // keep is true only after a game has been pushed, so games has an element here.
        games.back().moves.push_back(*move);
    }
    return games;
}

} // namespace mero::solve
