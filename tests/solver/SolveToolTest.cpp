// merovantile-solve's command line and summary.
#include "SolveOptions.h"
#include "SolveSummary.h"

#include <gtest/gtest.h>

namespace mero::solve {
namespace {

TEST(SolveOptions, ReadsAFullCommandLine) {
    // Options may come in any order, and "--deals 10-20" gives both ends of an inclusive range, so
    // firstDeal is 10 and lastDeal is 20.
    const auto parsed = parseSolveOptions({"--piles", "5", "--deals", "10-20", "--player", "normal",
                                           "--samples", "800", "--threads", "3", "--line"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->wastePiles, 5);
    EXPECT_EQ(parsed.options->firstDeal, 10U);
    EXPECT_EQ(parsed.options->lastDeal, 20U);
    EXPECT_EQ(parsed.options->player, PlayerKind::Normal);
    EXPECT_EQ(parsed.options->samples, 800);
    EXPECT_EQ(parsed.options->threads, 3);
    EXPECT_TRUE(parsed.options->printLine);
    // A single deal number stands for a one-deal range, and "--open" takes the place of
    // "--player".
    EXPECT_TRUE(parseSolveOptions({"--piles", "4", "--deals", "7", "--open"}).options);
    // "--line" given first still sets printLine, so flags are not tied to a position.
    const auto withLine = parseSolveOptions({"--line", "--piles", "6", "--deals", "7", "--open"});
    ASSERT_TRUE(withLine.options) << withLine.error;
    EXPECT_TRUE(withLine.options->printLine);
}

// Every refused command line must give no options and a non-empty error to show the user.
TEST(SolveOptions, RefusesWhatItCannotRun) {
    // In turn: three piles, a reversed range, deal 0, a range end that is not a number, an end of
    // 4294967295, an unknown player, neither a player nor "--open", both of them, zero threads,
    // "--player" without a value, no "--piles", an unknown flag, "strong" alone, five samples for
    // "normal" (800 is accepted above), and "--samples" with "greedy" or with "--open".
    const std::vector<std::vector<std::string>> refused = {
        {"--piles", "3", "--deals", "1-2", "--player", "normal"},
        {"--piles", "4", "--deals", "5-2", "--player", "normal"},
        {"--piles", "4", "--deals", "0-2", "--player", "normal"},
        {"--piles", "4", "--deals", "1-x", "--player", "normal"},
        {"--piles", "4", "--deals", "1-4294967295", "--player", "normal"},
        {"--piles", "4", "--deals", "1-2", "--player", "clever"},
        {"--piles", "4", "--deals", "1-2"},
        {"--piles", "4", "--deals", "1-2", "--player", "normal", "--open"},
        {"--piles", "4", "--deals", "1-2", "--player", "normal", "--threads", "0"},
        {"--piles", "4", "--deals", "1-2", "--player"},
        {"--deals", "1-2", "--player", "normal"},
        {"--piles", "4", "--deals", "1-2", "--player", "normal", "--fast"},
        {"--piles", "4", "--deals", "1-2", "--player", "strong"},
        {"--piles", "4", "--deals", "1-2", "--player", "normal", "--samples", "5"},
        {"--piles", "4", "--deals", "1-2", "--player", "greedy", "--samples", "100"},
        {"--piles", "4", "--deals", "1-2", "--open", "--samples", "100"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = parseSolveOptions(arguments);
        // The last argument is printed so that a failing case can be found among the others.
        EXPECT_FALSE(parsed.options) << arguments[arguments.size() - 1];
        EXPECT_FALSE(parsed.error.empty());
    }
}

// Each Move's first index is written as a waste pile and its second as a foundation, both one
// higher than stored: waste index 5 becomes "waste 6", and foundation index 3 becomes "foundation
// 4".
TEST(SolveSummary, MovesAreWrittenWithPilesCountedFromOne) {
    using Kind = solver::Move::Kind;
    const std::vector<std::pair<solver::Move, std::string>> cases = {
        {{Kind::Turn, 0, 0}, "turn"},
        {{Kind::UpturnedToWaste, 5, 0}, "upturned to waste 6"},
        {{Kind::UpturnedToFoundation, 0, 3}, "upturned to foundation 4"},
        {{Kind::WasteToFoundation, 2, 0}, "waste 3 to foundation 1"},
    };
    for (const auto& [move, text] : cases) {
        EXPECT_EQ(moveText(move), text);
    }
}

// The decision times of all deals are pooled as 10, 30 and 20 ms, so the mean and median are 20 ms
// and both p90 and p99 fall on 30 ms; the third deal adds no times.
TEST(SolveSummary, EndsWithTheWinsLine) {
    std::vector<DealResult> results(3);
    results[0].outcome = solver::OpenOutcome::Won;
    results[0].decisionSeconds = {0.010, 0.030};
    results[1].outcome = solver::OpenOutcome::Lost;
    results[1].decisionSeconds = {0.020};
    results[2].outcome = solver::OpenOutcome::Won;
    const std::string text = summary(results, false);
    // "wins 2 of 3" is 66.7 %, and it must be the last line of the summary.
    EXPECT_TRUE(text.ends_with("\nwins 2 of 3 (66.7 %)\n")) << text;
    EXPECT_NE(text.find("mean 20.00 ms, median 20.00 ms, p90 30.00 ms, p99 30.00 ms"),
              std::string::npos)
        << text;
    // 20.8 % … 93.9 % is the Wilson score interval for 2 wins in 3 at z = 1.96.
    EXPECT_NE(text.find("95 % interval 20.8 % ... 93.9 %"), std::string::npos) << text;
}

// Reading the fifth value as seconds taken: deal 1 at 0.5 ms is within 1 ms, deal 2 at 50 ms is
// within 100 ms, and the loss at 2 s is within 10 s, so a loss counts as solved; the Unknown deal
// counts under no limit.
TEST(SolveSummary, OpenSolverSharesCountAnswersWithinEachLimit) {
    std::vector<DealResult> results(4);
    results[0] = {1, solver::OpenOutcome::Won, 0, {}, 0.0005, 120};
    results[1] = {2, solver::OpenOutcome::Won, 0, {}, 0.05, 120};
    results[2] = {3, solver::OpenOutcome::Lost, 0, {}, 2.0, 0};
    results[3] = {4, solver::OpenOutcome::Unknown, 0, {}, 10.0, 0};
    const std::string text = summary(results, true);
    EXPECT_NE(text.find("solved within 1 ms: 1 of 4 (25.0 %)"), std::string::npos) << text;
    EXPECT_NE(text.find("solved within 100 ms: 2 of 4 (50.0 %)"), std::string::npos) << text;
    EXPECT_NE(text.find("solved within 10000 ms: 3 of 4 (75.0 %)"), std::string::npos) << text;
    // Only the two Won deals count as wins, so losses and unknowns both lower the share.
    EXPECT_TRUE(text.ends_with("\nwins 2 of 4 (50.0 %)\n")) << text;
}

} // namespace
} // namespace mero::solve
