#include "solver/GameAnalysisElsewhere.h"

namespace mero::solver {
namespace {

// Named before any analysis starts and only read after, so it needs no lock.
AnalysisPlace& namedPlace() {
    static AnalysisPlace place;
    return place;
}

} // namespace

void analyseElsewhere(AnalysisPlace place) {
    namedPlace() = std::move(place);
}

std::unique_ptr<AnalysisElsewhere> startAnalysisElsewhere(const std::string& request) {
    const AnalysisPlace& place = namedPlace();
    return place ? place(request) : nullptr;
}

} // namespace mero::solver
