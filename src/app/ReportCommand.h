#pragma once

#include <QString>
#include <functional>

#include "document/CKorviDoc.h"
#include "platform/UiServices.h"

class QWidget;

namespace korvi {

/// "文件 → 计算报告…": the calculation report of the solved section, written as a PDF file
/// through the one safe writer, the same report `korvi-cli report` writes; while the document
/// keeps the section's automatic mesh (CKorviDoc::AutomaticResult) the report of `--auto`.
class ReportCommand {
public:
    ReportCommand(CKorviDoc& document, UiServices& ui, QWidget* parent);

    /// Asks for the PDF's name, starting from a suggestion beside the project file; empty when
    /// cancelled. Defaults to Qt's file dialog; tests answer it.
    std::function<QString(const QString& suggestion)> askName;

    /// Asks for the name and writes the report; a failure is shown in a message box. Returns
    /// the pages written, or 0.
    int Run();

    /// Enabled while the workspace holds a result.
    bool Enabled() const { return document_.Workspace().Computed == 1; }

private:
    CKorviDoc& document_;
    UiServices& ui_;
};

}  // namespace korvi
