// merovantile in the browser: the game on the page's canvas. Its folder (the records file and
// the help file) is kept in the browser's storage by the page, which shows its end page when
// the game has ended.
#include "game/DealNumber.h"
#include "platform/Application.h"
#include "platform/Profile.h"
#include "platform/resources/ProgramScript.h"
#include "platform/resources/Resources.h"
#include "platform/web/BrowserHost.h"
#include "platform/web/BrowserWorker.h"
#include "platform/web/WebBackend.h"
#include "platform/windows/MenuBar.h"
#include "records/ProgramPaths.h"
#include "solver/GameAnalysisElsewhere.h"
#include "window/TableWindow.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

// Where the page keeps the game's folder.
constexpr const char* ProgramFolder = "/mero";

// The help file beside the program, as an installed program has it.
void writeHelpFile() {
    const std::string_view name =
        mero::HelpFileName.substr(0, mero::HelpFileName.find('.')); // resources have no extension
    if (!platform::hasResource(platform::ResourceKind::Help, name)) {
        return;
    }
    const auto help = platform::findResource(platform::ResourceKind::Help, name);
    std::ofstream file(std::string(ProgramFolder) + "/" + std::string(mero::HelpFileName),
                       std::ios::binary);
    file.write(reinterpret_cast<const char*>(help.data()),
               static_cast<std::streamsize>(help.size()));
}

// "?stock=C1,...,C48" (card codes, bottom to top) in the page's address lays every deal's
// stock in that order, by hand as it were; "?deal=N" makes deal N the first game, as the
// desktop program's --deal does, so a deal can be shared as a link and replayed.
std::optional<mero::StockOrder> chosenStock(const platform::web::BrowserHost& host) {
    const std::string text = host.pageParameter("stock");
    mero::StockOrder order{};
    std::set<int> seen;
    std::size_t count = 0;
    for (std::size_t at = 0; at <= text.size() && !text.empty();) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        int code = 0;
        const auto [rest, error] = std::from_chars(text.data() + at, text.data() + end, code);
        if (error != std::errc() || rest != text.data() + end || code < 5 || code > 52 ||
            !seen.insert(code).second || count == order.size()) {
            return std::nullopt;
        }
        order[count++] = static_cast<mero::Card>(code);
        at = end + 1;
    }
    return count == order.size() ? std::optional(order) : std::nullopt;
}

// Analyse Game runs in a worker beside the page (merovantile-analysis.js), so the page goes
// on with its events while it thinks.
class AnalysisInWorker : public mero::solver::AnalysisElsewhere {
public:
    explicit AnalysisInWorker(const std::string& request)
        : job_("merovantile-analysis.js", request) {}
    std::optional<std::string> answer() override { return job_.answer(); }
    bool failed() override { return job_.failed(); }

private:
    platform::web::BrowserWorkerJob job_;
};

} // namespace

int main() {
    writeHelpFile();
    mero::solver::analyseElsewhere(
        [](const std::string& request) { return std::make_unique<AnalysisInWorker>(request); });
    platform::web::BrowserHost host;
    int code = 1;
    {
        platform::web::WebBackend backend(host, std::string(ProgramFolder) + "/merovantile");
        platform::Application application("Merovantile", backend);
        application.setProfile(platform::Profile(std::string(ProgramFolder) + "/profile.ini"));
        platform::installMenuBar();
        mero::TableWindowOptions windowOptions;
        windowOptions.firstDeal = mero::parseDealNumber(host.pageParameter("deal"));
        if (application.initMainWindow(mero::createTableWindow(windowOptions))) {
            if (auto stock = chosenStock(host)) {
                dynamic_cast<mero::TableWindow&>(*application.mainWindow()).setStockOrder(stock);
            }
            application.setAccelerators(platform::findAccelerators("AccelKeys").entries);
            code = application.run();
        } else {
            std::fputs("merovantile: the main window could not be made\n", stderr);
        }
    }
    host.showEndPage();
    return code;
}
