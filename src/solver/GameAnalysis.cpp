// Winnable positions only ever lead back to winnable ones, so the last winnable position of a
// game is found by halving: a handful of open solves instead of one per move. The relaxation
// settles most of the game's end at once, and the open solver, in bounded pieces, the rest.
#include "solver/GameAnalysis.h"

#include "solver/GameAnalysisMessages.h"
#include "solver/ProvenLost.h"

namespace mero::solver {

GameAnalyser::GameAnalyser(const Position& dealt, std::vector<Move> played, AnalysisBudget budget,
                           Where where)
    : played_(std::move(played)), positions_{dealt}, budget_(budget),
      askedElsewhere_(where == Where::Here) {
    for (const Move& move : played_) {
        Position next = positions_.back();
        if (!isLegal(next, move)) {
            break;
        }
        apply(next, move);
        positions_.push_back(next);
    }
    played_.resize(positions_.size() - 1);
}

std::optional<OpenOutcome> GameAnalyser::solveAt(std::size_t index, long work,
                                                 std::stop_token stop) {
    OpenSolverSettings settings;
    settings.workLimit = work;
    const OpenResult result = solveOpen(positions_[index], settings, stop);
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    return result.outcome;
}

void GameAnalyser::lookElsewhere() {
    if (const std::optional<std::string> text = elsewhere_->answer()) {
        const std::optional<GameAnalysis> answer = readAnswer(*text);
        if (answer && fitsThisGame(*answer)) {
            analysis_ = *answer;
            done_ = true;
        }
        elsewhere_.reset();
    } else if (elsewhere_->failed()) {
        elsewhere_.reset();
    }
}

bool GameAnalyser::fitsThisGame(const GameAnalysis& answer) const {
    if (answer.verdict != GameAnalysis::Verdict::CouldHaveWon) {
        return true;
    }
    const int move = answer.lastWinnableBeforeMove;
    if (move < 1 || static_cast<std::size_t>(move) > played_.size() ||
        !(answer.losingMove == played_[static_cast<std::size_t>(move - 1)])) {
        return false;
    }
    Position position = positions_.front();
    for (const Move& next : answer.winningLine) {
        if (!isLegal(position, next)) {
            return false;
        }
        apply(position, next);
    }
    return position.isWon();
}

bool GameAnalyser::step(std::stop_token stop) {
    if (done_) {
        return true;
    }
    if (!askedElsewhere_) {
        askedElsewhere_ = true;
        elsewhere_ = startAnalysisElsewhere(requestText({positions_.front(), played_, budget_}));
    }
    if (elsewhere_) {
        lookElsewhere();
        return done_;
    }
    if (!dealSolved_) {
        OpenSolverSettings settings;
        settings.workLimit = budget_.dealWork;
        OpenResult fromDeal = solveOpen(positions_.front(), settings, stop);
        if (stop.stop_requested()) {
            return false;
        }
        dealSolved_ = true;
        if (fromDeal.outcome != OpenOutcome::Won) {
            analysis_.verdict = fromDeal.outcome == OpenOutcome::Lost
                                    ? GameAnalysis::Verdict::NeverWinnable
                                    : GameAnalysis::Verdict::NoAnswer;
            done_ = true;
            return true;
        }
        analysis_.winningLine = std::move(fromDeal.line);
        // The first position the relaxation proves lost bounds the search from above; a game
        // that is over is lost by then at the latest.
        unwinnable_ = positions_.size();
        for (std::size_t i = 1; i < positions_.size(); ++i) {
            if (isProvenLost(positions_[i])) {
                unwinnable_ = i;
                break;
            }
        }
        if (unwinnable_ == positions_.size()) {
            // Nothing proves the end lost: ask the open solver about the end itself.
            const auto atEnd = solveAt(positions_.size() - 1, budget_.positionWork, stop);
            if (!atEnd) {
                dealSolved_ = false;
                return false;
            }
            if (*atEnd == OpenOutcome::Won || positions_.size() == 1) {
                analysis_.verdict = GameAnalysis::Verdict::NoAnswer; // no move of it lost the deal
                done_ = true;
                return true;
            }
            unwinnable_ = positions_.size() - 1;
        }
        return false;
    }
    if (unwinnable_ - winnable_ <= 1) {
        finish(winnable_);
        return true;
    }
    const std::size_t middle = winnable_ + (unwinnable_ - winnable_) / 2;
    const auto outcome =
        solveAt(middle, retrying_ ? 4 * budget_.positionWork : budget_.positionWork, stop);
    if (!outcome) {
        return false;
    }
    if (*outcome == OpenOutcome::Unknown && !retrying_) {
        retrying_ = true; // the next piece tries again with more work
        return false;
    }
    retrying_ = false;
    // A position left open counts as not known winnable: the move named is then the last one
    // after which a win was still proven.
    (*outcome == OpenOutcome::Won ? winnable_ : unwinnable_) = middle;
    if (unwinnable_ - winnable_ <= 1) {
        finish(winnable_);
        return true;
    }
    return false;
}

void GameAnalyser::finish(std::size_t lastWinnable) {
    analysis_.verdict = GameAnalysis::Verdict::CouldHaveWon;
    analysis_.lastWinnableBeforeMove = static_cast<int>(lastWinnable + 1);
    analysis_.losingMove = played_[lastWinnable];
    done_ = true;
}

std::optional<GameAnalysis> analyseGame(const Position& dealt, const std::vector<Move>& played,
                                        const AnalysisBudget& budget, std::stop_token stop) {
    GameAnalyser analyser(dealt, played, budget);
    while (!analyser.step(stop)) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
    }
    return analyser.answer();
}

} // namespace mero::solver
