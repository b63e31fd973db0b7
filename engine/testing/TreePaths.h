#pragma once
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine::testing {

// The source tree and the build folder of the running test program. Kept out of the compile
// flags of every test so that test objects do not depend on where the tree is checked out.
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

// Whether the program runs under CI (CI=true), where what a test would leave for a person to
// look at (a picture written into the tree, a display that opens no window) is a failure.
inline bool UnderCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

} // namespace engine::testing
