// Plain numbers between spaces, after a word and a version that say which text it is: small,
// readable in a log, and the same on every machine.
#include "solver/GameAnalysisMessages.h"

#include <array>
#include <charconv>
#include <optional>

namespace mero::solver {
namespace {

constexpr std::string_view RequestWord = "analyse";
constexpr std::string_view AnswerWord = "analysed";
constexpr int Version = 1;
// Far more than any game or winning line has (each card moves twice at most, after its turn).
constexpr long long MostMoves = 10000;
// Four times this still fits the budget's type everywhere.
constexpr long long MostWork = 250000000;

// The numbers are gathered first and written or read in one loop: the page's build rewrites
// this code so the page can suspend around it, which makes every call site cost room.
class Numbers {
public:
    void put(long long number) { numbers_.push_back(number); }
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

    std::string text(std::string_view word) const {
        std::string text(word);
        std::array<char, 24> digits{};
        for (const long long number : numbers_) {
            digits[0] = ' ';
            // to_chars rather than to_string, which would bring printf into a page.
            const char* end =
                std::to_chars(digits.data() + 1, digits.data() + digits.size(), number).ptr;
            text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
        }
        return text;
    }

    // Nothing unless the text is the word and numbers after it, one space between each.
    static std::optional<Numbers> read(std::string_view text, std::string_view word) {
        if (text.substr(0, word.size()) != word) {
            return std::nullopt;
        }
        Numbers read;
        for (std::size_t at = word.size(); at < text.size();) {
            if (text[at] != ' ') {
                return std::nullopt;
            }
            long long number = 0;
            const auto [end, error] =
                std::from_chars(text.data() + at + 1, text.data() + text.size(), number);
            if (error != std::errc() || (end != text.data() + text.size() && *end != ' ')) {
                return std::nullopt;
            }
            read.numbers_.push_back(number);
            at = static_cast<std::size_t>(end - text.data());
        }
        return read;
    }

    // The next number, if there is one and it lies in its range; the first that does not
    // spoils the whole.
    long long take(long long low, long long high) {
        if (next_ >= numbers_.size() || numbers_[next_] < low || numbers_[next_] > high) {
            ok_ = false;
            return low;
        }
        return numbers_[next_++];
    }
    std::uint8_t small(int low, int high) { return static_cast<std::uint8_t>(take(low, high)); }

    Move move() {
        Move move;
        move.kind =
            static_cast<Move::Kind>(small(0, static_cast<int>(Move::Kind::WasteToFoundation)));
        move.pile = small(0, MaxWastePiles - 1);
        move.foundation = small(0, Foundations - 1);
        return move;
    }

    std::vector<Move> moves() {
        std::vector<Move> moves(static_cast<std::size_t>(take(0, MostMoves)));
        for (Move& move : moves) {
            move = this->move();
        }
        return moves;
    }

    // Whether every number taken was there and in range, and none is left over.
    bool ok() const { return ok_ && next_ == numbers_.size(); }

private:
    std::vector<long long> numbers_;
    std::size_t next_ = 0;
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
    Numbers out;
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
    return out.text(RequestWord);
}

std::optional<AnalysisRequest> readRequest(std::string_view text) {
    std::optional<Numbers> in = Numbers::read(text, RequestWord);
    if (!in || in->take(Version, Version) != Version) {
        return std::nullopt;
    }
    AnalysisRequest request;
    Position& dealt = request.dealt;
    dealt.wastePiles = in->small(4, MaxWastePiles);
    dealt.upturned = in->small(0, Ranks);
    for (std::uint8_t& cards : dealt.foundation) {
        cards = in->small(1, FoundationCards);
    }
    for (int p = 0; p < MaxWastePiles; ++p) {
        dealt.pileSize[p] = in->small(0, p < dealt.wastePiles ? StockCards : 0);
        for (int i = 0; i < dealt.pileSize[p]; ++i) {
            dealt.pile[p][i] = in->small(1, Ranks);
        }
    }
    dealt.stockSize = in->small(0, StockCards);
    for (int i = 0; i < dealt.stockSize; ++i) {
        dealt.stock[i] = in->small(1, Ranks);
    }
    request.budget.dealWork = static_cast<long>(in->take(1, MostWork));
    request.budget.positionWork = static_cast<long>(in->take(1, MostWork));
    request.played = in->moves();
    if (!in->ok() || !holdsOneDeck(dealt)) {
        return std::nullopt;
    }
    return request;
}

std::string answerText(const GameAnalysis& analysis) {
    Numbers out;
    out.put(Version);
    out.put(static_cast<long long>(analysis.verdict));
    out.put(analysis.lastWinnableBeforeMove);
    out.put(analysis.losingMove);
    out.put(analysis.winningLine);
    return out.text(AnswerWord);
}

std::optional<GameAnalysis> readAnswer(std::string_view text) {
    std::optional<Numbers> in = Numbers::read(text, AnswerWord);
    if (!in || in->take(Version, Version) != Version) {
        return std::nullopt;
    }
    GameAnalysis analysis;
    analysis.verdict = static_cast<GameAnalysis::Verdict>(
        in->take(0, static_cast<long long>(GameAnalysis::Verdict::NoAnswer)));
    analysis.lastWinnableBeforeMove = static_cast<int>(in->take(0, MostMoves));
    analysis.losingMove = in->move();
    analysis.winningLine = in->moves();
    if (!in->ok()) {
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
