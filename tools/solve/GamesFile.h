// Reading back the games merovantile-solve --line printed, so other tools can look at the
// fair player's games without playing them again.
#pragma once

#include "solver/Position.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mero::solve {

struct PlayedGame {
    std::uint32_t deal = 0;
    std::vector<solver::Move> moves; // every move from the deal, forced ones too
    bool won = false;
};

// A move as --line prints it; nothing for any other text.
std::optional<solver::Move> parseMoveText(const std::string& text);

// The games of deals first … last in the file; nothing when it cannot be read or a line under
// a deal is not a move.
std::optional<std::vector<PlayedGame>> readPlayedGames(const std::string& path, std::uint32_t first,
                                                       std::uint32_t last);

} // namespace mero::solve
