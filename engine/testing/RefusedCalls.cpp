/*
 * Builds a seccomp filter that answers chosen system calls with an errno, and runs test code with
 * that filter in force. A RefusedCalls value is turned into BPF statements once, when a
 * RefusalFilter is constructed; Install then gives up capabilities if asked and hands the
 * statements to the kernel. Since an installed filter cannot be removed, InChildRefusing forks,
 * installs it in the child, runs the body there and passes the outcome back as an exit status.
 */
#include "engine/testing/RefusedCalls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine::test {

namespace {

#if defined(__x86_64__)
// System call numbers differ between machines, so the filter compares this value before it looks
// at a number.
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "the refused calls' filter knows no other machine"
#endif

sock_filter Statement(unsigned short code, unsigned k) { return BPF_STMT(code, k); }
sock_filter Jump(unsigned short code, unsigned k, unsigned char yes, unsigned char no) { return BPF_JUMP(code, k, yes, no); }

// The filter: each refused call answers its errno, every other call runs.
std::vector<sock_filter> Filter(const RefusedCalls& refused)
{
    std::vector<sock_filter> program;
    // The errno travels in the low 16 bits of the filter's return value, hence the mask.
    auto answer = [](int error) { return Statement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (unsigned(error) & SECCOMP_RET_DATA)); };
    // Jump distances count the statements skipped after the jump. A matching architecture skips
    // one, the allow; a call made under another architecture's numbering runs as usual.
    program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0));
    program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    if (refused.links) {
#ifdef __NR_link
        // Not every architecture has link (aarch64 has linkat alone), hence the #ifdef. A match
        // falls through to the answer, anything else skips it.
        program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 0, 1));
        program.push_back(answer(refused.links));
#endif
        program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 0, 1));
        program.push_back(answer(refused.links));
    }
    if (refused.renameFlags) {
        // renameat2(olddirfd, oldpath, newdirfd, newpath, flags): flags are its fifth argument; any
        // other call skips the four statements to the last.
        program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 4));
        // This load replaces the call number in the accumulator. Both ways on from here return, so
        // no later comparison misses it.
        program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])));
        // Flags of 0 fall through to the allow, so a plain rename still works; any other value
        // skips it and gets the errno.
        program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, 0, 0, 1));
        program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        program.push_back(answer(refused.renameFlags));
    }
    program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

} // namespace

// For {EINVAL, EPERM} this gives "renameat2's flags answered EINVAL, links answered EPERM". The
// fields must hold real errno values, as strerrorname_np returns null for others.
std::string RefusedCalls::Name() const
{
    std::string name;
    if (renameFlags) name += std::string("renameat2's flags answered ") + strerrorname_np(renameFlags);
    if (links) name += std::string(name.empty() ? "" : ", ") + "links answered " + strerrorname_np(links);
    if (modesHold) name += std::string(name.empty() ? "" : ", ") + "modes holding for the owner";
    return name.empty() ? "the system's own answers" : name;
}

RefusalFilter::RefusalFilter(const RefusedCalls& refused)
{
    static_assert(sizeof(sock_filter) == sizeof(std::uint64_t));
    _modesHold = refused.modesHold;
    // Leaves _program empty, which Install takes as nothing to do. With modesHold alone the
    // program is still built, and allows every call.
    if (!refused.Any()) return;
    const auto program = Filter(refused);
    _program.resize(program.size());
    std::memcpy(_program.data(), program.data(), program.size() * sizeof(sock_filter));
}

int RefusalFilter::Install() const
{
    if (_program.empty() && !_modesHold) return 0;
    sock_fprog filter{static_cast<unsigned short>(_program.size()),
                      reinterpret_cast<sock_filter*>(const_cast<std::uint64_t*>(_program.data()))};
    // EINVAL (a capability the kernel does not know) and EPERM (a process that may not change its
    // bounding set) are passed over, so this also runs without root.
    if (_modesHold) {
        // Out of the bounding set too, so a program it starts does not get them back.
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            if (::prctl(PR_CAPBSET_DROP, power, 0, 0, 0) != 0 && errno != EINVAL && errno != EPERM) return errno;
        // Version 3 of the interface takes two data structs of 32 capabilities each; pid 0 means
        // the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] {};
        if (::syscall(SYS_capget, &header, data) != 0) return errno;
        // Both capabilities are numbered below 32, so their bits lie in data[0].
        const unsigned drop = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        for (auto* set : {&data[0].effective, &data[0].permitted, &data[0].inheritable}) *set &= ~drop;
        if (::syscall(SYS_capset, &header, data) != 0) return errno;
    }
    // Without this the kernel refuses a filter from a process that lacks CAP_SYS_ADMIN.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return errno;
    if (::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0) return errno;
    return 0;
}

// Allocates while building the filter; between fork and exec, use a RefusalFilter made beforehand.
int RefuseCalls(const RefusedCalls& refused) { return RefusalFilter(refused).Install(); }

namespace {

// The failed expectations of the running test so far.
int Failures()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto* result = info ? info->result() : nullptr;
    int failed = 0;
    for (int i = 0; result && i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed();
    return failed;
}

} // namespace

bool InChildRefusing(const RefusedCalls& refused, const std::function<void()>& body)
{
    // The child inherits the results recorded so far, so both sides compare against the same
    // count.
    const int before = Failures();
    if (!refused.Any()) {
        body();
        return Failures() == before;
    }
    const RefusalFilter filter(refused);
    // Output still buffered at the fork would be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (const int error = filter.Install(); error != 0) {
            std::fprintf(stderr, "the refused calls' filter could not be installed: %s\n", std::strerror(error));
            // _Exit skips static destructors and exit handlers, which belong to the parent. It
            // flushes nothing either, hence the fflush before the other exit.
            std::_Exit(2);
        }
        body();
        std::fflush(nullptr);
        std::_Exit(Failures() == before ? 0 : 1);
    }
    // Bounded, as every wait on another process: a child that hangs fails its case.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child runs, which leads on to the deadline check and a short
        // sleep.
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) break;
        if (ended < 0 && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the child refusing " << refused.Name() << " did not end within ten minutes";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A child ended by a signal counts as failed. Its failed expectations are not recorded in this
    // process, so the caller must check the result.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::vector<RefusedCalls>& FilesystemRefusals()
{
    static const std::vector<RefusedCalls> all = {
        {}, {EINVAL, 0}, {ENOSYS, 0}, {EPERM, 0}, {EINVAL, EPERM}, {ENOSYS, EPERM}, {EPERM, EPERM},
    };
    return all;
}

} // namespace engine::test
