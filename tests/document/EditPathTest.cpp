// The section is written only through the edit path: everything above the history reads it as
// const, and no source casts that away, so a later command cannot change it without an edit
// (and so without a step of the undo history).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>

#include "document/CKorviDoc.h"
#include "editing/EditContext.h"
#include "view/ClickContext.h"

namespace korvi {
namespace {

static_assert(std::is_same_v<decltype(std::declval<CKorviDoc&>().Section()), const Section&>,
              "the document hands out its section to read only");
static_assert(std::is_same_v<decltype(std::declval<const EditHistory&>().Current()), const Section&>);
static_assert(std::is_same_v<decltype(EditContext::Section), const Section&>,
              "editing operations read the section and change it through an edit");
static_assert(std::is_same_v<decltype(std::declval<const EditContext&>().Table()), const Rect&>);
static_assert(std::is_same_v<decltype(std::declval<const ClickContext&>().Table()), const Rect&>,
              "the view's tools read the section and change it through an edit");
static_assert(std::is_same_v<decltype(std::declval<SectionEdit&>().Section()), Section&>,
              "an edit is where the section is written");

/// Every source file of the program, with its text.
template <typename Visit>
void ForEachSource(Visit visit) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVI_EXAMPLES_DIR "/../src")) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        visit(entry.path(), text.str());
    }
}

TEST(EditPath, OnlyOpeningAFileReplacesTheSectionPastTheHistory) {
    ForEachSource([](const std::filesystem::path& path, const std::string& text) {
        if (path.filename() == "CKorviDoc.h" || path.filename() == "CKorviDoc.cpp") return;
        EXPECT_EQ(text.find("ReplaceSection("), std::string::npos) << path;
    });
}

TEST(EditPath, NoSourceCastsTheSectionsConstAway) {
    const std::regex cast(R"(const_cast<\s*(korvi::)?(Section|Rect|RectItem|MaterialCatalogue)\b)");
    ForEachSource([&](const std::filesystem::path& path, const std::string& text) {
        EXPECT_FALSE(std::regex_search(text, cast)) << path;
    });
}

}  // namespace
}  // namespace korvi
