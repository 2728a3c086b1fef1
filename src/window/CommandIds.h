// The menu command ids of "MAINMENU", grouped by menu, and the table window's own messages.
#pragma once

#include "platform/windows/Message.h"

namespace mero {

namespace command {
inline constexpr int NewGame = 101;
inline constexpr int Records = 102;
inline constexpr int SelectDeal = 103;
inline constexpr int RestartDeal = 104;
inline constexpr int Exit = 109;
inline constexpr int Undo = 111;
inline constexpr int GreenBackground = 121;
inline constexpr int Easy = 122;
inline constexpr int Intermediate = 123;
inline constexpr int Hard = 124;
inline constexpr int StartMaximized = 125;
inline constexpr int DragCards = 126;
inline constexpr int ChangingDeck = 127;
inline constexpr int HandCursor = 128;
inline constexpr int SuggestMove = 131;
inline constexpr int AutoReminders = 132;
inline constexpr int ShowHintWindow = 134;
inline constexpr int RestoreHintWindow = 135;
inline constexpr int BestMove = 136;
inline constexpr int Chances = 137;
inline constexpr int PlayForMe = 138;
inline constexpr int AnalyseGame = 139;
inline constexpr int Help = 141;
inline constexpr int About = 149;
} // namespace command

// Ids of the status controls.
inline constexpr int CardsStatusId = 500;
inline constexpr int TimeStatusId = 501;
inline constexpr int NoticeStatusId = 502;

// Posted by the table window to itself: once after creation, and for each fly-back step.
inline constexpr unsigned SetUpMessage = platform::WM_USER;
inline constexpr unsigned FlyBackStepMessage = platform::WM_USER + 3;

} // namespace mero
