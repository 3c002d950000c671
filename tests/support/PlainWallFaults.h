/*
 * Pairs small changes to a loaded three-rectangle wall with the full Chinese text each must bring
 * up. Every case is a function that writes straight into records 0 to 2, so the wall has to be in
 * the workspace before it runs. Most cases spoil a single value; the others need a changed side
 * kind, or several records changed together, to reach the rule they are after.
 */
#pragma once

#include <functional>
#include <limits>
#include <ostream>

#include "model/BoundaryKind.h"
#include "solver/TempField.h"

namespace korvi::test {

/// One fault put into the shipped plain wall (plaster 0, concrete 1 and polystyrene 2 side by
/// side, warm air on the plaster's left, cold air on the polystyrene's right, second-kind
/// sides with q 0 at the top and bottom) that the calculation must refuse before any mesh is
/// built, with the message it must show.
struct PlainWallFault {
    const char* name;
    // Changes the workspace in place and does not undo it, so each case needs a freshly loaded
    // wall.
    std::function<void(TempField&)> apply;
    // Quotes the record, the side and the value as printed, so it has to be edited along with
    // apply: −0.04f there is "-0.04" here, 2e4f is "20000".
    const char* message;
};

// GoogleTest finds this overload by its argument type and prints the case name for a parameter
// instead of its raw bytes.
inline void PrintTo(const PlainWallFault& f, std::ostream* os) { *os << f.name; }

inline const PlainWallFault kPlainWallFaults[] = {
    {"ZeroConductivity", [](TempField& ws) { ws.Rects.Item(1).Conductivity = 0; },
     "第 1 个矩形的导热系数 0 W/(m*K) 不是正的有限数 !"},
    {"NegativeConductivity", [](TempField& ws) { ws.Rects.Item(2).Conductivity = -0.04f; },
     "第 2 个矩形的导热系数 -0.04 W/(m*K) 不是正的有限数 !"},
    {"ConductivityNotANumber",
     [](TempField& ws) { ws.Rects.Item(0).Conductivity = std::numeric_limits<float>::quiet_NaN(); },
     "第 0 个矩形的导热系数 nan W/(m*K) 不是正的有限数 !"},
    {"InfiniteConductivity",
     [](TempField& ws) { ws.Rects.Item(1).Conductivity = std::numeric_limits<float>::infinity(); },
     "第 1 个矩形的导热系数 inf W/(m*K) 不是正的有限数 !"},
    {"NegativeAlpha", [](TempField& ws) { ws.Rects.Item(0).Alpha[Left] = -8.7f; },
     "第 0 个矩形的左边界的放热系数 -8.7 不能是负数或非有限数 !"},
    {"AlphaNotANumber",
     [](TempField& ws) { ws.Rects.Item(2).Alpha[Right] = std::numeric_limits<float>::quiet_NaN(); },
     "第 2 个矩形的右边界的放热系数 nan 不能是负数或非有限数 !"},
    {"InfiniteAlpha", [](TempField& ws) { ws.Rects.Item(2).Alpha[Right] = std::numeric_limits<float>::infinity(); },
     "第 2 个矩形的右边界的放热系数 inf 不能是负数或非有限数 !"},
    {"AirTemperatureNotANumber",
     [](TempField& ws) { ws.Rects.Item(0).Temp[Left] = std::numeric_limits<float>::quiet_NaN(); },
     "第 0 个矩形的左边界的空气温度 Tf nan 不是有限数或超出 ±10000 的范围 !"},
    {"AirTemperatureTooHigh", [](TempField& ws) { ws.Rects.Item(2).Temp[Right] = 3.4e38f; },
     "第 2 个矩形的右边界的空气温度 Tf 3.4e+38 不是有限数或超出 ±10000 的范围 !"},
    {"SurfaceTemperatureInfinite",
     [](TempField& ws) {
         // The side carries air in the shipped wall. Making it first kind turns its temperature
         // into a surface temperature, so the message speaks of Tb and not Tf.
         ws.Rects.Item(2).Kind[Right] = FirstKind;
         ws.Rects.Item(2).Temp[Right] = -std::numeric_limits<float>::infinity();
     },
     "第 2 个矩形的右边界的温度 Tb -inf 不是有限数或超出 ±10000 的范围 !"},
    {"SurfaceTemperatureTooLow",
     [](TempField& ws) {
         // −10001 is finite and just one past the limit of −10000, so this case exercises the
         // range and not the test for finite numbers.
         ws.Rects.Item(2).Kind[Right] = FirstKind;
         ws.Rects.Item(2).Temp[Right] = -10001;
     },
     "第 2 个矩形的右边界的温度 Tb -10001 不是有限数或超出 ±10000 的范围 !"},
    {"FluxNotANumber", [](TempField& ws) { ws.Rects.Item(1).Flux[Top] = std::numeric_limits<float>::quiet_NaN(); },
     "第 1 个矩形的上边界的热流 q nan 不是有限数或超出 ±10000 的范围 !"},
    {"FluxTooLarge", [](TempField& ws) { ws.Rects.Item(1).Flux[Bottom] = 2e4f; },
     "第 1 个矩形的下边界的热流 q 20000 不是有限数或超出 ±10000 的范围 !"},
    {"KindFive", [](TempField& ws) { ws.Rects.Item(1).Kind[Bottom] = 5; }, "第 1 个矩形的下边界的类型 5 无效，应为 0 到 4 !"},
    {"KindMinusOne", [](TempField& ws) { ws.Rects.Item(0).Kind[Top] = -1; },
     "第 0 个矩形的上边界的类型 -1 无效，应为 0 到 4 !"},
    {"KindHundred", [](TempField& ws) { ws.Rects.Item(2).Kind[Right] = 100; },
     "第 2 个矩形的右边界的类型 100 无效，应为 0 到 4 !"},
    {"EdgeFarAway", [](TempField& ws) { ws.Rects.Item(2).X2 = 1e30f; },
     "第 2 个矩形的坐标 1e+30 mm 超出 ±100000 mm 的范围 !"},
    {"EdgeJustBeyondTheRange",
     [](TempField& ws) {
         // All three lower edges move together, so the blocks still line up and the coordinate
         // range is the only rule broken; the message names record 0, the first of them.
         for (int i = 0; i < 3; ++i) ws.Rects.Item(i).Y1 = -100001;
     },
     "第 0 个矩形的坐标 -100001 mm 超出 ±100000 mm 的范围 !"},
    {"BothAirsAdiabatic",  // α text "?" on both airs
     [](TempField& ws) {
         // A coefficient of 0 is allowed on a side by itself. Only with both airs at 0 does
         // nothing hold a temperature, the top and bottom being second kind.
         ws.Rects.Item(0).Alpha[Left] = 0;
         ws.Rects.Item(2).Alpha[Right] = 0;
     },
     "断面没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !"},
    {"AllSecondKind",
     [](TempField& ws) {
         ws.Rects.Item(0).Kind[Left] = SecondKind;
         // Even a flux other than 0 fixes only a gradient, not the level of the temperatures, so
         // the section stays undetermined.
         ws.Rects.Item(0).Flux[Left] = 10;
         ws.Rects.Item(2).Kind[Right] = SecondKind;
     },
     "断面没有第一类边界，也没有放热系数大于 0 的第三类边界，温度场无法确定 !"},
    {"ConductivityAboveTheLimit", [](TempField& ws) { ws.Rects.Item(1).Conductivity = 1e30f; },
     "第 1 个矩形的导热系数 1e+30 W/(m*K) 超过上限 10000 W/(m*K) !"},
    {"AlphaAboveTheLimit", [](TempField& ws) { ws.Rects.Item(0).Alpha[Left] = 2e5f; },
     "第 0 个矩形的左边界的放热系数 200000 超过上限 100000 W/(m*m*K) !"},
};

}  // namespace korvi::test
