#pragma once
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

// The executable's options.
struct CommandLine {
    int frames = -1;           // -1: run until quit
    std::string dataDir;       // persistent data folder
    bool window = false;
    std::string screenshot;    // write the last frame here
    bool help = false;
    std::string error;         // set when the arguments are malformed

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
