#pragma once

#include <ostream>
#include <string>

#include "platform/TextRasterizer.h"

namespace korvi {

/// Turns the texts a calculation writes into its window (the step names and the two progress
/// lines every 100 counts) into lines on a stream, so that a batch run shows its progress.
class ProgressPrinter : public TextRasterizer {
public:
    explicit ProgressPrinter(std::ostream& out) : out_(out) {}

    void DrawText(Canvas& canvas, int x, int y, std::string_view utf8, Colour text,
                  std::optional<Colour> background) override;

private:
    std::ostream& out_;
    std::string last_;
};

}  // namespace korvi
