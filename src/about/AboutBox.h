// The about box and the chain of pages that follows a click on its fish.
#pragma once

#include "platform/windows/Window.h"

#include <array>

namespace mero {

inline constexpr const char* AboutProductName = "Merovantile Solitaire";
inline constexpr const char* AboutVersionText = "1.12";
inline constexpr const char* AboutYearText = "1991";

// The pages that lead on only when ended with their second button (or Escape), then the two
// that always follow each other.
inline constexpr std::array<const char*, 3> LeadingOnPages = {"ABOUT2", "ABOUT3", "ABOUT4"};
inline constexpr const char* InvitationPage = "ABOUT5";
inline constexpr const char* WelcomePage = "ABOUT6";
inline constexpr int LeadOnResult = 2;

// Runs the about box modally over parent and, when it was closed with the fish, its pages.
// The caller decides whether the game clock pauses meanwhile.
void showAboutBox(platform::Window& parent);

} // namespace mero
