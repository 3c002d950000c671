#include "document/ProjectFile.h"

#include <memory>
#include <utility>

#include "document/ByteArchive.h"
#include "document/ProjectImageCheck.h"
#include "document/ProjectLayout.h"
#include "platform/FileReading.h"
#include "platform/FileWriting.h"
#include "platform/Format.h"

namespace korvi {
namespace {

/// Reads an image that has passed CheckProjectLength: Count = n, slots 0..n−1 as stored,
/// then the fixed part. Nothing else of the workspace is touched.
void DecodeProject(std::span<const std::uint8_t> bytes, TempField& workspace, MaterialCatalogue& catalogue) {
    ByteReader in(bytes);
    std::uint16_t n = 0;
    in.Value(n);
    workspace.Rects.Count = n;
    for (int i = 0; i < n; ++i) ExchangeEntry(in, workspace.Rects, i);
    ExchangeFixedPart(in, workspace, catalogue);
}

}  // namespace

std::vector<std::uint8_t> EncodeProject(const TempField& workspace, const MaterialCatalogue& catalogue) {
    const Rect& table = workspace.Rects;
    const int n = table.LiveCount();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(ProjectFileSize(static_cast<std::size_t>(n)));
    ByteWriter out(bytes);
    out.Value(static_cast<std::uint16_t>(n));
    for (int i = 0; i < table.Count; ++i)
        if (table.IsLive(i)) ExchangeEntry(out, table, i);
    ExchangeFixedPart(out, workspace, catalogue);
    return bytes;
}

std::string LoadProject(std::span<const std::uint8_t> bytes, TempField& workspace, MaterialCatalogue& catalogue) {
    if (std::string reason = CheckProjectLength(bytes); !reason.empty()) return reason;

    // Decode into a scratch workspace first and check it there, so that a refused file leaves
    // the open section exactly as it was. Decoding is a few copies, cheap to do twice.
    {
        auto scratch = std::make_unique<TempField>();
        MaterialCatalogue scratchCatalogue;
        DecodeProject(bytes, *scratch, scratchCatalogue);
        if (std::string reason = CheckProjectContents(*scratch); !reason.empty()) return reason;
    }

    DecodeProject(bytes, workspace, catalogue);
    workspace.ShowColourMap = workspace.Computed != 0 ? 1 : 0;
    return {};
}

std::string ReadProjectFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    return ReadWholeFile(path, bytes, kLargestProjectFileBytes);
}

std::string ProjectFileLoad::OpenMessage(const std::string& path) const {
    return Refused ? Format("不能打开文件 %s ：\n%s", path.c_str(), Problem.c_str()) : Problem;
}

ProjectFileLoad LoadProjectFile(const std::string& path, TempField& workspace, MaterialCatalogue& catalogue) {
    std::vector<std::uint8_t> bytes;
    if (std::string problem = ReadProjectFile(path, bytes); !problem.empty()) return {std::move(problem), false};
    if (std::string problem = LoadProject(bytes, workspace, catalogue); !problem.empty())
        return {std::move(problem), true};
    return {};
}

std::string SaveProjectFile(const std::string& path, const TempField& workspace, const MaterialCatalogue& catalogue,
                            std::string* notice) {
    return WriteFileReplacing(path, EncodeProject(workspace, catalogue), notice);
}

}  // namespace korvi
