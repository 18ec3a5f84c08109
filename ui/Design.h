// The main window's design: its place, its client area and each control's rectangle in it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// In pixels at 96 dots per inch. The window (Unit1.cpp) is built from these, and so is the bare
// window that bench/wine-start times it against; namedraw-facts prints them for the checks that
// click a control.
inline constexpr QSize DesignClientSize(443, 289);
inline constexpr QPoint DesignPosition(277, 128);
inline constexpr QRect MNamesRect(8, 8, 169, 273);
inline constexpr QRect Button1Rect(184, 8, 57, 225);
inline constexpr QRect MResultRect(248, 8, 185, 273);
inline constexpr QRect Button2Rect(184, 240, 57, 41);
