#pragma once
// The state dump: one JSON object with the scene, every object and its
// components' described fields, all preferences, what the game asked of the
// platform facilities, and the last log lines (docs/command-line.md).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

class StateDump {
public:
    static nlohmann::json Capture();
    static bool Write(const std::string& file, std::string& error);
    // Where the "services" part comes from (the installed platform facilities).
    static void SetServicesSource(std::function<nlohmann::json()> source);
};
