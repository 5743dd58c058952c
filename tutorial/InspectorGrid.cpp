/*
 * A flat list of flags is stored in the scene as rows of text and read back with checks. Describe
 * must handle rows and columns before cells, because both conversions rely on them.
 */
#include "tutorial/InspectorGrid.h"

#include "runtime/core/Fields.h"

namespace {
constexpr char kMarked = '#';
constexpr char kUnmarked = '.';
}  // namespace

void InspectorGrid::Describe(Fields& f) {
    f("rows", rows);
    f("columns", columns);
    std::vector<std::string> text = RowsText();
    f("cells", text);
    if (f.GetMode() == Fields::Mode::Load) TakeRowsText(text);
}

std::vector<std::string> InspectorGrid::RowsText() const {
    std::vector<std::string> text;
    if (columns <= 0) return text;
    // The row breaks come from columns alone: seven flags with columns 3 give rows of 3, 3 and 1.
    // The early return above also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < enabled.size(); ++i) {
        if (i % columns == 0) text.emplace_back();
        text.back() += enabled[i] ? kMarked : kUnmarked;
    }
    return text;
}

void InspectorGrid::TakeRowsText(const std::vector<std::string>& text) {
    if ((int)text.size() != rows)
        throw FieldError("cells: " + std::to_string(text.size()) + " rows given, rows is " + std::to_string(rows));
    enabled.clear();
    for (size_t r = 0; r < text.size(); ++r) {
        const std::string& line = text[r];
        if ((int)line.size() != columns)
            throw FieldError("cells[" + std::to_string(r) + "]: \"" + line + "\" is not " + std::to_string(columns) +
                             " cells long");
        for (char c : line) {
            if (c != kMarked && c != kUnmarked)
                throw FieldError("cells[" + std::to_string(r) + "]: \"" + line + "\" may hold only '#' and '.'");
            // Appending row by row fixes the index: with 8 columns, row 2, column 3 becomes entry
            // 19.
            enabled.push_back(c == kMarked);
        }
    }
}
