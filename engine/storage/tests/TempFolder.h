/*
 * Gives each instance its own path, built from the process id and a counter shared by the whole
 * process, so that two tests, or two test programs running at once, do not meet in one folder.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace engine::storage_tests {

// A fresh temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("velmora-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A killed run may have left a folder behind under a process id now used again.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // The error_code overload does not throw for a failed removal, which in a destructor would
        // end the program.
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace engine::storage_tests
