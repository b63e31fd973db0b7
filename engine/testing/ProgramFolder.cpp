#include "engine/testing/ProgramFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine::test {

namespace {
class Folder {
public:
    Folder() : _owner(::getpid())
    {
        // Made new under a name no one can foresee, as mkdtemp makes it: whatever stood at a name
        // before (another user's folder, a link) is never taken over nor written through.
        const char* given = std::getenv("TMPDIR");
        const std::filesystem::path under = given && *given ? given : "/tmp";
        std::string path = (under / ("velmora-tests-" + std::to_string(_owner) + "-XXXXXX")).string();
        if (!::mkdtemp(path.data())) {
            // Every temporary of the program and of those it starts would fail far from here.
            std::fprintf(stderr, "The test program's temporary folder cannot be made in %s: %s\n", under.c_str(),
                         std::strerror(errno));
            std::exit(1);
        }
        _path = path;
        ::setenv("TMPDIR", _path.c_str(), 1);
        // GoogleTest's own temporaries (its captured output) follow TEST_TMPDIR.
        ::setenv("TEST_TMPDIR", _path.c_str(), 1);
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
