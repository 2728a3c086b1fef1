// An analysis as two short texts, so it can run in a place that shares nothing with the caller
// (a page's worker): the request names the dealt game, the moves played and the budget; the
// answer the verdict, the move that lost the deal and the winning line. Reading either back
// checks every field, so a text that is not one of these gives nothing, never a wrong game.
#pragma once

#include "solver/GameAnalysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mero::solver {

struct AnalysisRequest {
    Position dealt;
    std::vector<Move> played;
    AnalysisBudget budget;
};

std::string requestText(const AnalysisRequest& request);
// Nothing unless the text names a position whose cards are a whole deck's, moves of the
// game's kinds and a budget above nothing.
std::optional<AnalysisRequest> readRequest(std::string_view text);

std::string answerText(const GameAnalysis& analysis);
std::optional<GameAnalysis> readAnswer(std::string_view text);

// The whole work of the place elsewhere: the request's text in, the answer's text out, the
// analysis run to its end exactly as the caller's own steps would run it. Empty for a text
// that is no request.
std::string answerRequest(std::string_view request);

} // namespace mero::solver
