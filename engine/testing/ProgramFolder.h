#pragma once
#include <filesystem>

namespace engine::test {

// The folder everything a test program makes in the temporary folder lies under:
// "velmora-tests-<pid>-<random>", made new in the temporary folder the program was given (TMPDIR,
// else /tmp), its user's alone, and removed with all in it when the program ends. It is every
// program's temporary folder that the test program starts (TMPDIR), and GoogleTest's own
// (TEST_TMPDIR): a death test's child, the app, a server or a script a test runs makes its own
// temporaries inside it, and one that ends by _exit or a signal, which removes nothing, leaves
// them to this program to remove. Made by the test program's main before any test (and any thread)
// starts; a program that cannot make it says so and ends with status 1.
const std::filesystem::path& ProgramFolder();

} // namespace engine::test
