// Plain numbers between spaces, after a word and a version that say which text it is: small,
// readable in a log, and the same on every machine.
#include "solver/GameAnalysisMessages.h"

#include <charconv>

namespace mero::solver {
namespace {

constexpr std::string_view RequestWord = "analyse";
constexpr std::string_view AnswerWord = "analysed";
constexpr int Version = 1;
// Far more than any game or winning line has (each card moves twice at most, after its turn).
constexpr long long MostMoves = 10000;
// Four times this still fits the budget's type everywhere.
constexpr long long MostWork = 250000000;

class TextWriter {
public:
    void put(long long number) {
        if (!text_.empty()) {
            text_ += ' ';
        }
        text_ += std::to_string(number);
    }
    void put(std::string_view word) {
        if (!text_.empty()) {
            text_ += ' ';
        }
        text_ += word;
    }
    void put(const Move& move) {
        put(static_cast<long long>(move.kind));
        put(move.pile);
        put(move.foundation);
    }
    void put(const std::vector<Move>& moves) {
        put(static_cast<long long>(moves.size()));
        for (const Move& move : moves) {
            put(move);
        }
    }
    std::string text() && { return std::move(text_); }

private:
    std::string text_;
};

// Reads the numbers in turn; the first that is missing or out of its range spoils the text.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    bool word(std::string_view expected) {
        if (next() != expected) {
            ok_ = false;
        }
        return ok_;
    }

    long long number(long long low, long long high) {
        const std::string_view token = next();
        long long value = low;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (token.empty() || error != std::errc() || end != token.data() + token.size() ||
            value < low || value > high) {
            ok_ = false;
            return low;
        }
        return value;
    }

    std::uint8_t small(int low, int high) { return static_cast<std::uint8_t>(number(low, high)); }

    Move move() {
        Move move;
        move.kind =
            static_cast<Move::Kind>(small(0, static_cast<int>(Move::Kind::WasteToFoundation)));
        move.pile = small(0, MaxWastePiles - 1);
        move.foundation = small(0, Foundations - 1);
        return move;
    }

    std::vector<Move> moves() {
        std::vector<Move> moves(static_cast<std::size_t>(number(0, MostMoves)));
        for (Move& move : moves) {
            move = this->move();
        }
        return moves;
    }

    // Whether every number was there and in range, and nothing follows them.
    bool ok() { return ok_ && next().empty(); }

private:
    std::string_view next() {
        const std::size_t start = text_.find_first_not_of(' ', at_);
        if (start == std::string_view::npos || !ok_) {
            at_ = text_.size();
            return {};
        }
        at_ = std::min(text_.find(' ', start), text_.size());
        return text_.substr(start, at_ - start);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Every card of the stock once: on the stock, a waste pile, upturned or on a foundation above
// the one it started with. The rules' arrays hold no more than that.
bool holdsOneDeck(const Position& position) {
    std::array<int, Ranks + 1> count{};
    for (int i = 0; i < position.stockSize; ++i) {
        ++count[position.stock[i]];
    }
    for (int p = 0; p < MaxWastePiles; ++p) {
        for (int i = 0; i < position.pileSize[p]; ++i) {
            ++count[position.pile[p][i]];
        }
    }
    ++count[position.upturned];
    for (int f = 0; f < Foundations; ++f) {
        for (int k = 1; k < position.foundation[f]; ++k) {
            ++count[Sequences.needAfter[f][k]];
        }
    }
    for (int rank = 1; rank <= Ranks; ++rank) {
        if (count[rank] != copiesInStock(rank)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string requestText(const AnalysisRequest& request) {
    TextWriter out;
    out.put(RequestWord);
    out.put(Version);
    const Position& dealt = request.dealt;
    out.put(dealt.wastePiles);
    out.put(dealt.upturned);
    for (const std::uint8_t cards : dealt.foundation) {
        out.put(cards);
    }
    for (int p = 0; p < MaxWastePiles; ++p) {
        out.put(dealt.pileSize[p]);
        for (int i = 0; i < dealt.pileSize[p]; ++i) {
            out.put(dealt.pile[p][i]);
        }
    }
    out.put(dealt.stockSize);
    for (int i = 0; i < dealt.stockSize; ++i) {
        out.put(dealt.stock[i]);
    }
    out.put(request.budget.dealWork);
    out.put(request.budget.positionWork);
    out.put(request.played);
    return std::move(out).text();
}

std::optional<AnalysisRequest> readRequest(std::string_view text) {
    TextReader in(text);
    if (!in.word(RequestWord) || in.number(Version, Version) != Version) {
        return std::nullopt;
    }
    AnalysisRequest request;
    Position& dealt = request.dealt;
    dealt.wastePiles = in.small(4, MaxWastePiles);
    dealt.upturned = in.small(0, Ranks);
    for (std::uint8_t& cards : dealt.foundation) {
        cards = in.small(1, FoundationCards);
    }
    for (int p = 0; p < MaxWastePiles; ++p) {
        dealt.pileSize[p] = in.small(0, p < dealt.wastePiles ? StockCards : 0);
        for (int i = 0; i < dealt.pileSize[p]; ++i) {
            dealt.pile[p][i] = in.small(1, Ranks);
        }
    }
    dealt.stockSize = in.small(0, StockCards);
    for (int i = 0; i < dealt.stockSize; ++i) {
        dealt.stock[i] = in.small(1, Ranks);
    }
    request.budget.dealWork = static_cast<long>(in.number(1, MostWork));
    request.budget.positionWork = static_cast<long>(in.number(1, MostWork));
    request.played = in.moves();
    if (!in.ok() || !holdsOneDeck(dealt)) {
        return std::nullopt;
    }
    return request;
}

std::string answerText(const GameAnalysis& analysis) {
    TextWriter out;
    out.put(AnswerWord);
    out.put(Version);
    out.put(static_cast<long long>(analysis.verdict));
    out.put(analysis.lastWinnableBeforeMove);
    out.put(analysis.losingMove);
    out.put(analysis.winningLine);
    return std::move(out).text();
}

std::optional<GameAnalysis> readAnswer(std::string_view text) {
    TextReader in(text);
    if (!in.word(AnswerWord) || in.number(Version, Version) != Version) {
        return std::nullopt;
    }
    GameAnalysis analysis;
    analysis.verdict = static_cast<GameAnalysis::Verdict>(
        in.number(0, static_cast<long long>(GameAnalysis::Verdict::NoAnswer)));
    analysis.lastWinnableBeforeMove = static_cast<int>(in.number(0, MostMoves));
    analysis.losingMove = in.move();
    analysis.winningLine = in.moves();
    if (!in.ok()) {
        return std::nullopt;
    }
    return analysis;
}

std::string answerRequest(std::string_view text) {
    const std::optional<AnalysisRequest> request = readRequest(text);
    if (!request) {
        return {};
    }
    GameAnalyser analyser(request->dealt, request->played, request->budget,
                          GameAnalyser::Where::Here);
    while (!analyser.step()) {
    }
    return answerText(analyser.answer());
}

} // namespace mero::solver
