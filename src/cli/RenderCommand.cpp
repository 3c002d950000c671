/*
 * Answers the render subcommand by drawing a solved project into an in-memory canvas and writing
 * it as a PNG file. ReadPicture checks what can be judged from the options alone; BoundsProblem
 * needs the loaded project as well, so it runs after OpenSolvedSection. Only then is the GUI
 * session started and the picture drawn, encoded and written, in that order. The same effective
 * temperature bounds are used for the check and for the drawing.
 */
#include "cli/RenderCommand.h"

#include <algorithm>
#include <memory>

#include "cli/CliApp.h"
#include "cli/OptionNumber.h"
#include "cli/PrintableText.h"
#include "cli/SolvedSection.h"
#include "cli/render/GuiSession.h"
#include "model/ViewGeometry.h"
#include "platform/Canvas.h"
#include "platform/Format.h"
#include "platform/FileWriting.h"
#include "platform/PngExport.h"
#include "qtgui/QtTextRasterizer.h"
#include "results/ResultLayers.h"

namespace korvi {
namespace {

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
// The --size message in ReadPicture spells this limit out as 20000, so the two must change
// together.
constexpr int kMaxPictureSide = 20000;

// Splits at the first x, and each part must be a whole number: "800x600" gives 800 and 600, while
// "800x600x2" fails because "600x2" has characters after its number. width and height may already
// be overwritten when it returns false.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const std::string_view all(text);
    return ReadWholeNumber(all.substr(0, x), width) == OptionNumber::Read &&
           ReadWholeNumber(all.substr(x + 1), height) == OptionNumber::Read && width >= 1 && height >= 1 &&
           width <= kMaxPictureSide && height <= kMaxPictureSide;
}

/// What the options ask for.
struct Picture {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::optional<float> scale;
    std::optional<float> low, high;
    std::vector<float> isotherms;
};

// Returns the first problem found, or an empty string; p may be partly filled after a problem.
std::string ReadPicture(const CommandArgs& args, Picture& p) {
    if (const auto size = args.Last("--size"); size && !ParseSize(*size, p.width, p.height)) {
        return "--size: expected WIDTHxHEIGHT in pixels (1 to 20000), got '" + PrintableText(*size) + "'";
    }
    // Shared by the options below and read only after a successful parse has set it.
    float v;
    if (const auto scale = args.Last("--scale")) {
        if (!ParseFiniteNumber(*scale, v) || !(v > 0)) return "--scale: expected a positive number of mm per pixel";
        p.scale = v;
    }
    if (const auto low = args.Last("--low")) {
        if (!ParseFiniteNumber(*low, v)) return "--low: not a number: '" + PrintableText(*low) + "'";
        p.low = v;
    }
    if (const auto high = args.Last("--high")) {
        if (!ParseFiniteNumber(*high, v)) return "--high: not a number: '" + PrintableText(*high) + "'";
        p.high = v;
    }
    // Equal bounds are refused too, as they would leave no range between them.
    if (p.low && p.high && !(*p.low < *p.high)) return "--low must lie below --high";
    // Taken from the stored list because the option may be repeated; the levels keep the order of
    // that list.
    if (const auto it = args.Values.find("--isotherm"); it != args.Values.end()) {
        for (const std::string& level : it->second) {
            if (!ParseFiniteNumber(level, v)) return "--isotherm: not a number: '" + PrintableText(level) + "'";
            p.isotherms.push_back(v);
        }
        // The desktop program's isotherm dialog holds as many.
        if (p.isotherms.size() > static_cast<std::size_t>(kMaxIsotherms))
            return "--isotherm: at most " + std::to_string(kMaxIsotherms) + " isotherms, got " +
                   std::to_string(p.isotherms.size());
    }
    return {};
}

/// Why the bounds the picture is drawn with are not in order when an option gave one of them
/// and the project the other, or an empty text.
std::string BoundsProblem(const Picture& p, const TempField& ws) {
    // Both bounds given were already compared in ReadPicture, and with neither given the project's
    // own bounds are used unchecked here.
    if (p.low.has_value() == p.high.has_value()) return {};
    // With --low 25 and a project upper bound of 20, the comparison is 25 < 20, so the message
    // names --low.
    const float low = p.low.value_or(ws.ScaleLow), high = p.high.value_or(ws.ScaleHigh);
    if (low < high) return {};
    return p.low ? Format("--low %g must lie below the project's upper bound %g", static_cast<double>(low),
                          static_cast<double>(high))
                 : Format("--high %g must lie above the project's lower bound %g", static_cast<double>(high),
                          static_cast<double>(low));
}

}  // namespace

OptionSpec RenderOptions() { return {true, {"--size", "--scale", "--low", "--high", "--isotherm"}, {}}; }

int RunRender(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const std::string& file = args.Files[0];
    Picture picture;
    if (const std::string problem = ReadPicture(args, picture); !problem.empty()) {
        err << "korvi-cli: render: " << problem << "\n";
        return kCliBadUsage;
    }
    const std::unique_ptr<TempField> solved = OpenSolvedSection(file, err);
    if (!solved) return kCliBadInput;
    const TempField& ws = *solved;
    if (const std::string problem = BoundsProblem(picture, ws); !problem.empty()) {
        err << "korvi-cli: render: " << problem << "\n";
        return kCliBadUsage;
    }

    // Kept in a variable so that the session lasts through the drawing; declared first, it is
    // destroyed after the rasterizer and the canvas.
    const auto app = StartGuiSession();
    QtTextRasterizer text;
    Canvas canvas(picture.width, picture.height);
    // The canvas is given a pointer to text, which is declared before it and therefore outlives
    // it.
    canvas.SetTextRasterizer(&text);
    const ViewGeometry view = PictureView(ws, picture.width, picture.height, picture.scale);
    DrawResultLayers(ws, canvas, view,
                     {.colourMap = true,
                      .isotherms = picture.isotherms,
                      .colourScale = true,
                      .low = picture.low.value_or(ws.ScaleLow),
                      .high = picture.high.value_or(ws.ScaleHigh)});
    std::string problem;
    const std::vector<std::uint8_t> png = EncodePng(canvas, problem);
    std::string notice;
    // Skipped when encoding failed, so that failure does not touch the output file. Output is
    // dereferenced without a test and must have been set by the caller.
    if (problem.empty()) problem = WriteFileReplacing(*args.Output, png, &notice);
    // A notice is only a warning: it can accompany a successful write and does not change the exit
    // status.
    if (!notice.empty()) err << "korvi-cli: warning: " << PrintableLines(notice) << "\n";
    if (!problem.empty()) {
        err << "korvi-cli: " << problem << "\n";
        return kCliBadInput;
    }
    out << "wrote " << *args.Output << " (" << picture.width << "x" << picture.height << ", " << view.Scale
        << " mm per pixel)\n";
    return SolvedStatus(ws);
}

}  // namespace korvi
