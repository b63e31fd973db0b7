/*
 * Returns two paths fixed by macros when this is compiled.
 */
#include "engine/testing/TreePaths.h"

namespace engine::testing {

std::filesystem::path SourceDir() { return VELMORA_SOURCE_DIR; }
std::filesystem::path BinaryDir() { return VELMORA_BINARY_DIR; }

} // namespace engine::testing
