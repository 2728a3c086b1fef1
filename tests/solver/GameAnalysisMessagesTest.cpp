// Analyse Game handed elsewhere (a page's worker): the request and the answer survive their
// texts whole, a text that is not one is refused, and the analyser gives the answer it would
// have worked out itself, whether the place answers, fails or answers nonsense.
#include "solver/GameAnalysisMessages.h"

#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "solver/BasePolicy.h"
#include "solver/Choices.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mero::solver {
namespace {

// Easy deal 3 as the base policy loses it: the analysis names a move, in moments.
struct LostGame {
    // Members initialise in declaration order, so dealt is ready before the lambda copies it; only
    // the copy is played to its end, and dealt stays as dealt for every analysis that starts from
    // it.
    Position dealt = dealtPosition(stockForDeal(3), 6);
    std::vector<Move> played = [this] {
        Position position = dealt;
        return testing_support::playOnByBasePolicy(position);
    }();
};

// The function-local static is built on the first call only, so every test in this file shares one
// played game instead of replaying the base policy each time.
const LostGame& lostGame() {
    static const LostGame game;
    return game;
}

// A small budget: the texts and the places are under test here, not the search.
AnalysisBudget smallBudget() {
    // Only the two work limits are set here; they are also the budget fields that
    // ARequestReadsBackWhole checks after the round trip.
    AnalysisBudget budget;
    budget.dealWork = 400000;
    budget.positionWork = 50000;
    return budget;
}

// Worked out here, once.
const GameAnalysis& analysedHere() {
    // Steps an analyser told to work here until step reports it is done; this in-process answer is
    // the reference that every message and place test compares with.
    static const GameAnalysis analysis = [] {
        GameAnalyser analyser(lostGame().dealt, lostGame().played, smallBudget(),
                              GameAnalyser::Where::Here);
        // step returns false while work remains, so the empty body just calls it again.
        while (!analyser.step()) {
        }
        return analyser.answer();
    }();
    return analysis;
}

// Compares the four fields an answer carries: verdict, move number, losing move and winning line.
void expectSameAnswer(const GameAnalysis& got, const GameAnalysis& expected) {
    EXPECT_EQ(got.verdict, expected.verdict);
    EXPECT_EQ(got.lastWinnableBeforeMove, expected.lastWinnableBeforeMove);
    EXPECT_EQ(got.losingMove, expected.losingMove);
    EXPECT_EQ(got.winningLine, expected.winningLine);
}

TEST(AnalysisMessages, ARequestReadsBackWhole) {
    // Partway through the game, so every kind of pile holds cards.
    AnalysisRequest request{lostGame().dealt, lostGame().played, smallBudget()};
    // Plays the first 40 moves onto the request's position and then drops them from played, so the
    // position is mid-game and the moves left follow on from it.
    for (std::size_t i = 0; i < 40; ++i) {
        apply(request.dealt, lostGame().played[i]);
    }
    request.played.erase(request.played.begin(), request.played.begin() + 40);
    const std::optional<AnalysisRequest> read = readRequest(requestText(request));
    ASSERT_TRUE(read);
    const Position& a = read->dealt;
    const Position& b = request.dealt;
    EXPECT_EQ(a.wastePiles, b.wastePiles);
    EXPECT_EQ(a.upturned, b.upturned);
    EXPECT_EQ(a.foundation, b.foundation);
    ASSERT_EQ(a.pileSize, b.pileSize);
    // Only each pile's first pileSize cards are compared; slots beyond a pile's size are not part
    // of the position.
    for (int p = 0; p < MaxWastePiles; ++p) {
        EXPECT_TRUE(
            std::equal(a.pile[p].begin(), a.pile[p].begin() + a.pileSize[p], b.pile[p].begin()))
            << "pile " << p;
    }
    ASSERT_EQ(a.stockSize, b.stockSize);
    EXPECT_TRUE(std::equal(a.stock.begin(), a.stock.begin() + a.stockSize, b.stock.begin()));
    EXPECT_EQ(read->played, request.played);
    EXPECT_EQ(read->budget.dealWork, request.budget.dealWork);
    EXPECT_EQ(read->budget.positionWork, request.budget.positionWork);
}

TEST(AnalysisMessages, EveryVerdictReadsBackWhole) {
    const GameAnalysis& couldHaveWon = analysedHere();
    ASSERT_EQ(couldHaveWon.verdict, GameAnalysis::Verdict::CouldHaveWon);
    GameAnalysis never;
    never.verdict = GameAnalysis::Verdict::NeverWinnable;
    // A default-constructed analysis must read back too, whatever verdict it holds by default.
    for (const GameAnalysis& analysis : {couldHaveWon, never, GameAnalysis{}}) {
        const std::optional<GameAnalysis> read = readAnswer(answerText(analysis));
        ASSERT_TRUE(read);
        expectSameAnswer(*read, analysis);
    }
}

TEST(AnalysisMessages, TextsThatAreNoneAreRefused) {
    const std::string request = requestText({lostGame().dealt, lostGame().played, {}});
    const std::string answer = answerText(analysedHere());
    // std::string::replace throws if find returns npos, so each from text must occur in the
    // request.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // The dealt stock comes after the last empty waste pile and the stock's size: one of its
    // ranks changed leaves one rank too many.
    const std::string stock = " 0 48 ";
    // firstRank is the index just past " 0 48 ", where the first stock rank starts, and rankEnd is
    // the space that ends that rank.
    const std::size_t firstRank = request.find(stock) + stock.size();
    const std::size_t rankEnd = request.find(' ', firstRank);
    std::string twoAlike = request;
    // Writes 1 in its place, or 2 if it already is 1, so the text still parses but one rank occurs
    // once too often.
    twoAlike.replace(firstRank, rankEnd - firstRank,
                     request.substr(firstRank, rankEnd - firstRank) == "1" ? "2" : "1");
    // Each case names itself in the failure message; isRequest picks which reader must refuse it.
    const struct {
        const char* what;
        std::string text;
        bool isRequest;
    } cases[] = {
        {"empty", "", true},
        {"an answer for a request", answer, true},
        {"a request for an answer", request, false},
        {"another version", replaced(request, "analyse 1 ", "analyse 2 "), true},
        {"cut short", request.substr(0, request.size() / 2), true},
        {"something after it", request + " 0", true},
        {"not a number", replaced(request, " 48 ", " 4x8 "), true},
        {"a negative number", replaced(request, "analyse 1 6 ", "analyse 1 -6 "), true},
        {"three waste piles", replaced(request, "analyse 1 6 ", "analyse 1 3 "), true},
        {"not one deck", twoAlike, true},
        {"no budget", replaced(request, " 5000000 ", " 0 "), true},
        {"a move of no kind", "analysed 1 0 5 9 0 0 0", false},
        {"a verdict of none", "analysed 1 3 5 1 0 0 0", false},
        {"a pile beyond six", "analysed 1 0 5 2 6 0 0", false},
        {"more moves than any game",
         replaced(request, " 5000000 500000 ", " 5000000 500000 99999999 "), true},
    };
    for (const auto& c : cases) {
        if (c.isRequest) {
            EXPECT_FALSE(readRequest(c.text)) << c.what;
            // A refused request also makes answerRequest return an empty string instead of an
            // answer text.
            EXPECT_EQ(answerRequest(c.text), "") << c.what;
        } else {
            EXPECT_FALSE(readAnswer(c.text)) << c.what;
        }
    }
}

// What a page's worker does with a request: the whole analysis, the same as here.
TEST(AnalysisMessages, TheAnswerToARequestIsTheAnalysisHere) {
    // Uses the same dealt position, moves and small budget as analysedHere, so the answer read
    // back must match that analysis field for field.
    const std::string text =
        answerRequest(requestText({lostGame().dealt, lostGame().played, smallBudget()}));
    const std::optional<GameAnalysis> answer = readAnswer(text);
    ASSERT_TRUE(answer) << text;
    expectSameAnswer(*answer, analysedHere());
}

// A place elsewhere that answers after a few looks, as a worker does, or fails, or answers
// with what the test gives.
class FakePlace : public AnalysisElsewhere {
public:
    // Answers gives answerRequest of its request on the third look, Fails reports failure on its
    // third call to failed, and AnswersThis returns the test's given text on the third look.
    enum class Kind { Answers, Fails, AnswersThis };
    struct Record {
        int started = 0;
        int dropped = 0;
        std::string request;
    };
    // Each construction counts a start and keeps the request text, so a test can check exactly
    // what the analyser sent.
    FakePlace(Kind kind, std::string request, std::string given, Record& record)
        : kind_(kind), request_(std::move(request)), given_(std::move(given)), record_(record) {
        ++record_.started;
        record_.request = request_;
    }
    // Counting destructions lets tests check that the analyser releases its place exactly once.
    ~FakePlace() override { ++record_.dropped; }
    // looks_ counts calls: calls one and two give nothing and call three answers, which is why
    // TheAnswerFromElsewhereIsTaken takes three steps.
    std::optional<std::string> answer() override {
        if (kind_ == Kind::Fails || ++looks_ < 3) {
            return std::nullopt;
        }
        return kind_ == Kind::Answers ? answerRequest(request_) : given_;
    }
    // Because of short-circuiting, only a failing place advances looks_ here, so for the other
    // kinds failed never changes when answer replies.
    bool failed() override { return kind_ == Kind::Fails && ++looks_ >= 3; }

private:
    Kind kind_;
    std::string request_;
    std::string given_;
    Record& record_;
    int looks_ = 0;
};

class AnalysisElsewhereTest : public testing::Test {
protected:
    // Installs a factory, so every analyser built afterwards gets a FakePlace over its request
    // text; kind and given are captured by value so the factory can outlive this call.
    void name(FakePlace::Kind kind, std::string given = {}) {
        analyseElsewhere([this, kind, given](const std::string& request) {
            return std::make_unique<FakePlace>(kind, request, given, record_);
        });
    }
    // Installs an empty factory so that no later test is handed a FakePlace from this fixture.
    void TearDown() override { analyseElsewhere({}); }

    // Steps to the answer, counting the steps.
    static GameAnalysis stepped(GameAnalyser& analyser, int& steps) {
        // steps starts at 1 and counts every call, including the last one, which returns true.
        for (steps = 1; !analyser.step(); ++steps) {
        }
        return analyser.answer();
    }

    // Every FakePlace holds a reference to this record, so the fixture must outlive the places it
    // creates.
    FakePlace::Record record_;
};

TEST_F(AnalysisElsewhereTest, TheAnswerFromElsewhereIsTaken) {
    name(FakePlace::Kind::Answers);
    GameAnalyser analyser(lostGame().dealt, lostGame().played, smallBudget());
    int steps = 0;
    expectSameAnswer(stepped(analyser, steps), analysedHere());
    EXPECT_EQ(steps, 3); // each a look, none a piece of the work
    EXPECT_EQ(record_.started, 1);
    EXPECT_EQ(record_.dropped, 1);
    EXPECT_EQ(record_.request, requestText({lostGame().dealt, lostGame().played, smallBudget()}));
}

TEST_F(AnalysisElsewhereTest, WhatElsewhereCannotAnswerIsWorkedOutHere) {
    // Builds three answers that read back but are wrong: a move number past the game's end, a
    // losing move other than the one played there, and a winning line one move short.
    GameAnalysis beyondTheGame = analysedHere();
    beyondTheGame.lastWinnableBeforeMove = static_cast<int>(lostGame().played.size()) + 1;
    GameAnalysis anotherMove = analysedHere();
    anotherMove.losingMove = Move{Move::Kind::UpturnedToWaste, 3, 0};
    GameAnalysis noWin = analysedHere();
    noWin.winningLine.pop_back();
    const struct {
        const char* what;
        FakePlace::Kind kind;
        std::string given;
    } cases[] = {
        {"the place fails", FakePlace::Kind::Fails, ""},
        {"an empty answer", FakePlace::Kind::AnswersThis, ""},
        {"a move beyond the game", FakePlace::Kind::AnswersThis, answerText(beyondTheGame)},
        {"a move not played there", FakePlace::Kind::AnswersThis, answerText(anotherMove)},
        {"a line that does not win", FakePlace::Kind::AnswersThis, answerText(noWin)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the record for each case, so dropped counts only this case's place.
        record_ = {};
        name(c.kind, c.given);
        GameAnalyser analyser(lostGame().dealt, lostGame().played, smallBudget());
        int steps = 0;
        expectSameAnswer(stepped(analyser, steps), analysedHere());
        // The place is released once even when its answer is rejected and the work is done here.
        EXPECT_EQ(record_.dropped, 1);
    }
}

TEST_F(AnalysisElsewhereTest, AnAnalysisDroppedDropsItsWorkElsewhere) {
    name(FakePlace::Kind::Answers);
    {
        GameAnalyser analyser(lostGame().dealt, lostGame().played, smallBudget());
        // The first step starts the place and returns without an answer, so the place is still
        // held.
        EXPECT_FALSE(analyser.step());
        EXPECT_EQ(record_.dropped, 0);
    }
    EXPECT_EQ(record_.started, 1);
    // Leaving the scope destroyed the analyser before it answered, and that released the place.
    EXPECT_EQ(record_.dropped, 1);
}

} // namespace
} // namespace mero::solver
