/*
 * Holds the help texts of korvi-cli as raw string literals. RunCli prints the general one when the
 * first argument is -h or --help; the others hang in the kCommands table of CliApp.cpp, and
 * RunCommand prints one when the parsed options ask for help. They are streamed as they stand, not
 * used as format strings, so a percent sign needs no doubling. Nothing ties the wording to the
 * code: ranges, defaults, JSON keys and exit statuses are copies, to be changed by hand along with
 * the code that applies them.
 */
#include "cli/CliUsage.h"

namespace korvi {

// The text starts right after the opening parenthesis and ends with a newline, so it prints
// without a blank first line and the caller adds nothing. A closing parenthesis directly followed
// by a double quote would end the literal early, so the text must not contain that pair; the
// reverse order, as in kSolveUsage, does no harm. The command list mirrors the rows of kCommands
// and the exit statuses mirror CliStatus, 0 to 3, so a new row or status needs its entry here too.
const char* const kProgramUsage = R"(Usage: korvi-cli COMMAND [OPTIONS] FILE

Reads, writes, solves and renders Korvi project files (.kvd) without a window.

Commands:
  info FILE.kvd                   Print the section: every rectangle with its coordinates,
                                  mesh, conductivity, material and sides (boundary kind, its
                                  values, the 热流 and 长度 boxes), its ResistanceFlag; then
                                  whether it holds a result, the mesh size, the catalogue and
                                  the colour-scale bounds.
  export FILE.kvd [-o FILE.json]  Write the section as JSON, to standard output without -o.
  import FILE.json -o FILE.kvd    Build a project file from a JSON description. The file holds
                                  no result; run the calculation to get one.
  solve FILE.kvd [-o OUT.kvd]     Calculate the temperature field (a direct solve checked by
                                  the iteration; --iterate for the plain iteration), print the
                                  progress, the iteration count, the method and time, the heat
                                  flows of the third-kind sides, and save the solved project
                                  ('solve --help' for options).
  render FILE.kvd -o PICTURE.png  Draw a solved project's colour map, colour scale and
                                  isotherms into a PNG picture ('render --help' for options).
  points FILE.kvd --x0 X0 --dx DX --nx NX --y0 Y0 --dy DY --ny NY [--csv]
                                  Print a solved project's temperatures at a grid of points
                                  ('points --help' for the columns).
  psi FILE.kvd                    Print the linear thermal transmittance ψ of a solved project
                                  by ISO 10211 (inner or outer dimensions, each flanking
                                  element with its own U), θsi,min and fRsi ('psi --help').
  summary FILE.kvd                Print the heat-flow summary of the third-kind sides.
  dewpoint FILE.kvd               Print the dew-point check ('dewpoint --help').
  report FILE.kvd -o REPORT.pdf   Write the calculation report of a solved project as a PDF
                                  file or, with -o REPORT.html, an HTML page ('report --help').

Options:
  -h, --help                      Show this help. 'korvi-cli COMMAND --help' shows the help
                                  of one command.
  -o, --output FILE               The file export and import write.

JSON description of a section:
  {
    "rectangles": [                 live rectangles in table order, at most 500
      { "X1", "Y1", "X2", "Y2"      edges in mm (y upwards)
        "NX", "NY"                  mesh cells across and up, 1..1000
        "Material", "PenStyle"      catalogue index 1..7, outline style 0
        "Conductivity", "Density", "SpecificHeat"
        "Name"                      material name
        "ResistanceFlag"            0/1, the 计算热阻 box
        "sides": [ 4 objects: left, bottom, right, top, each with
          "KindText", "AlphaText"   the texts of the attribute dialog
          "Kind"                    0 internal, 1 first (Tb), 2 second (q), 3 third (Tf, α), 4 undefined
          "Alpha", "Temp", "Flux"   α, Tf or Tb, q
          "HeatFlowFlag", "LengthFlag"  0/1, the 热流 and 长度 boxes ] } ],
    "catalogue": [ 8 entries (entry 0 unused): "Name", "Conductivity", "Density" ],
    "ScaleLow", "ScaleHigh"         colour-scale bounds in °C
  }
  Every field must be present and no other is allowed. Texts are UTF-8 and are stored in GBK, cut at a character
  boundary to their field. Numbers read back exactly; non-finite values are written as the
  strings "NaN", "Infinity" and "-Infinity".

Examples:
  korvi-cli info examples/wall-corner.kvd
  korvi-cli export examples/plain-wall.kvd -o wall.json
  korvi-cli import wall.json -o wall.kvd
  korvi-cli solve examples/wall-corner.kvd -o corner-solved.kvd
  korvi-cli psi corner-solved.kvd --mesh-check
  korvi-cli render corner-solved.kvd -o corner.png --isotherm 0 --isotherm 10
  korvi-cli points corner-solved.kvd --x0 0 --dx 50 --nx 10 --y0 0 --dy 50 --ny 10

Exit status:
  0  success
  1  bad input: a file that cannot be read or written, a refused project file, bad JSON,
     a calculation that stopped at a failing check
  2  bad usage: unknown command or option, missing argument
  3  solve: the iteration stopped at the cap above the tolerance (the field reached is saved)
)";

// The info command takes no options beyond help, which is why its row in kCommands uses NoOptions.
// RunInfo only loads the file and prints; it starts no calculation, so the capacity figures say
// what one would need. A section that does not fit is still described, and the exit status is 0
// whenever the file loads, so a script has to read the text to learn whether it fits. The cell
// total adds up NX × NY per rectangle: meshes of 10 × 20 and 5 × 20 give 200 + 100 = 300.
const char* const kInfoUsage = R"(Usage: korvi-cli info FILE.kvd

Prints the section held in a project file: per rectangle its slot, X1 Y1 X2 Y2, NX NY,
conductivity λ, material index and name; per side (left, bottom, right, top) its boundary
kind with the values of that kind (Tf and α, q or Tb) and the 热流 and 长度 boxes; its
ResistanceFlag. Then Computed, the mesh size COLUMS × ROWS, the totals (live rectangles and
their calculation cells NX × NY), what a calculation would need of each fixed capacity of the
workspace (mesh columns, rows, nodes, the line information of columns and of rows,
coefficients, boundary temperatures) and whether the section fits, naming the first capacity
exceeded; then the catalogue and the colour-scale bounds.

Options:
  -h, --help   Show this help.
)";

// Without -o the JSON is the only thing RunExport puts on standard output, so it can be piped;
// messages go to standard error. The text is indented by two spaces and ends with a newline in
// both cases. As results are left out, a project that goes through export and import has to be
// solved again before render, points or psi accept it. RunCommand also refuses, as bad usage, an
// output for which OutputReplacingInput reports a problem, so the project is not overwritten by
// its own export.
const char* const kExportUsage = R"(Usage: korvi-cli export FILE.kvd [-o FILE.json]

Writes the section of a project file as JSON: its rectangles, the catalogue and the
colour-scale bounds ('korvi-cli --help' describes the fields). Results are not exported.

Options:
  -o, --output FILE   Write the JSON to FILE instead of standard output.
  -h, --help          Show this help.
)";

// "Required" is enforced by NeedsOutput in kCommands: a call without -o ends with status 2 before
// the JSON is opened. After that, reading, importing and saving run in this order, and the first
// failure ends with status 1. Indices in a reported path count from 0, so
// rectangles[2].sides[1].Alpha is the third rectangle's second side, which is the bottom one in
// the order left, bottom, right, top. Reading is also bounded by kLargestJsonBytes, a limit this
// text does not mention.
const char* const kImportUsage = R"(Usage: korvi-cli import FILE.json -o FILE.kvd

Builds a project file from a JSON description ('korvi-cli --help' describes the fields).
The project file holds the rectangles, the catalogue and the colour-scale bounds and no
result. A missing or wrongly typed field is reported with its path, e.g.
  rectangles[2].sides[1].Alpha: expected a number
and text that is not JSON (a number beyond double range, a key given twice, nesting deeper
than 8 levels) with its place: "bad JSON at line L, column C: ...". Coordinates and the
colour-scale bounds must be finite; the project file is checked as opening it would be.

Options:
  -o, --output FILE   The project file to write (required). An existing file is replaced
                      (through a link, the file it names); a folder, FIFO, device or
                      read-only file is refused.
  -h, --help          Show this help.
)";

// Status 3 is neither success nor an ordinary failure: the field is saved, but its residual is
// above the tolerance, so a script should not treat every non-zero status as "no file". RunCommand
// exempts solve from the check on an output replacing its input, because both are project files.
// The keys and the four "end" words of "calculationMesh" are those of AutoMeshJson and EndName,
// and the limits of --target are kFinestTarget and kCoarsestTarget; a change there has to be
// repeated here. AutoMeshJson leaves out a key that has no value, "thetaSiMin" for example.
const char* const kSolveUsage = R"(Usage: korvi-cli solve FILE.kvd [-o OUT.kvd | --in-place] [OPTIONS]

Calculates the temperature field of a section as the compute command of the desktop program
does: the checks, the mesh, the coefficients, then a direct solve of the node equations in
double precision, from which the iteration goes on until the largest heat-flux residual of
any rectangle does not exceed the tolerance or the iteration cap is reached (the direct field
usually passes at the first test, "Repeat = 2"). With --iterate the plain iteration runs
alone, from the initial field or from the result a project already holds. Either iteration
sweeps in double precision on a working copy of the field; the field is saved in single
precision, as the project file holds it.
Prints the steps and the progress lines every 100 counts, then "Repeat = N", the method used
and the time taken ("Method: direct solve, checked by the iteration, 0.215 s" or "Method:
plain iteration, ..."), and a table of every third-kind side (rectangle, side, Tf, α, mean
surface temperature, heat-flux density, heat flow, share) with the total inflow and outflow.
The message of a failing check goes to standard error (exit status 1, nothing is saved), and
so does the warning of an iteration stopped at the cap above the tolerance, on either path
(exit status 3, the field is saved as reached). A section is refused before any mesh is
built when a coordinate lies beyond ±100000 mm, a conductivity is not positive, a side kind
lies outside 0..4, a third-kind α is negative, a Tf, Tb or q lies beyond ±10000, any of them
is not a finite number, or no side holds a temperature (no first-kind side and no third-kind
side with α > 0); a field or residual that stops being a finite number stops the calculation.

Options:
  -o, --output FILE    Save the solved project to FILE.
  --in-place           Save it back to FILE.kvd instead.
  --tolerance T        Largest heat-flux residual allowed, W/(m*m), 1e-9 to 0.01
                       (default 0.000005).
  --max-repeat N       Iteration cap, 100000 to 1000000 (default 800000).
  --iterate            Solve by the plain iteration alone, without the direct solve (the
                       desktop program's "直接求解" box cleared).
  --auto               Also solve the section on a calculation mesh of Korvi's own (graded
                       cells, refined until the estimated error of the total heat flow is
                       within the target and theta_si,min moves less than 0.05 K from one
                       pass to the next) and print its figures with their estimated errors
                       after the table: each pass (nodes, finest cell, Q, theta_si,min), then
                       "Mesh: calculation mesh, N nodes (C x R), finest cell H mm, ..." with Q
                       and theta_si,min. The file keeps the user-mesh result; these figures
                       are never stored.
  --target PERCENT     With --auto: the estimated relative error of the heat flow aimed at,
                       0.001 to 10 % (default 0.1).
  --quiet              Do not print the steps, the progress lines and the passes.
  --json               Print, instead of the progress and the table, one JSON object: "end"
                       ("converged" or "stoppedAtCap"), "halfSteps" (the N of "Repeat = N"),
                       "path" ("direct" or "plain"), "directMethod" ("multigrid",
                       "factorisation" or "none"), "largestResidual" and "largestResidualRect"
                       (of the last test), "tolerance", "maxRepeat", "thirdKindInflow" and
                       "thirdKindOutflow" (the last test's sums of the third-kind side flows
                       ≤ 0 and > 0, W/m), "seconds", "sideFlows" (one object per third-kind
                       side: "rect", "side", "Tf", "alpha", "surfaceTemp", "q", "Q", "share",
                       the table's columns), "TotalInflow", "TotalOutflow" (W/m), "mesh"
                       (the user mesh: "kind" "user", "columns", "rows", "nodes") and, with
                       --auto, "calculationMesh": "kind" "calculation", "end" ("reached",
                       "nodeCap", "cancelled", "failed"), "targetPercent", "passes" (each:
                       "level", "columns", "rows", "nodes", "finestCell", "coarsestCell", "Q",
                       "thetaSiMin", "iterations", "factorised", "seconds"), "nodes",
                       "finestCell", "Q", "inflow", "outflow", "estimatedRelativeErrorOfQ",
                       "thetaSiMin" ("value", "rect", "side", "x", "y"),
                       "estimatedErrorOfThetaSiMin" (K), "temperatureJump" and "sideFlows".
  -h, --help           Show this help.
Without -o or --in-place nothing is saved.

Exit status: 0 converged, 1 bad input or a failing check, 2 bad usage, 3 stopped at the
cap above the tolerance.
)";

// Size and scale together fix the part of the section that is drawn. With 800x600 and --scale 2
// the picture covers 1600 × 1200 mm from the lower-left corner, and a larger section runs past its
// right and top edges; without --scale the whole section is fitted in. The default colour bounds
// come from the project, where import stores them as ScaleLow and ScaleHigh, so two projects drawn
// with defaults may use different colours for one temperature. Give --low and --high to make
// pictures comparable.
const char* const kRenderUsage = R"(Usage: korvi-cli render FILE.kvd -o PICTURE.png [OPTIONS]

Draws the colour map of a solved project with its colour scale and isotherms into a PNG
picture. The section's lower-left corner lies at the picture's lower-left corner.

Options:
  -o, --output FILE      The picture to write (required).
  --size WxH             Picture size in pixels (default 800x600).
  --scale MM             Millimetres of the section per pixel (default: the whole section
                         fits the picture).
  --low T, --high T      Colour-scale bounds in °C, low below high (default: those stored
                         in the project).
  --isotherm T           Draw the isotherm of temperature T; may be given up to 20 times.
  -h, --help             Show this help.
)";

// The first point counts as one of NX, so the last lies at X0 + (NX − 1)·DX: from 0 in steps of
// 50, 10 points end at 450 mm, not 500. The total is limited as well as each count: 1000 × 100 is
// just allowed, 1000 × 101 is not. The sign of HF follows from its formula: a surface at 18 °C
// facing air at 20 °C with α = 8 gives (18 − 20)·8 = −16 W/(m*m), heat entering the section. With
// --csv the mesh line is dropped so that the header stays the first line.
const char* const kPointsUsage =
    R"(Usage: korvi-cli points FILE.kvd --x0 X0 --dx DX --nx NX --y0 Y0 --dy DY --ny NY [--csv] [--auto [--target PCT]]

Prints the temperatures of a solved project at a grid of points, as the desktop program's
point table does: NX points across from X0 in steps of DX and NY rows up from Y0 in steps of
DY (mm). Points outside every rectangle are left out. A point that lies exactly on the first
third-kind side (left, bottom, right, top) of the first rectangle containing it also gets the
heat-flux density HF = (T - Tf)·α in W/(m*m), positive from the surface into the air. Prints
a table with the columns Y, X, T and HF (empty when it does not apply) and the number of
points, or with --csv the same columns as comma-separated values under a header line.
A project without a result is refused (exit status 1).

Options:
  --x0 X0, --y0 Y0   The first point, mm.
  --dx DX, --dy DY   The spacing across and up, mm.
  --nx NX, --ny NY   Points across and rows up, 1 to 1000 each, at most 100000 in all.
  --csv              Write comma-separated values (without the line naming the mesh).
  --auto             Take the temperatures from the calculation mesh (as solve --auto
                     builds it): on a side that is not internal its surface temperature,
                     inside linear between the cells, a metal face at the metal's temperature.
  --target PCT       With --auto: the heat flow's estimated error aimed at (default 0.1 %).
  -h, --help         Show this help.
)";

// A worked case: Φ = 30 W/m between airs at 20 and −10 °C gives L2D = 30 / 30 = 1.0. One element
// with U = 0.4 and an inner length of 2 m leaves ψi = 1.0 − 0.8 = 0.2; measured outside at 2.2 m
// it leaves ψe = 1.0 − 0.88 = 0.12. The two differ only through the lengths, so a ψ means nothing
// without its dimension system. With θsi,min = 14 °C, fRsi is (14 + 10) / 30 = 0.8. Both --rsi and
// --mesh-check solve copies, so the project's own result stays as it is.
const char* const kPsiUsage = R"(Usage: korvi-cli psi FILE.kvd [--elements ELEMENTS.json] [--rsi R] [--mesh-check] [--auto [--target PCT]] [--json]

Prints the linear thermal transmittance of a solved project by ISO 10211,
ψ = L2D − Σ U_j·l_j with L2D = |Φ| / |Tf1 − Tf2|: Φ the heat flow through the sides marked
热流, Tf1 and Tf2 the airs of the main section (the rectangles marked 计算热阻), and for each
flanking element j its one-dimensional U_j and the length l_j of the marked sides (长度) that
belong to it. Sides at the warmer air measure in inner dimensions (ψi), the others in outer
dimensions (ψe); where both are marked both are printed, the outer one first. Printed: Φ, L,
U0 (Σ U_j·l_j / L), Tf1, Tf2, α1, α2, ψ and L2D; the sides marked 热流 with their own heat
flow (positive leaving the section) and length; the main-section rectangles with thickness,
λ and d/λ; the elements with their rectangles, R and U; per dimension system Φ, L2D, each
element's length and share U·l, and ψ; then the lowest inner surface temperature θsi,min
(the lowest boundary temperature, corner values included, on the third-kind sides at the
warmer air) with its place and fRsi = (θsi,min − θe) / (θi − θe).
The elements are found from the marks: the 计算热阻 rectangles that touch along the way their
heat runs form one stack, one element; each marked side belongs to the element whose face
lies on its line, else to the nearest of its orientation. Nothing is written and nothing
waits. A file without a result is refused (exit status 1).

Options:
  --elements FILE Take the elements from a JSON file instead of the marks:
                    { "elements": [ { "rectangles": [0, 1, 2], "heat": "across",
                                      "sides": [ { "rect": 2, "side": "right" } ] } ] }
                  "heat" ("across" or "upwards") may be left out; every side marked 热流 must
                  be listed by exactly one element.
  --rsi R         Also solve a copy with the surface coefficient of the warm sides set to
                  1/R (ISO 13788 uses 0.25 m*m*K/W for the mould and condensation check) and
                  print its θsi,min and fRsi.
  --mesh-check    Also solve a copy with every NX and NY doubled and print Φ and ψ of both
                  meshes and the relative change of Φ, the total heat flow and θsi,min of
                  both with their changes, and the verdict: ISO 10211 accepts a mesh when
                  halving its cells changes the total heat flow by less than 1 %. A doubled
                  mesh past the workspace's capacities is solved on the calculation mesh's
                  workspace (the line names the capacity). JSON: "MeshCheck" with "Q", "Psi",
                  "DoubledQ", "DoubledPsi", "RelativeChangeOfQ", "TotalQ", "DoubledTotalQ",
                  "RelativeChangeOfTotalQ", "ThetaSiMin", "DoubledThetaSiMin",
                  "ChangeOfThetaSiMin", "DoubledOnCalculationMesh" and "Passes".
  --json          Print the values as one JSON object with named keys.
  --auto          Also solve the section on its calculation mesh (as solve --auto does)
                  and print its figures with their estimated errors after the user-mesh
                  ones (the marked sides' Q, L2D, psi, fRsi); every output says which
                  mesh its figures come from.
  --target PCT    With --auto: the heat flow's estimated error aimed at (default 0.1 %).
  -h, --help      Show this help.
)";

// Flows are positive leaving the section, so heat entering from a warm room counts as negative.
// The inflow here and the TotalInflow of solve are computed separately, so a small difference
// between them is expected, and a test should compare them with a tolerance. In the JSON a figure
// that is undefined, such as a coefficient when there are not exactly two air temperatures, is
// null and its key remains; AutoMeshJson, by contrast, omits keys without a value, so a reader has
// to cope with both. ReadAutoMeshOptions reports --target without --auto as a usage problem.
const char* const kSummaryUsage = R"(Usage: korvi-cli summary FILE.kvd [--auto [--target PCT]] [--json]

Prints the heat-flow summary of a solved project as the desktop program's command
"第三类边界热流总和" shows it: inflow and outflow through the third-kind sides (positive
leaving the section) with their lengths, the imbalance in percent and, with exactly two air
temperatures, a coefficient for each direction. The summary computes its own flows from the
cell temperatures, so its inflow may differ slightly from the TotalInflow that 'solve' prints.

Options:
  --json          Print the values as one JSON object (undefined figures are null).
  --auto          Also solve the section on its calculation mesh (as solve --auto does)
                  and print its figures with their estimated errors after the user-mesh
                  ones; every output says which mesh its figures come from.
  --target PCT    With --auto: the heat flow's estimated error aimed at (default 0.1 %).
  -h, --help      Show this help.
)";

// A worked case: θsi,mould = 12.5 °C with airs at 20 and −5 °C requires fRsi,min = (12.5 + 5) /
// (20 + 5) = 0.70. The two verdicts are separate: a cooling surface reaches 80 % relative humidity
// before it reaches the dew point, so one lying between the two temperatures fails for mould and
// still passes for condensation. --rsi 0.25 means α = 1 / 0.25 = 4 W/(m*m*K) on the indoor sides.
// That changes the temperature field itself, so a copy is solved rather than the stored result
// being rescaled.
const char* const kDewPointUsage = R"(Usage: korvi-cli dewpoint FILE.kvd [--indoor T] [--humidity RH] [--rsi R] [--auto [--target PCT]] [--json]

Prints the values of the desktop program's dew-point dialog for a solved project: the
outdoor and indoor air found on its third-kind sides (the side with the larger surface
coefficient faces outdoors), the humidity and the indoor dew point. Then the surface checks
of ISO 13788: the mould temperature θsi,mould at which the surface's relative humidity
reaches 80 % (with ISO 13788's saturation pressure), the temperature factor it requires,
fRsi,min = (θsi,mould − θe) / (θi − θe), the section's lowest surface temperature θsi,min on
the sides at the indoor air with its place and fRsi, and the verdicts: mould passes when fRsi
reaches fRsi,min, condensation when θsi,min stays above the dew point. Nothing is written.

Options:
  --indoor T      Indoor air temperature in °C, -40 to 60 (default: the one found on the
                  sides).
  --humidity RH   Indoor relative humidity in percent, 1 to 100 (default 60).
  --rsi R         Judge the surface with the indoor sides' surface resistance set to R
                  (m*m*K/W; ISO 13788 takes 0.25): a copy is solved with α = 1/R there.
  --json          Print the values as one JSON object; "Mould" holds the surface checks.
  --auto          Also solve the section on its calculation mesh (as solve --auto does)
                  and print its figures with their estimated errors after the user-mesh
                  ones (theta_si,min against the dew point); every output says which
                  mesh its figures come from.
  --target PCT    With --auto: the heat flow's estimated error aimed at (default 0.1 %).
  -h, --help      Show this help.
)";

// The output is required through NeedsOutput in kCommands, and its extension is the only choice of
// format; there is no option for it. Two kinds of failure are kept apart: a project without a
// result ends the command with status 1, whereas an analysis that does not apply only puts its
// reason where the figures would stand. Because the figures are meant to equal those of psi,
// summary and dewpoint, a change to one of these analyses has to show in the report as well.
// --mesh-check and --auto each add a solve, so the report takes longer with them.
const char* const kReportUsage = R"(Usage: korvi-cli report FILE.kvd -o REPORT.pdf|REPORT.html [OPTIONS]

Writes the calculation report of a solved project, in Chinese on A4 portrait pages: the
section drawn with its materials' hatches, rectangle numbers, overall dimensions and a scale
bar; the materials and the boundary conditions; the mesh; the colour map with its scale and
isotherms at round temperatures; the heat flows of the third-kind sides and the balance; L2D,
ψ and what it came from; θsi,min with its place and fRsi at the calculation's Rsi and at
0.25 m*m*K/W (from a copy solved in memory); the dew-point and mould checks; the accuracy.
Every figure is the one psi, summary and dewpoint print.
An analysis that does not apply to the section says why in its place. The name of the output
chooses the format: .pdf for a PDF file with real text, .html for one page with the pictures
embedded. A project without a result is refused (exit status 1) and nothing is written.

Options:
  -o, --output FILE  The report to write (required), .pdf or .html.
  --indoor T         Indoor air temperature of the surface checks in °C (default: the one
                     found on the sides, as dewpoint takes it).
  --humidity RH      Indoor relative humidity in percent (default 60).
  --mesh-check       Also solve a copy with every mesh doubled and report the change of Q.
  --auto             Also solve the section on the automatic mesh (as solve --auto does) and
                     report its Q and θsi,min with their estimated errors; without it the
                     report says that the errors of the user's mesh are not known.
  --target PERCENT   With --auto: the estimated relative error of the heat flow aimed at
                     (default 0.1).
  -h, --help         Show this help.
)";

}  // namespace korvi
