/*
 * Looks up a report section by Id; the first match wins.
 */
#include "document/report/ReportDocument.h"

namespace korvi {

const ReportSection* ReportDocument::Find(const std::string& id) const {
    for (const ReportSection& s : Sections)
        if (s.Id == id) return &s;
    return nullptr;
}

}  // namespace korvi
