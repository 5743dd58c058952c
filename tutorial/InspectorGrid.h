#pragma once
// InspectorGrid: a board-sized mask of cells, authored in the scene as rows
// of text ("#" a marked cell, "." an unmarked one), top row first.
//
//   rows, columns        the size of the mask as laid out for authoring
//   GetEnabledBools()    one entry per board cell in the board's list order:
//                        entry i is row i / columns, column i % columns
//
// Scene form: {"rows": 8, "columns": 8, "cells": ["........", "##.#####", ...]}.
// A "cells" list that does not match rows x columns, or holds another
// character, is refused with the field named, so a mistyped board is caught
// when the scene loads and not in the middle of a tutorial.
#include <string>
#include <vector>

class Fields;

class InspectorGrid {
public:
    int rows = 0;
    int columns = 0;

    const std::vector<bool>& GetEnabledBools() const { return enabled; }
    void SetEnabledBools(std::vector<bool> values) { enabled = std::move(values); }

    void Describe(Fields& f);

private:
    std::vector<bool> enabled;

    std::vector<std::string> RowsText() const;
    void TakeRowsText(const std::vector<std::string>& text);
};
