#pragma once
// ParsedAhead: JSON files read and parsed on other threads before the main
// thread asks for them (a headless start's scene and templates, which were
// most of its time to the first frame).
//
//   ParsedAhead::Start(files, listMore, read)   reads the files on threads; one
//                                               of them then runs listMore and
//                                               reads what it names too
//   ParsedAhead::Take(file)    the file's value, waiting for it if it is being
//                              read; its error (thrown as reading it would
//                              have); nothing if it was never asked for or not
//                              begun (the caller reads it itself, and the
//                              threads leave it alone)
//   ParsedAhead::Stop()        drops what was not taken, once the threads end
//
// A file is taken at most once: a second read of it reads the file again.
// Start waits for an earlier reading ahead to stop first.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ParsedAhead {
public:
    using Reader = std::function<nlohmann::json(const std::string& file)>;
    using Lister = std::function<std::vector<std::string>()>;

    static void Start(std::vector<std::string> files, Lister listMore, Reader read);
    static std::optional<nlohmann::json> Take(const std::string& file);
    static void Stop();
};
