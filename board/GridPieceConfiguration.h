#pragma once
// GridPieceConfiguration: the snapshot of one board cell.
//
//   GridPieceConfiguration(serializedString)   "1,Square x2" -> filled by "Square x2"
//                                              "0,null"      -> empty
//                                              ","           -> the blank snapshot (empty, no name)
//   ActivationState() / SetActivationState(v)  whether the cell is filled
//   TetrimoThatFillsName() / SetTetrimoThatFillsName(n)   template that fills it
//
// The text is split at every ","; the first part "1" means filled, the second
// part is the template name. A text without "," has no second part and throws
// BoardConfigurationError, which the saved-game restore treats as a broken save.
#include <string>
#include <vector>

#include "board/BoardConfigurationError.h"
#include "runtime/core/Strings.h"

class GridPieceConfiguration {
public:
    explicit GridPieceConfiguration(const std::string& serializedString) {
        std::vector<std::string> parts = SplitAt(serializedString, ',');
        if (parts.size() < 2)
            throw BoardConfigurationError("board entry \"" + serializedString + "\" has no \",\"");
        _activationState = parts[0] == "1";
        _tetrimoThatFillsName = parts[1];
    }

    bool ActivationState() const { return _activationState; }
    void SetActivationState(bool value) { _activationState = value; }
    const std::string& TetrimoThatFillsName() const { return _tetrimoThatFillsName; }
    void SetTetrimoThatFillsName(const std::string& value) { _tetrimoThatFillsName = value; }

private:
    std::string _tetrimoThatFillsName;
    bool _activationState = false;
};
