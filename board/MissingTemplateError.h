#pragma once
// MissingTemplateError: the missing-template failure. Raised by
// Grid::SetGridByConfiguration when a filled entry names a piece template
// that cannot be loaded from "Tetrimos/"; the game manager catches it when
// it restores the saved game and starts over with a fresh one.
#include <string>

#include "board/BoardConfigurationError.h"

class MissingTemplateError : public BoardConfigurationError {
public:
    explicit MissingTemplateError(const std::string& templateName)
        : BoardConfigurationError("no piece template \"Tetrimos/" + templateName + "\""), name(templateName) {}
    std::string name;   // the template name the snapshot gave
};
