#include "engine/testing/ProgramFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine::test {

namespace {
class Folder {
public:
    Folder() : _owner(::getpid())
    {
        std::error_code ec;
        auto under = std::filesystem::temp_directory_path(ec);
        if (ec) under = "/tmp";
        _path = under / ("velmora-tests-" + std::to_string(_owner));
        std::filesystem::remove_all(_path, ec);
        std::filesystem::create_directories(_path, ec);
        ::setenv("TMPDIR", _path.c_str(), 1);
    }
    ~Folder()
    {
        // A forked child (a death test's, in its fast style) leaves it to its parent.
        if (::getpid() != _owner) return;
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    pid_t _owner;
    std::filesystem::path _path;
};
} // namespace

const std::filesystem::path& ProgramFolder()
{
    static const Folder folder;
    return folder.Path();
}

} // namespace engine::test
