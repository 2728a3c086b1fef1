// Parsing merovantile-solve's arguments.
#include "SolveOptions.h"

#include "game/DealNumber.h"

namespace mero::solve {

const char* const SolveUsage =
    "Usage: merovantile-solve --piles 4|5|6 --deals A-B --player greedy|normal [--samples N]\n"
    "                         [--line] [--threads N]\n"
    "       merovantile-solve --piles 4|5|6 --deals A-B --open [--line] [--threads N]\n"
    "\n"
    "Plays the numbered deals A to B and prints one line per deal, then a summary.\n"
    "\n"
    "  --piles 4|5|6    waste piles: 4 Hard, 5 Intermediate, 6 Easy\n"
    "  --deals A-B      deal numbers A to B (a single number A plays one deal)\n"
    "  --player P       greedy: the tightest-fit policy alone;\n"
    "                   normal: the fair player, up to 400 sampled stocks per choice.\n"
    "                   The fair player never reads the stock, only which cards are unseen.\n"
    "                   The summary gives the wins with their 95 % interval and the CPU time\n"
    "                   of each choice (mean, median, p90, p99).\n"
    "  --open           the open solver instead, which reads the real stock: won with a line\n"
    "                   of moves, lost (proven) or unknown after 10 seconds; the summary gives\n"
    "                   the share solved within 1 ms, 10 ms, 100 ms, 1 s and 10 s\n"
    "  --samples N      with normal: up to N sampled stocks per choice (10 ... 100000), its\n"
    "                   cap on the games played out for a choice growing alike\n"
    "  --line           with --open: below each won deal, its winning line; with a player:\n"
    "                   below each deal, every move of its game; one move a line\n"
    "                   (\"turn\", \"upturned to waste W\", \"upturned to foundation F\",\n"
    "                   \"waste W to foundation F\"; piles counted from 1)\n"
    "  --threads N      deals played side by side (1 … 64, default 1); each deal's timing is\n"
    "                   its own thread's CPU time\n"
    "  --help           this text\n";

namespace {

// Every deal's result is kept for the summary; a million is far more than a measurement needs.
constexpr std::uint32_t MaxDealsPerRun = 1000000;

// Accepts plain decimal digits only, with no sign or spaces, so "007" reads as 7. The limit of 9
// digits keeps the value below 10^9 and within a long. For example, "65" with the range 1 to 64
// gives nothing.
std::optional<long> parseCount(const std::string& text, long low, long high) {
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Flags without a value set their field directly; every other known option consumes the next
// argument. --help returns at once, so anything after it is ignored. An option given twice keeps
// its last value.
ParsedOptions parseSolveOptions(const std::vector<std::string>& arguments) {
    SolveOptions options;
    bool havePiles = false;
    bool haveDeals = false;
    bool havePlayer = false;
    // A failure carries no options, only the message that main is expected to print.
    auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return ParsedOptions{options, ""};
        }
        if (argument == "--open") {
            options.open = true;
            continue;
        }
        if (argument == "--line") {
            options.printLine = true;
            continue;
        }
        // Anything else, a bare number included, is refused here, before any value is consumed.
        if (argument != "--piles" && argument != "--deals" && argument != "--player" &&
            argument != "--threads" && argument != "--samples") {
            return fail("unknown argument '" + argument + "'");
        }
        // This check comes before ++i, so the value read below always exists.
        if (i + 1 >= arguments.size()) {
            return fail(argument + " needs a value");
        }
        // The ++i also makes the loop skip the value instead of reading it as an argument.
        const std::string& value = arguments[++i];
        if (argument == "--piles") {
            const auto piles = parseCount(value, 4, 6);
            if (!piles) {
                return fail("--piles must be 4, 5 or 6");
            }
            options.wastePiles = static_cast<int>(*piles);
            havePiles = true;
        } else if (argument == "--deals") {
            const auto deals = parseDealRange(value);
            if (!deals) {
                return fail("--deals must be A-B with deal numbers 1 <= A <= B <= 4294967295");
            }
            // last - first is one less than the number of deals, so 1-1000000 gives 999999 and
            // passes, while 1-1000001 is refused.
            if (deals->last - deals->first >= MaxDealsPerRun) {
                return fail("--deals may name at most 1000000 deals");
            }
            options.firstDeal = deals->first;
            options.lastDeal = deals->last;
            haveDeals = true;
        } else if (argument == "--player") {
            if (value == "greedy") {
                options.player = PlayerKind::Greedy;
            } else if (value == "normal") {
                options.player = PlayerKind::Normal;
            } else {
                return fail("--player must be greedy or normal");
            }
            havePlayer = true;
        } else if (argument == "--samples") {
            const auto samples = parseCount(value, 10, 100000);
            if (!samples) {
                return fail("--samples must be 10 ... 100000");
            }
            options.samples = static_cast<int>(*samples);
        } else {
            const auto threads = parseCount(value, 1, 64);
            if (!threads) {
                return fail("--threads must be 1 ... 64");
            }
            options.threads = static_cast<int>(*threads);
        }
    }
    // Both the pile count and the deal range are needed in every mode.
    if (!havePiles || !haveDeals) {
        return fail("--piles and --deals are needed");
    }
    // Exactly one of --open and --player must be given; both together or neither fail.
    if (options.open == havePlayer) {
        return fail(options.open ? "--open plays without --player"
                                 : "--player or --open is needed");
    }
    // --samples accepts only values of 10 and above, so a nonzero count is refused unless the
    // normal player is selected.
    if (options.samples != 0 && (options.open || options.player != PlayerKind::Normal)) {
        return fail("--samples needs --player normal");
    }
    // An empty message marks success.
    return ParsedOptions{options, ""};
}

} // namespace mero::solve
