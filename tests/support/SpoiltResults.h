#pragma once

#include <functional>
#include <limits>
#include <ostream>

#include "model/BoundaryKind.h"
#include "solver/TempField.h"

namespace korvi::test {

/// A solved section's stored result spoilt in one way, and part of the refusal's message.
struct SpoiltResult {
    const char* name;
    std::function<void(TempField&)> spoil;
    const char* problem;
};

inline void PrintTo(const SpoiltResult& s, std::ostream* os) { *os << s.name; }

/// Spoilt results of the solved wall corner, as damaged or hand-made files and the desktop
/// program's copy command leave them.
inline const SpoiltResult kSpoiltResults[] = {
    {"FieldNotANumber", [](TempField& ws) { ws.TField1[5] = std::numeric_limits<float>::quiet_NaN(); },
     "保存的温度场第 5 个节点的值 nan 不是有限数"},
    {"NegativeConductivity", [](TempField& ws) { ws.Rects.Item(2).Conductivity = -0.25f; },
     "第 2 个矩形的导热系数 -0.25 W/(m*K) 不是正的有限数 !"},
    {"KindSeven", [](TempField& ws) { ws.Rects.Item(0).Kind[Left] = 7; }, "第 0 个矩形的左边界的类型 7 无效"},
    {"CoordinateFarAway", [](TempField& ws) { ws.Rects.Item(1).X2 = 1e30f; }, "第 1 个矩形的坐标 1e+30 mm"},
    {"ComputedFlagOnAnUnsolvedFile",
     [](TempField& ws) {
         // As the table was before the calculation: no mesh, no field.
         ws.COLUMS = ws.ROWS = 0;
     },
     "保存的网格（0 列 × 0 行）与矩形表给出的网格"},
    {"RectangleCopiedAfterTheResult",
     [](TempField& ws) {
         // A copy of the first rectangle to the left of the section, as the copy command leaves
         // it: the result stays marked computed.
         RectItem copy = ws.Rects.Item(0);
         const float width = copy.X2 - copy.X1;
         copy.X1 -= 2 * width;
         copy.X2 -= 2 * width;
         for (int side = Left; side <= Top; ++side) {
             copy.Kind[side] = ThirdKind;
             copy.Temp[side] = 20;
             copy.Alpha[side] = 8.7f;
         }
         ws.Rects.Item(ws.Rects.AppendSlot()) = copy;
     },
     "矩形在 X 方向上的排列不连续"},  // the gap between the copy and the section
    {"BoundaryResultNotANumber",
     [](TempField& ws) { ws.SideHeatFlow[4 * 1 + Right] = std::numeric_limits<float>::infinity(); },
     "保存的第 1 个矩形右边界的热流或温度结果不是有限数"},
};

}  // namespace korvi::test
