#pragma once

namespace korvi {

// Fixed capacities of the solver workspace. Every step checks its own limit before writing.
constexpr int kMaxColumns = 500;          // mesh columns (XX entries used)
constexpr int kMaxRows = 500;             // mesh rows (YY entries used)
constexpr int kMeshLineCapacity = 501;    // XX and YY array length
constexpr int kMaxNodes = 100000;         // COLUMS · ROWS
constexpr int kFieldCapacity = 100001;    // TField1 array length
constexpr int kInforCapacity = 10001;     // V_InforArray / H_InforArray, indices 0..10000
constexpr int kBlockCapacity = 15001;     // Coefficient and BoundaryTemp array length
constexpr int kBoundaryTempLimit = 15000; // the end of the last BoundaryTemp block must not pass it
constexpr int kSideArrayLength = 2004;    // per-side result arrays, 4 · rectangle + side
constexpr int kLineCapacity = 1001;       // nodes of one line in the work matrix
constexpr int kMaxIsotherms = 20;
constexpr int kPaletteColours = 1200;
constexpr int kMinMeshCount = 1;          // NX and NY a section may hold
constexpr int kMaxMeshCount = 1000;

}  // namespace korvi
