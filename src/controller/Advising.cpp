// The advice commands as the thinking job: Best Move and Play for Me ask the fair player,
// Chances the chance estimate, Analyse Game the open solver. The work gets copies of what it
// needs, since it runs beside the game; its advice is taken by a poll.
#include "controller/GameController.h"
#include "game/Rules.h"
#include "solver/FairPlayer.h"
#include "solver/GameAnalysis.h"
#include "solver/GameStateConversion.h"

#include <memory>

namespace mero {
namespace {

Thinking::Work fairMoveWork(const GameState& game, Advice::Kind kind) {
    return [position = solver::seenPositionOfGame(game), kind](std::stop_token stop) {
        const std::optional<solver::FairDecision> decision =
            solver::chooseFairMove(position, solver::NormalFairPlayer, stop);
        if (!decision) {
            return Advice{};
        }
        return Advice{.kind = kind, .move = solver::toGameMove(decision->move)};
    };
}

GameAnalysisAdvice analysisAdvice(const solver::GameAnalysis& analysis, const GameState& dealt,
                                  const std::vector<Move>& played) {
    GameAnalysisAdvice advice;
    switch (analysis.verdict) {
    case solver::GameAnalysis::Verdict::NeverWinnable:
        advice.verdict = GameAnalysisAdvice::Verdict::NeverWinnable;
        return advice;
    case solver::GameAnalysis::Verdict::NoAnswer:
        advice.verdict = GameAnalysisAdvice::Verdict::NoAnswer;
        return advice;
    case solver::GameAnalysis::Verdict::CouldHaveWon:
        break;
    }
    advice.verdict = GameAnalysisAdvice::Verdict::CouldHaveWon;
    advice.lastWinnableBeforeMove = analysis.lastWinnableBeforeMove;
    advice.beforeLosingMove = dealt;
    for (int k = 0; k + 1 < analysis.lastWinnableBeforeMove; ++k) {
        apply(advice.beforeLosingMove, played[static_cast<std::size_t>(k)]);
    }
    advice.losingMove = played[static_cast<std::size_t>(analysis.lastWinnableBeforeMove - 1)];
    for (const solver::Move& move : analysis.winningLine) {
        advice.winningLine.push_back(solver::toGameMove(move));
    }
    return advice;
}

} // namespace

void GameController::startThinking(Thinking::Work work, std::int64_t nowMs) {
    thinking_.start(std::move(work), nowMs);
    notify({.kind = GameChange::Kind::ThinkingStarted});
}

void GameController::startThinkingInSteps(Thinking::Step step, std::int64_t nowMs) {
    thinking_.startInSteps(std::move(step), nowMs);
    notify({.kind = GameChange::Kind::ThinkingStarted});
}

void GameController::thinkOfFairMove(Advice::Kind kind, std::int64_t nowMs) {
    startThinking(fairMoveWork(state_, kind), nowMs);
}

bool GameController::bestMove(std::int64_t nowMs) {
    if (state_.gameOver) {
        return false;
    }
    thinkOfFairMove(Advice::Kind::BestMove, nowMs);
    return true;
}

void GameController::chances(std::int64_t nowMs) {
    startThinking(
        [position = solver::seenPositionOfGame(state_)](std::stop_token stop) {
            const std::optional<solver::ChanceEstimate> estimate =
                solver::estimateChance(position, {}, stop);
            if (!estimate) {
                return Advice{};
            }
            return Advice{.kind = Advice::Kind::Chances, .chance = *estimate};
        },
        nowMs);
}

bool GameController::analyseGame(std::int64_t nowMs) {
    if (!dealtGame_) {
        return false;
    }
    std::vector<solver::Move> played;
    for (const Move& move : playedMoves_) {
        const std::optional<solver::Move> converted = solver::fromGameMove(move);
        if (!converted) {
            return false;
        }
        played.push_back(*converted);
    }
    // The analyser is shared by the pieces of work, which run one at a time.
    auto analyser = std::make_shared<solver::GameAnalyser>(solver::positionOfGame(*dealtGame_),
                                                           std::move(played));
    startThinkingInSteps(
        [analyser, dealt = *dealtGame_,
         played = playedMoves_](std::stop_token stop) -> std::optional<Advice> {
            if (!analyser->step(stop)) {
                return std::nullopt;
            }
            return Advice{.kind = Advice::Kind::Analysis,
                          .analysis = analysisAdvice(analyser->answer(), dealt, played)};
        },
        nowMs);
    return true;
}

std::optional<Advice> GameController::pollThinking() {
    std::optional<Advice> advice = thinking_.takeAnswer();
    if (!advice || advice->kind != Advice::Kind::PlayForMe) {
        return advice;
    }
    if (!playingForMe_) {
        return Advice{};
    }
    if (!check(state_, advice->move).allowed()) {
        // Nothing the player did can make the fair player's move illegal; stop rather than
        // play on from a position it did not expect.
        stopPlayingForMe();
        return Advice{.kind = Advice::Kind::PlayForMeStopped};
    }
    return advice;
}

} // namespace mero
