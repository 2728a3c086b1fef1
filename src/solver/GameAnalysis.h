// The look back at a lost game: could the deal have been won, and which move of the player's
// was the last one that still left a win? Every budget counts work, never time, so the answer
// is the same on any machine under any load; and the analysis goes in steps, so a caller
// without threads can run it between its other events and still get the whole answer. Where
// the program has named a place elsewhere (GameAnalysisElsewhere.h), the steps only hand it
// the work and look for its answer.
#pragma once

#include "solver/GameAnalysisElsewhere.h"
#include "solver/OpenSolver.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace mero::solver {

struct GameAnalysis {
    enum class Verdict { CouldHaveWon, NeverWinnable, NoAnswer };
    Verdict verdict = Verdict::NoAnswer;
    // For CouldHaveWon: the game was last winnable before the move with this 1-based number,
    // the move `losingMove` of `played`.
    int lastWinnableBeforeMove = 0;
    Move losingMove;
    std::vector<Move> winningLine; // from the deal
};

struct AnalysisBudget {
    // Steps of open-solver work for the deal itself, about ten seconds of one core. Only when
    // this does not settle the deal is there no answer.
    long dealWork = 10 * OpenSolverStepsPerSecond;
    // For each position of the game the search looks at, and once more, four times as much,
    // for a position the first try leaves open.
    long positionWork = OpenSolverStepsPerSecond;
};

class GameAnalyser {
public:
    // Here: never handed to a place elsewhere, as the place itself runs it.
    enum class Where { AnyPlace, Here };

    // `dealt` is the deal with its real stock and `played` the player's moves from it, each
    // legal in turn; the game they make is over.
    GameAnalyser(const Position& dealt, std::vector<Move> played, AnalysisBudget budget = {},
                 Where where = Where::AnyPlace);

    // Does the next piece of the work: one open solve at most, two for the first piece, or,
    // with a place elsewhere, a look for its answer. True once the answer is there.
    // A stop ends the piece early and leaves the analysis where it was.
    bool step(std::stop_token stop = {});
    bool done() const { return done_; }
    const GameAnalysis& answer() const { return analysis_; }

private:
    // Takes the answer from elsewhere when it has come and can be this game's; a place that
    // fails or answers otherwise is dropped, and the work is done here from the next step on.
    void lookElsewhere();
    bool fitsThisGame(const GameAnalysis& answer) const;
    // Whether positions_[index] can still be won, as far as the budget can tell; nothing when
    // stopped.
    std::optional<OpenOutcome> solveAt(std::size_t index, long work, std::stop_token stop);
    void finish(std::size_t lastWinnable);

    std::vector<Move> played_;
    std::vector<Position> positions_;
    AnalysisBudget budget_;
    GameAnalysis analysis_;
    bool dealSolved_ = false;
    bool done_ = false;
    // The halving: positions_[winnable_] is known winnable, none from unwinnable_ on is.
    std::size_t winnable_ = 0;
    std::size_t unwinnable_ = 0;
    bool retrying_ = false;
    // Whether the work was offered elsewhere already (or must stay here), and where it went.
    bool askedElsewhere_;
    std::unique_ptr<AnalysisElsewhere> elsewhere_;
};

// The whole analysis at once. Nothing when stopped.
std::optional<GameAnalysis> analyseGame(const Position& dealt, const std::vector<Move>& played,
                                        const AnalysisBudget& budget = {},
                                        std::stop_token stop = {});

} // namespace mero::solver
