// A fixture that runs the table window on the headless backend in a fresh program
// directory, with a stock laid in a chosen order, and the helpers a player's session needs.
#pragma once

#include "game/Rules.h"
#include "platform/headless/Harness.h"
#include "platform/resources/ProgramScript.h"
#include "platform/windows/MenuBar.h"
#include "support/StockOrders.h"
#include "support/TemporaryDirectory.h"
#include "window/CommandIds.h"
#include "window/Deal.h"
#include "window/TableWindow.h"
#include "window/TableWindowProbe.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mero::testing_support {

// Foundation 1, which counts by ones, laid on up to its King: a full foundation.
inline void countFirstFoundationToItsKing(GameState& game) {
    for (Card card = 14; card <= 25; ++card) {
        game.pile(foundationId(1)).push(card);
    }
}

class TableHarness : public ::testing::Test {
protected:
    void SetUp() override { programDirectory_ = std::make_unique<TemporaryDirectory>(); }

    void TearDown() override {
        harness_.reset();
        programDirectory_.reset();
    }

    // Starts the program; with a stock order, every deal lays the stock that way.
    void start(std::optional<StockOrder> stock = std::nullopt, bool dragCards = false) {
        platform::headless::HarnessOptions options;
        options.programDirectory = programDirectory_->path().string();
        harness_ = std::make_unique<platform::headless::Harness>(options);
        platform::installMenuBar();
        const bool started = harness_->start(
            [stock]() -> std::unique_ptr<platform::Window> {
                auto window = createTableWindow();
                window->setStockOrder(stock);
                return window;
            },
            platform::findAccelerators("AccelKeys").entries);
        ASSERT_TRUE(started);
        if (window().settings().dragCards != dragCards) {
            harness_->command(command::DragCards);
        }
        harness_->takeEvents();
    }

    // Ends the run as Exit does; the next start() reads the same program directory.
    void exitProgram() {
        harness_->command(command::Exit);
        harness_.reset();
    }

    platform::headless::Harness& harness() { return *harness_; }
    platform::Menu& menu() { return platform::windowMenu(window()); }
    TableWindow& window() { return static_cast<TableWindow&>(*harness_->mainWindow()); }
    TableWindowProbe probe() { return TableWindowProbe(window()); }
    // The handlers a platform message reaches, called as the platform calls them.
    platform::Window& asPlatformWindow() { return window(); }
    Table table() { return window().table(); }
    // Changes the game through the window's own way of laying out a position.
    template <typename Change>
    void changeGame(Change change) {
        GameState game = window().game();
        change(game);
        window().setGame(game);
    }
    const std::filesystem::path& programDirectory() const { return programDirectory_->path(); }

    static platform::Point centreOf(const CardSlot& slot) {
        return {slot.x + CardWidth / 2, slot.y + CardHeight / 2};
    }
    platform::Point stockPoint() { return centreOf(topSlot(table().stock)); }
    platform::Point upturnedPoint() { return centreOf(topSlot(table().upturned)); }
    // Inside the landing place of a waste pile: 15 pixels below its top card.
    platform::Point wastePoint(int w) {
        const CardSlot top = topSlot(table().wastePile(w));
        return {top.x + CardWidth / 2, top.y + CardHeight + 5};
    }
    platform::Point foundationPoint(int f) { return centreOf(topSlot(table().foundation(f))); }

    void click(platform::Point p) { harness_->click(p); }
    void turnCard() { click(stockPoint()); }
    // Turns a card and puts it on the foundation.
    void turnOntoFoundation(int f) {
        turnCard();
        click(upturnedPoint());
        click(foundationPoint(f));
    }
    void turnOntoWaste(int w) {
        turnCard();
        click(upturnedPoint());
        click(wastePoint(w));
    }

    bool sawEvent(const std::vector<std::string>& events, const std::string& line) {
        return std::find(events.begin(), events.end(), line) != events.end();
    }

    static bool sawEventStarting(const std::vector<std::string>& events, const std::string& start) {
        return std::any_of(events.begin(), events.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    std::string eventLog() {
        std::string all;
        for (const std::string& line : harness_->events()) {
            all += line + "\n";
        }
        return all;
    }

private:
    std::unique_ptr<TemporaryDirectory> programDirectory_;
    std::unique_ptr<platform::headless::Harness> harness_;
};

} // namespace mero::testing_support
