// The table window: the one main window that holds the game, draws the table, and turns
// every press, key, menu command and timer tick into a call of the rule that handles it.
#pragma once

#include "controller/GameController.h"
#include "game/GameState.h"
#include "game/Move.h"
#include "game/RandomSource.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/FocusFrameOnPicture.h"
#include "platform/windows/Menu.h"
#include "platform/windows/StaticControl.h"
#include "platform/windows/Window.h"
#include "records/ProgramPaths.h"
#include "records/RecordsFile.h"
#include "records/RecordsKeeper.h"
#include "window/Deal.h"
#include "window/DragState.h"
#include "window/KeyFocus.h"
#include "window/Layout.h"
#include "window/Table.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mero {

class HintWindow;

// Closes and disposes of the hint window; defined beside the hint window's commands, so
// that this header needs only the name of the class.
struct HintWindowCloser {
    void operator()(HintWindow* window) const;
};

inline constexpr const char* CaptionText = "Merovantile Solitaire";
inline constexpr const char* TableWindowClassName = "Merovantile Solitaire";
inline constexpr const char* IconicCaptionText = "Merovantile";
inline constexpr platform::Color GreenTableColor = platform::rgb(0, 128, 0);

// What the table window may be told at construction, so that a test can put the program
// directory elsewhere.
struct TableWindowOptions {
    // The path of the program's executable; the records and help files lie beside it.
    // Empty: the platform's module file name.
    std::string executablePath;
    // The deal of the first game; without one it is drawn from the random source.
    std::optional<std::uint32_t> firstDeal;
};

class TableWindow : public platform::Window {
public:
    explicit TableWindow(TableWindowOptions options = {});
    ~TableWindow() override;

    // ---- What the window shows, read-only ----

    std::int32_t elapsed() const { return controller_.seconds(); } // seconds on the clock
    bool clockWanted() const { return clockWanted_; }   // a game has started and is not over
    bool clockRunning() const { return clockRunning_; } // timer 1 is set
    const std::string& backName() const { return backName_; }
    std::int32_t nextBackChange() const { return nextBackChange_; } // seconds of game time
    const ReminderList& reminders() const { return controller_.reminders(); }
    bool flashing() const { return flashing_; }   // timer 3 is set
    bool pairShown() const { return pairShown_; } // the first pair is inverted right now
    bool reminderGiven() const { return reminderGiven_; }
    std::int16_t winTick() const { return winTick_; }
    const DragState& drag() const { return drag_; }
    platform::Color background() const { return background_; }
    const platform::StaticControl* cardsStatus() const { return cardsStatus_; }
    const platform::StaticControl* timeStatus() const { return timeStatus_; }
    HintWindow* hintWindow() const { return hintWindow_.get(); }

    // ---- The game ----

    // The game as the rules see it, held by the controller.
    const GameState& game() const { return controller_.game(); }
    // The piles as drawn, with the places of their cards: a picture of the game.
    Table table() const { return drawnTable(game(), places_); }
    // Lays out a position as the game from now on, without drawing it: the piles in play
    // show its cards at their places, the selection and the end of the game follow it.
    void setGame(const GameState& state);
    // A new game is dealt when the table is next painted.
    bool dealPending() const { return dealPending_; }

    // ---- Program-wide records ----

    // Whatever may change the records comes through these (or sets recordsTouched_): the
    // records are compared with what was last written only after a message that may have
    // changed them, not after every message of the window (a clock tick, a paint).
    RecordsFile& records() {
        recordsTouched_ = true;
        return records_;
    }
    Settings& settings() {
        recordsTouched_ = true;
        return records_.settings;
    }
    const Settings& settings() const { return records_.settings; }
    Layout& layout() { return layout_; }
    const Layout& layout() const { return layout_; }

    // With an order, every deal from now on lays the stock that way (bottom to top) instead
    // of shuffling; without one, the deals shuffle again.
    void setStockOrder(std::optional<StockOrder> order) {
        controller_.setStockOrder(std::move(order));
    }

    // The script driver's `dump` lines: piles, selection, state, options, hint markers.
    std::vector<std::string> dumpState() const;

    // ---- Deals, play and advice, as the script driver and the tests see them ----
    // The number of the deal on the table; 0 for a stock laid in a chosen order.
    std::uint32_t dealNumber() const { return controller_.dealNumber(); }
    // Deals `number` next, as New Game deals a fresh one; refused, as the deal commands
    // are, while a card is dragged.
    void chooseDeal(std::uint32_t number);
    // Where the focus frame stands, and whether it is shown (after an arrow key, until the
    // next mouse press).
    KeyFocus keyFocus() const { return keyFocus_; }
    bool keyFocusShown() const { return focusShown_; }
    // The controller is thinking; its advice is looked for on timer 4, and the hourglass
    // shows while it takes long.
    bool thinking() const { return controller_.thinking(); }
    // Plays the line's moves one a tick, or the fair player's choices when it is empty.
    void startPlayingForPlayer(std::vector<Move> line);
    bool playingForPlayer() const { return controller_.playingForMe(); }
    // The card's face, hearts and diamonds with the black frame of "BORDER".
    platform::Bitmap loadCardBitmap(platform::DeviceContext& dc, Card card) const;
    // "WPILE" is drawn as "GPILE" on the green table.
    void drawNamedImage(std::string_view name, int x, int y);
    // `hint markers M1 M2 M3 M4 highlight R` while the hint window exists.
    std::optional<std::string> hintDumpLine() const;

private:
    // Set-up only tests make: a clock far along, a state between two messages.
    friend struct TableWindowProbe;

    RandomSource& random() { return controller_.random(); }
    int wastePileCount() const { return wastePilesInPlay(records_.settings.wastePileCount); }

    // ---- The deal, New Game and difficulty ----
    void dealGame();
    void newGame();
    void chooseDifficulty(std::uint8_t difficulty);
    void applyDifficulty();

    // ---- Deal numbers ----
    // Deals `number` next, as New Game deals a fresh one.
    void playDeal(std::uint32_t number);
    void selectDealCommand();  // 103
    void restartDealCommand(); // 104

    // ---- Click moves ----
    void onLeftButtonDown(platform::Point p) override;
    void stockClick();
    void upturnedClick(platform::Point press);
    void wasteClick(int w, platform::Point press);
    void foundationClick(int f);
    void moveUpturnedToWaste(int w);
    // Beeps and shows a refusal with the caption "Invalid move".
    void refuseMove(const std::string& text);

    // ---- Undo ----
    void clearUndo();
    void undo();

    // ---- End of game ----
    void checkEndOfGame();
    // The records dialog with the clock paused and the flashing stopped.
    void showRecordsDialog();
    void askRecordHolder(std::int32_t seconds);

    // ---- Card images ----
    void drawCardImage(Card card, int x, int y);
    void drawSlot(const CardSlot& slot);
    void drawGameOver();
    void changeBack();

    // ---- Painting ----
    void onPaint(platform::DeviceContext& dc, const platform::Rect& update) override;
    void paintTable(const platform::Rect& update);
    void updateCardsStatus();

    // ---- Window life, menus and options ----
    // Posts the set-up message once the platform window exists.
    void onCreate() override;
    void onUserMessage(const platform::Message& message) override;
    void setUpAfterCreation();
    void onCommand(int id, int notification, platform::Window* control) override;
    void onSize(platform::SizeType type, platform::Size size) override;
    void onMove(platform::Point clientOriginOnScreen) override;
    bool onSysCommand(int id) override;
    // The player's Close (close box, Alt+F4, system menu) saves as Exit does.
    void onClose() override;
    std::optional<platform::Brush> onCtlColorStatic(platform::DeviceContext& dc,
                                                    platform::Window& control) override;
    void toggleGreenBackground();
    void toggleDragCards();
    void toggleChangingDeck();
    void toggleStartMaximized();
    void toggleHandCursor();
    void toggleAutoReminders();
    // Flips the flag and sets the item's check mark to match.
    void toggleOption(bool& flag, int commandId);
    // The help viewer at the help file's contents, and told to quit.
    void showHelp();
    void quitHelp();
    void exitProgram();
    // About from the Help menu: the clock paused around it.
    void aboutCommand();
    void showAboutBox();
    // The menu item's check mark or grey state, through the window's menu.
    void checkMenuItem(int id, bool checked);
    void enableMenuItem(int id, bool enabled);

    // Every message, with the keyboard's focus frame taken off around it and the records
    // written afterwards if it changed them (window/MessageHandling.cpp).
    std::intptr_t handleMessage(const platform::Message& message) override;
    void saveChangedRecords();

    // ---- Keyboard play (window/KeyboardPlay.cpp) ----
    void onKeyDown(int virtualKey, platform::Modifiers modifiers) override;

    // ---- Timers and animations ----
    void onTimer(int id) override;
    void startClock();
    void stopClock();
    void clockTick();
    void startWinAnimation();
    void winAnimationStep();
    void stopWinAnimation();
    // "No more Windows Timers available!", then the program closes as Exit does.
    void reportNoTimer();

    // ---- Hit tests and the selection highlight ----
    bool hitStock(const platform::Rect& probe) const;
    bool hitUpturned(const platform::Rect& probe) const;
    int hitWastePile(const platform::Rect& probe) const;  // 0 for no hit
    int hitFoundation(const platform::Rect& probe) const; // 0 for no hit
    void invertCard(const CardSlot& slot);
    void selectPile(PileId pile);
    void clearSelection(bool redraw);
    void fillBackground(int x, int y, int width, int height);
    void eraseCard(const CardSlot& slot);

    // ---- Dragging and the fly-back (Dragging.cpp, DragImage.cpp, FlyBack.cpp) ----
    void onMouseMove(platform::Point p) override;
    void onLeftButtonUp(platform::Point p) override;
    void beginDrag(platform::Point press);
    void moveDragImage(int x, int y);
    void onDragMouseMove(platform::Point p);
    void onDragButtonUp();
    bool tryDrop();
    void samplePoint(int x, int y);
    void flyBackStep();
    // The card is home or dropped: the images go, nothing stays selected or in the air.
    void endDrag();

    // ---- Suggestions and reminders (Suggestions.cpp) ----
    bool suggestMoves();
    // A pair of one pile with itself (the stock, for turning a card) flashes that pile alone.
    void invertPair(const ReminderPair& pair);
    void flashStep();
    void stopFlashing();

    // ---- The controller's advice, shown (ThinkingCommands.cpp, BestMove.cpp, Chances.cpp,
    // PlayForMe.cpp, GameAnalysisCommand.cpp) ----

    // The controller started thinking: timer 4 looks for its advice.
    void lookForAdvice();
    // Drops the thinking and its advice: a move, undo, a new game or the window's end makes
    // the question moot.
    void cancelThinking();
    void onThinkingTimer();
    void showAdvice(Advice& advice);
    // The platform's clock, which the controller's thinking is timed by.
    static std::int64_t nowMs();
    void bestMoveCommand();    // 136
    void chancesCommand();     // 137
    void playForMeCommand();   // 138
    void analyseGameCommand(); // 139
    void showBestMove(Move move);
    void showChances(const solver::ChanceEstimate& estimate);
    void showAnalysis(GameAnalysisAdvice analysis);
    // Analyse Game is offered after a lost game only.
    void allowAnalysis(bool allowed);
    // Timer 5 set and the menu item checked while the controller plays for the player.
    void showPlayingForPlayer();
    void playForMeStep();
    void stopPlayingForPlayer();
    // Makes one of the game's moves for the player as a click makes it: through the
    // controller, drawn, recorded and checked for the end of the game.
    void playMove(Move move);
    // The winning line of an analysed deal, played from its start one move a tick.
    void replayWinningLine(std::vector<Move> line);

    // ---- Hint window (HintWindowCommands.cpp) ----
    void openHintWindow(bool refresh);
    void closeHintWindow();
    void placeHintWindow();
    void computeHintGeometry();
    void refreshHintMarkers();
    // On an open hint window, every row's marker to 2 (the deal).
    void resetHintMarkers();
    void showHintWindowCommand();    // 134
    void restoreHintWindowCommand(); // 135

    // ---- The right button (PileSequence.cpp) ----
    void onRightButtonDown(platform::Point p) override;
    void onRightButtonUp(platform::Point p) override;
    void showPileInfo(int x, int y);
    // The foundation under the point whose sequence the right button can explain, or 0: none
    // is there, or it is full, which the player is told.
    int foundationToExplain(int x, int y);
    void highlightHintRow(int x, int y, bool pressed);

    // The table's state besides the game.
    platform::Menu* systemMenu_ = nullptr; // set when "About..." is added to it
    std::string backName_ = "BACK1A";
    std::uint8_t backIndex_ = 1;      // 1 … 8
    std::int32_t nextBackChange_ = 0; // seconds of game time
    ReminderList reminders_;
    std::int16_t winTick_ = 0;
    std::int16_t winFrame_ = 0;
    bool reminderGiven_ = false;
    bool clockWanted_ = false;  // a game has started and is not over
    bool clockRunning_ = false; // timer 1 is set
    // A new game is dealt when the table is next painted.
    bool dealPending_ = true;
    platform::Color background_ = GreenTableColor;
    DragState drag_;
    platform::StaticControl* cardsStatus_ = nullptr; // children, owned through statusControls_
    platform::StaticControl* timeStatus_ = nullptr;
    platform::StaticControl* noticeStatus_ = nullptr;
    std::unique_ptr<HintWindow, HintWindowCloser> hintWindow_;

    void createStatusControls();
    // A hint window whose platform window went away by a route of the platform's own (a
    // keyboard close while it had the focus, the desktop's close) is kept until the table
    // window next touches it, and disposed of then: it could not be deleted from inside its
    // own destruction.
    void forgetClosedHintWindow();
    // A command that would deal again or take back a move is refused while a card is
    // dragged or flying back: the piles then hold a card that is in the air.
    bool refusedDuringDrag();

    // The game, held once; the window shows it at the piles' places.
    GameController controller_;
    PilePlaces places_{};
    // What the controller tells: drawn, announced, counted.
    void onGameChange(const GameChange& change);
    void showMove(Move move);
    void showUndone(Move move);
    void showDeal();
    void announceEnd(const GameChange& change);
    void showSecond(std::int32_t seconds);
    Pile pileOf(PileId id) const { return drawnPile(game(), places_, id); }
    RecordsFile records_;
    // The records as last written: what changes from them is written at once (a page can be
    // closed without warning, a desktop session can end), not only when the program ends.
    RecordsFileBytes savedRecords_{};
    // The records may have changed since they were last compared with savedRecords_: set by
    // every way to change them, let go only once the outermost message is done, so that a
    // dialog changing them inside a message is still seen by every message nested in it.
    bool recordsTouched_ = false;
    Layout layout_;
    ProgramPaths paths_;
    RecordsKeeper recordsKeeper_;
    FocusRows focusRows() const;
    Pile pileOf(KeyFocus focus) const;
    void keepFocusInPlay();
    void pressFocusedPile();
    platform::Rect focusFrameRect() const;
    void hideFocusFrame();
    void showFocusFrame();
    // The selection is drawn inverted when cards are moved by clicks, or when the keyboard
    // made it (with Drag Cards on, the keyboard plays as clicks do).
    bool highlightsSelection() const { return !settings().dragCards || keyboardSelection_; }

    KeyFocus keyFocus_;
    bool focusShown_ = false;
    platform::FocusFrameOnPicture focusFrame_;
    int messageDepth_ = 0;
    bool pressFromKeyboard_ = false;
    bool keyboardSelection_ = false;

    bool flashing_ = false;        // timer 3 is set
    bool pairShown_ = false;       // the controller's first pair is inverted on screen
    bool thinkingPolled_ = false;  // timer 4 is set
    bool playForMeShown_ = false;  // timer 5 is set, the menu item checked
    bool analysisAllowed_ = false; // as the menu resource starts it: grey
    std::vector<std::unique_ptr<platform::StaticControl>> statusControls_;
};

// The program's main window as the application makes it.
std::unique_ptr<TableWindow> createTableWindow(TableWindowOptions options = {});

} // namespace mero
