#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "solver/CalculationMonitor.h"

namespace korvi {

/// Where a calculation draws its progress texts: lines start 10 pixels from the left and lie
/// 20 pixels apart, the first at y = 10.
constexpr int kProgressLeft = 10;
constexpr int kProgressTop = 10;
constexpr int kProgressLinePitch = 20;

/// Draws a progress text at (kProgressLeft, y) after painting its line, from kProgressLeft to
/// the canvas's right edge and one pitch high, in the background colour. A text that replaces
/// a longer one (the final lines after the running ones) so leaves no tail of it behind.
void DrawClearedProgressLine(Canvas& dc, int y, std::string_view utf8);

/// The two progress lines of a convergence test: the count with the largest residual, its
/// rectangle and the tolerance, then the third-kind flows with their imbalance. The final
/// test's lines leave out the units the running ones give.
std::array<std::string, 2> TestLines(const TestReading& test);

}  // namespace korvi
