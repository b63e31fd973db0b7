#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::test {

// What a filesystem under test refuses, as the machine's own calls answer it: renameat2 asked
// with any flag (a filesystem without them: NFS, FUSE, an old kernel, a filter), and hard links
// (FUSE mounts, fs.protected_hardlinks for another user's file). 0 allows the call.
struct RefusedCalls {
    int renameFlags = 0; // errno for renameat2 with flags
    int links = 0;       // errno for link and linkat
    // The modes hold for it as for any user: a test run as root gives up the powers that pass over
    // them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so a folder of mode 000 is closed to its owner.
    bool modesHold = false;
    bool Any() const { return renameFlags != 0 || links != 0 || modesHold; }
    // "renameat2's flags answered EINVAL, links EPERM", for a case's trace.
    std::string Name() const;
};

// The filter that makes them so, made beforehand: Install allocates nothing, so a child may call
// it between its fork and its exec. 0, or errno.
class RefusalFilter {
public:
    explicit RefusalFilter(const RefusedCalls& refused);
    int Install() const;

private:
    std::vector<std::uint64_t> _program; // the filter's statements, eight bytes each
    bool _modesHold = false;
};

// Makes this process's calls answer so from now on, for good (a seccomp filter, which no process
// can take back): for a forked child, before it runs the code or starts the program. 0, or errno.
int RefuseCalls(const RefusedCalls& refused);

// Runs `body` with `refused` in force: in a forked child, waited for (its failures are printed as
// it runs them), so the test's own calls are left as they are; in this process when nothing is
// refused. True when it ended without a failed expectation.
bool InChildRefusing(const RefusedCalls& refused, const std::function<void()>& body);

// Every way the file layer's tests meet a filesystem: the system's own answers; renameat2's
// flags answered EINVAL, ENOSYS (NFS, FUSE, an old kernel) or EPERM (a filter); each also with
// links refused (FUSE, another user's file under fs.protected_hardlinks).
const std::vector<RefusedCalls>& FilesystemRefusals();

} // namespace engine::test
