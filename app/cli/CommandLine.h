#pragma once
#include <string>
#include <vector>

namespace Velmora::Cli {

// The executable's options.
struct CommandLine {
    int frames = -1;           // -1: run until quit
    std::string dataDir;       // persistent data folder
    bool window = false;
    std::string screenshot;    // write the last frame here
    std::string input;         // the input script to play
    std::string game;          // open this packed game's scene instead of the intro
    std::string play;          // play this game from the main menu, after the intro
    std::string startScene;    // open this scene after the intro instead of the login scene
    bool offline = false;      // no internet reachability
    std::string cdnUrl;        // the content base; empty: the packed content server
    std::string apiUrl;        // the REST base; empty: the settings' own
    std::string servicesUrl;   // scheme and host of the maker's other services; empty: the built-in one
    int screenWidth = 0;       // the screen's pixel size (0: the engine's default) and density
    int screenHeight = 0;      // (0: unchanged), set before the first frame
    float screenDpi = 0;
    bool printDataFolder = false; // say the data folder the run would keep its data in, and exit
    bool help = false;
    std::string error;         // set when the arguments are malformed

    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

} // namespace Velmora::Cli
