#pragma once
// BoardConfigurationError: a board snapshot that cannot be applied to the
// board (an entry without its ",", more entries than the board has cells).
// MissingTemplateError derives from it, so a restore that catches this one
// treats every broken saved board the same way.
#include <stdexcept>
#include <string>

class BoardConfigurationError : public std::runtime_error {
public:
    explicit BoardConfigurationError(const std::string& what) : std::runtime_error(what) {}
};
