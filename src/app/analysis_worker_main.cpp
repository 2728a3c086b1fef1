// The page's Analyse Game, in a worker of its own: a small program of the rules and the
// solver alone, loaded the first time a game is analysed, which runs the analysis the page
// hands it to its end while the page goes on with its events (AnalysisWorker.js).
#include "solver/GameAnalysisMessages.h"

#include <emscripten.h>
#include <string>

// The answer's text for a request's text; it stays until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mero_analyse(const char* request) {
    static std::string answer;
    answer = mero::solver::answerRequest(request);
    return answer.c_str();
}
