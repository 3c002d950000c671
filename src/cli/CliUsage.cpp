#include "cli/CliUsage.h"

namespace korvi {

const char* const kProgramUsage = R"(Usage: korvi-cli COMMAND [OPTIONS] FILE

Reads and writes Korvi project files (.kvd) without a window.

Commands:
  info FILE.kvd                   Print the section: every rectangle with its coordinates,
                                  mesh, conductivity, material and sides (boundary kind, its
                                  values, the 热流 and 长度 boxes), its ResistanceFlag; then
                                  whether it holds a result, the mesh size, the catalogue and
                                  the colour-scale bounds.
  export FILE.kvd [-o FILE.json]  Write the section as JSON, to standard output without -o.
  import FILE.json -o FILE.kvd    Build a project file from a JSON description. The file holds
                                  no result; run the calculation to get one.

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

Exit status:
  0  success
  1  bad input: a file that cannot be read or written, a refused project file, bad JSON
  2  bad usage: unknown command or option, missing argument
)";

const char* const kInfoUsage = R"(Usage: korvi-cli info FILE.kvd

Prints the section held in a project file: per rectangle its slot, X1 Y1 X2 Y2, NX NY,
conductivity λ, material index and name; per side (left, bottom, right, top) its boundary
kind with the values of that kind (Tf and α, q or Tb) and the 热流 and 长度 boxes; its
ResistanceFlag. Then Computed, the mesh size COLUMS × ROWS, the catalogue and the
colour-scale bounds.

Options:
  -h, --help   Show this help.
)";

const char* const kExportUsage = R"(Usage: korvi-cli export FILE.kvd [-o FILE.json]

Writes the section of a project file as JSON: its rectangles, the catalogue and the
colour-scale bounds ('korvi-cli --help' describes the fields). Results are not exported.

Options:
  -o, --output FILE   Write the JSON to FILE instead of standard output.
  -h, --help          Show this help.
)";

const char* const kImportUsage = R"(Usage: korvi-cli import FILE.json -o FILE.kvd

Builds a project file from a JSON description ('korvi-cli --help' describes the fields).
The project file holds the rectangles, the catalogue and the colour-scale bounds and no
result. A missing or wrongly typed field is reported with its path, e.g.
  rectangles[2].sides[1].Alpha: expected a number

Options:
  -o, --output FILE   The project file to write (required). An existing file is replaced.
  -h, --help          Show this help.
)";

}  // namespace korvi
