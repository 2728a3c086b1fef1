// The calibration's raw material: positions of the fair player's games, each with the chance
// estimate's raw share and whether the game was won.
#pragma once

#include "GamesFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mero::calibrate {

struct Sample {
    int wastePiles = 0;
    std::uint32_t deal = 0;
    double raw = 0;
    bool won = false;
    double standardError = 0; // of the calibrated chance, as the estimate judged it
    int rollouts = 0;
    double cpuSeconds = 0;
    // Cards still in the stock, how far the game has gone; -1 when a file saved without it
    // says nothing.
    int stockSize = -1;
};

// A game to take positions from: its moves when merovantile-solve already played it,
// otherwise none and the fair player plays it.
using GameMoves = solve::PlayedGame;

// The positions at every fourth choice of each game, estimated; nothing when a game's moves
// do not fit its deal. Prints the fair player's wins to standard error.
std::optional<std::vector<Sample>> samplesOfGames(const std::vector<GameMoves>& games,
                                                  int wastePiles, int threads);

bool saveSamples(const std::string& path, const std::vector<Sample>& samples);
std::optional<std::vector<Sample>> loadSamples(const std::string& path);

std::vector<Sample> ofPiles(const std::vector<Sample>& samples, int wastePiles);

// The estimate's cost and steadiness, and the games' wins, for each difficulty.
void reportEstimates(const std::vector<Sample>& samples, const std::vector<int>& difficulties);

} // namespace mero::calibrate
