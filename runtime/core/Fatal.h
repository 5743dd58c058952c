#pragma once
// Errors that end the program with exit status 2: a malformed scene or
// template file. Whoever catches one while running game code (a component
// step, a routine) records it here; the frame loop stops at the end of the
// frame and the program reports it.
#include <stdexcept>
#include <string>

struct SceneFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Fatal {
public:
    static void Record(const std::string& message) { if (pending.empty()) pending = message; }
    static bool IsPending() { return !pending.empty(); }
    static const std::string& Message() { return pending; }
    static void Clear() { pending.clear(); }

private:
    static inline std::string pending;
};
