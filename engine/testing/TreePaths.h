#pragma once
#include <filesystem>

namespace engine::testing {

// The source tree and the build folder of the running test program. Kept out of the compile
// flags of every test so that test objects do not depend on where the tree is checked out.
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

} // namespace engine::testing
