#pragma once
#include "app/cli/Launcher.h"
#include "shell/testing/ShownKeysCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Cli {

// Starts the app's launcher on these arguments (and an input script, when given) from `folder`;
// a bad argument or a failed start fails the test, and the answer says whether it started.
inline bool StartLauncher(std::unique_ptr<Launcher>& launcher, const std::vector<std::string>& args,
                          const std::filesystem::path& folder, const std::string& script = {})
{
    CommandLine options = CommandLine::Parse(args);
    EXPECT_EQ(options.error, "");
    if (!script.empty()) options.input = script;
    launcher = std::make_unique<Launcher>(options, folder);
    std::string why;
    const bool started = launcher->Start(why);
    EXPECT_TRUE(started) << why;
    return started;
}

} // namespace Velmora::Cli
