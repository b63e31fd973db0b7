/*
 * Prepares a fuzz process once and then hands out scratch files input by input. SetUp chooses a
 * root folder named after the process id, so that parallel runs do not meet, starts the engine and
 * writes the seeds if a corpus folder is named. The scratch functions build on that root, so SetUp
 * has to run first.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace velmora_fuzz {

namespace {
std::filesystem::path& ScratchRoot()
{
    static std::filesystem::path root;
    return root;
}
} // namespace

void SetUp(const std::function<Seeds()>& seeds)
{
    engine::Log::SetConsoleEnabled(false);
    auto& root = ScratchRoot();
    // In memory where there is such a folder: the stores force each file to the disk.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                      : std::filesystem::temp_directory_path();
    root = base / ("velmora-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // ScratchRoot() was called before this registration, so its static path is destroyed after the
    // handler has run and is still whole here.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(ScratchRoot(), ec);
    });
    // Kept for the whole run: bundles, scenes and stores look for the current engine.
    static engine::Engine* running = new engine::Engine();
    (void)running;
    engine::Application::SetPersistentDataPath(root / "data");
    if (const char* corpus = std::getenv("VELMORA_FUZZ_CORPUS"); corpus && *corpus && seeds) {
        std::filesystem::create_directories(corpus);
        for (const auto& [name, bytes] : seeds()) engine::Files::WriteAtomic(std::filesystem::path(corpus) / name, bytes);
    }
}

// There is one folder for all callers: a new call deletes the files behind paths handed out
// earlier.
const std::filesystem::path& FreshScratch()
{
    static std::filesystem::path folder;
    folder = ScratchRoot() / "input";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

void WriteScratch(const std::filesystem::path& path, std::string_view bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file on
    // return.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::filesystem::path ScratchFile(const std::string& name, const uint8_t* data, size_t size)
{
    auto path = FreshScratch() / name;
    WriteScratch(path, Text(data, size));
    return path;
}

} // namespace velmora_fuzz
