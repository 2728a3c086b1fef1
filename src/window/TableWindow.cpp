// The table window's life: construction, the set-up it posts to itself, destruction, and
// the window messages of minimising, moving, the system menu and the status colours.
#include "window/TableWindow.h"

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Font.h"
#include "platform/windows/SystemMenu.h"
#include "platform/windows/SystemMetrics.h"
#include "platform/windows/WindowClass.h"
#include "records/RecordsFileStorage.h"
#include "window/CommandIds.h"
#include "window/NoticeText.h"
#include "window/Timing.h"

namespace mero {

namespace {

// Seeds the controller's random source from the local hour, minute, second and millisecond, so
// deals differ from one start to the next.
std::uint32_t seedFromTimeOfDay() {
    const platform::LocalDateTime now = platform::localDateTime();
    return timeOfDaySeed(now.hour, now.minute, now.second, now.millisecond);
}

// Narrows the platform's text size to the layout's 16-bit width and height.
TextExtent extentOf(const platform::DeviceContext& context, std::string_view text) {
    const platform::Size size = context.textExtent(text);
    return {static_cast<std::int16_t>(size.cx), static_cast<std::int16_t>(size.cy)};
}

// What the layout needs from the display, measured in the system font as the status
// controls draw it.
LayoutMetrics displayMetrics() {
    // A one-pixel bitmap gives a device context for measuring text with the system font,
    // independent of the window.
    platform::Bitmap scratch(1, 1);
    platform::DeviceContext information(scratch);
    information.setFont(platform::Font::system());
    LayoutMetrics metrics;
    metrics.fontHeight = static_cast<std::int16_t>(information.textMetrics().tmHeight);
    metrics.cardsText = extentOf(information, CardsFieldSample);
    metrics.timeText = extentOf(information, TimeFieldSample);
    metrics.noticeText = extentOf(information, NoticeText);
    metrics.fullScreenHeight =
        static_cast<std::int16_t>(platform::getSystemMetrics(platform::SystemMetric::CyFullScreen));
    return metrics;
}

ScreenMetrics screenMetrics() {
    using platform::getSystemMetrics;
    using platform::SystemMetric;
    ScreenMetrics screen;
    screen.frameWidth = getSystemMetrics(SystemMetric::CxFrame);
    screen.frameHeight = getSystemMetrics(SystemMetric::CyFrame);
    screen.captionHeight = getSystemMetrics(SystemMetric::CySize);
    screen.menuHeight = getSystemMetrics(SystemMetric::CyMenu);
    screen.fullScreenWidth = getSystemMetrics(SystemMetric::CxFullScreen);
    screen.fullScreenHeight = getSystemMetrics(SystemMetric::CyFullScreen);
    return screen;
}

// The green table uses the fixed GreenTableColor; otherwise the system's window colour is used.
platform::Color tableColor(bool green) {
    return green ? GreenTableColor : platform::sysColor(platform::SysColor::Window);
}

// Turns origin and size into left, top, right, bottom. A field at (4, 300) that is 80 wide and 16
// high gives (4, 300, 84, 316).
platform::Rect fieldRect(const TextField& field) {
    return {field.x, field.y, field.x + field.width, field.y + field.height};
}

} // namespace

// The steps run in order. The layout is measured before the window's place and size are taken from
// it. The records are loaded before their settings choose the background and the maximised start.
// The class is registered before the status controls are made.
TableWindow::TableWindow(TableWindowOptions options)
    : platform::Window(nullptr), controller_(seedFromTimeOfDay()) {
    attributes().className = TableWindowClassName;
    attributes().title = CaptionText;
    attributes().style = platform::WS_OVERLAPPEDWINDOW;

    backIndex_ = 1;
    backName_ = "BACK1A";

    computeLayout(layout_, displayMetrics());
    const WindowPlacement placement = computeWindowPlacement(layout_, screenMetrics());
    // With the default position the platform picks x; y is passed unchanged either way.
    attributes().x = placement.useDefaultPosition ? platform::CW_USEDEFAULT : placement.x;
    attributes().y = placement.y;
    attributes().width = placement.width;
    attributes().height = placement.height;

    drag_.dragging = false;
    drag_.flyingBack = false;

    const std::string executable = options.executablePath.empty()
                                       ? platform::Application::current().moduleFileName()
                                       : options.executablePath;
    paths_ = programPathsFrom(executable);
    recordsKeeper_ = RecordsKeeper(findRecordsPlace(paths_.dataFilePath));
    // The path becomes the one the keeper settled on, so later writes go where the records were
    // found.
    paths_.dataFilePath = recordsKeeper_.place().filePath;
    records_ = recordsKeeper_.load();
    if (options.firstDeal) {
        controller_.chooseDeal(*options.firstDeal);
    }
    controller_.setListener([this](const GameChange& change) { onGameChange(change); });
    // The loaded records become the baseline, so only changes made after this count as unsaved.
    savedRecords_ = toBytes(records_);

    background_ = tableColor(settings().greenBackground);
    if (settings().startMaximized) {
        platform::Application::current().setShowCommand(platform::ShowCommand::Maximized);
    }
    clockRunning_ = false;
    clockWanted_ = false;

    platform::WindowClass windowClass;
    windowClass.name = TableWindowClassName;
    windowClass.style = platform::CS_HREDRAW | platform::CS_VREDRAW;
    windowClass.cursor = platform::ClassCursor::Arrow;
    windowClass.iconName = "MERO";
    windowClass.menuName = "MAINMENU";
    // The class brush is painted behind the status controls too, since onCtlColorStatic returns
    // this class's background.
    windowClass.background = platform::solidBrush(background_);
    platform::registerClass(std::move(windowClass));

    createStatusControls();
    hintWindow_.reset();
    // Where time only passes when told to, it waits for the controller's thinking first.
    platform::Application::current().setBackgroundWorkWaiter(
        [this] { controller_.waitForThinking(); });
}

void TableWindow::createStatusControls() {
    constexpr platform::StyleBits style =
        platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_GROUP | platform::SS_LEFT;
    // Each control is owned by statusControls_; the raw pointer kept in the status field is the
    // one returned here.
    auto make = [&](int id, std::string text, const TextField& field) {
        statusControls_.push_back(std::make_unique<platform::StaticControl>(
            this, id, std::move(text), fieldRect(field), style));
        return statusControls_.back().get();
    };
    cardsStatus_ = make(CardsStatusId, "", layout_.cardsField);
    timeStatus_ = make(TimeStatusId, "Time: 0", layout_.timeField);
    noticeStatus_ = make(NoticeStatusId, NoticeText, layout_.noticeField);
}

// Thinking is cancelled first, before the work waiter is cleared. Timers are killed only while an
// application exists and the platform window was made. The records are saved in every case.
TableWindow::~TableWindow() {
    controller_.cancelThinking();
    if (platform::Application* app = platform::Application::currentOrNull()) {
        app->setBackgroundWorkWaiter({});
        app->setBusyCursor(false);
        if (isCreated()) {
            app->killTimer(*this, ThinkingTimerId);
            app->killTimer(*this, PlayForMeTimerId);
        }
    }
    closeHintWindow();
    if (platform::Application::currentOrNull() != nullptr && isCreated()) {
        stopClock();
        stopFlashing();
        platform::Application::current().killTimer(*this, WinAnimationTimerId);
    }
    saveRecordsAtEnd(recordsKeeper_, records_);
    if (isCreated()) {
        platform::systemMenu(*this, true);
        systemMenu_ = nullptr;
        clearUndo();
        quitHelp();
    }
}

// Set-up is posted, not run here, so it happens from the message queue after creation has
// returned.
void TableWindow::onCreate() {
    platform::Application::current().postMessage(*this, SetUpMessage);
}

void TableWindow::onUserMessage(const platform::Message& message) {
    if (message.id == SetUpMessage) {
        setUpAfterCreation();
    } else if (message.id == FlyBackStepMessage) {
        flyBackStep();
    }
}

// Only options that are on get a check mark; the others keep the state the menu starts with. The
// hint window opens without a refresh when its option is on. Reminders and flashing are reset
// before the difficulty is applied last.
void TableWindow::setUpAfterCreation() {
    setText(CaptionText);

    systemMenu_ = platform::systemMenu(*this, false);
    if (systemMenu_ != nullptr) {
        systemMenu_->appendSeparator();
        systemMenu_->appendItem("\tAbout...", command::About);
    }

    const Settings& options = settings();
    const std::pair<bool, int> marks[] = {
        {options.greenBackground, command::GreenBackground},
        {options.changingDeck, command::ChangingDeck},
        {options.startMaximized, command::StartMaximized},
        {options.handCursor, command::HandCursor},
        {options.autoReminders, command::AutoReminders},
        {options.dragCards, command::DragCards},
    };
    for (const auto& [on, id] : marks) {
        if (on) {
            checkMenuItem(id, true);
        }
    }
    if (options.hintWindowShown) {
        checkMenuItem(command::ShowHintWindow, true);
        openHintWindow(false);
    }

    controller_.forgetReminders();
    flashing_ = false;

    applyDifficulty();
}

// Minimising stops the clock and shows the short caption. Any other size restarts the clock while
// a game is in play, so game time does not pass while the window is minimised.
void TableWindow::onSize(platform::SizeType type, platform::Size) {
    if (type == platform::SizeType::Minimized) {
        if (clockWanted_) {
            stopClock();
        }
        setText(IconicCaptionText);
        return;
    }
    if (clockWanted_) {
        startClock();
    }
    setText(CaptionText);
    if (hintWindow_) {
        placeHintWindow();
    }
}

// The hint window is moved with the table window whenever one exists.
void TableWindow::onMove(platform::Point) {
    if (hintWindow_) {
        placeHintWindow();
    }
}

// Any id but About returns false and is not handled here.
bool TableWindow::onSysCommand(int id) {
    if (id != command::About) {
        return false;
    }
    // Unlike About from the Help menu, the clock goes on counting behind this one.
    showAboutBox();
    return true;
}

// Status text is black, drawn transparently, over the table's class brush, so the fields blend
// with the table's colour.
std::optional<platform::Brush> TableWindow::onCtlColorStatic(platform::DeviceContext& dc,
                                                             platform::Window&) {
    dc.setTextColor(platform::colors::Black);
    dc.setBkColor(background_);
    dc.setBkMode(platform::BkMode::Transparent);
    return platform::classBackground(TableWindowClassName);
}

std::unique_ptr<TableWindow> createTableWindow(TableWindowOptions options) {
    return std::make_unique<TableWindow>(std::move(options));
}

} // namespace mero
