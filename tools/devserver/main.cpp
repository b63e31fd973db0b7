// velmora-devserver: the local account service the app and its testers sign in to.
#include "tools/devserver/DevServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <string>

namespace {

// Goes to stdout for --help and to stderr after an error. It is written by hand, so an option
// added to Parse needs its entry here too.
const char* const kUsage =
    "usage: velmora-devserver [--port N (0: ephemeral)] [--db FILE] [--seed FILE] [--device-limit N]\n"
    "                         [--code-ttl S] [--fixed-code CODE] [--maintenance] [--content DIR]\n"
    "                         [--maker DIR] [--app-versions MIN,LATEST]\n";

// Accepts a whole number of at least min and leaves out untouched otherwise. std::stoi throws on
// text without a number and on one too large for an int; both end as false.
bool ParseInt(const char* text, int min, int& out)
{
    try {
        size_t used = 0;
        int value = std::stoi(text, &used);
        // stoi stops at the first character it can't use: "80x" gives 80 with used at 2, and the
        // 'x' found there refuses it.
        if (text[used] != '\0' || value < min) return false;
        out = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The code stays text throughout, so "012345" keeps its leading zero.
bool IsSixDigits(const std::string& code)
{
    if (code.size() != 6) return false;
    for (char c : code)
        if (c < '0' || c > '9') return false;
    return true;
}

// Fills the options; an empty result means they are fine.
std::string Parse(int argc, char** argv, velmora::devserver::DevServerOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Null when the option is the last argument; each option that takes a value tests this
        // before using it.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto needs = [&](const char* what) { return arg + " needs " + what; };
        // The one option without a value: continue passes by the extra step at the loop's end,
        // which would swallow the next option.
        if (arg == "--maintenance") {
            options.maintenance = true;
            continue;
        }
        if (arg == "--port") {
            // ParseInt knows only a lower bound, so the upper one is tested on the port it has
            // just stored.
            if (!value || !ParseInt(value, 0, options.port) || options.port > 65535) return needs("a port from 0 to 65535");
        } else if (arg == "--content") {
            if (!value) return needs("a folder");
            options.contentDir = value;
        } else if (arg == "--maker") {
            if (!value) return needs("a folder");
            options.makerDir = value;
        } else if (arg == "--db") {
            if (!value) return needs("a file");
            options.dbPath = value;
        } else if (arg == "--seed") {
            if (!value) return needs("a file");
            options.seedPath = value;
        } else if (arg == "--device-limit") {
            if (!value || !ParseInt(value, 1, options.api.deviceLimit)) return needs("a number of at least 1");
        } else if (arg == "--code-ttl") {
            if (!value || !ParseInt(value, 1, options.api.codeTtlSeconds)) return needs("seconds, at least 1");
        } else if (arg == "--app-versions") {
            if (!value || !velmora::devserver::ParseAppVersions(value, options.maker)) return needs("MIN,LATEST builds");
        } else if (arg == "--fixed-code") {
            if (!value || !IsSixDigits(value)) return needs("six digits");
            options.api.fixedCode = value;
        } else {
            return "unknown option " + arg;
        }
        // Steps over the value that was just used.
        ++i;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // Looked for before parsing, so help is shown even next to an option that Parse would refuse.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    velmora::devserver::DevServerOptions options;
    std::string error = Parse(argc, argv, options);
    if (!error.empty()) {
        std::fprintf(stderr, "velmora-devserver: %s\n%s", error.c_str(), kUsage);
        return 2;
    }

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        velmora::devserver::DevServer server(options);
        server.Start();
        std::printf("velmora-devserver listening on %s\n", server.BaseUrl().c_str());
        // Output to a pipe is buffered, and the wait below can last long: without the flush a
        // script reading the address might not see it until the server stops.
        std::fflush(stdout);
        int signal = 0;
        // The main thread sleeps here until SIGINT or SIGTERM arrives. Both go on to Stop and exit
        // code 0; an exception gives 1, bad arguments 2.
        sigwait(&stopSignals, &signal);
        server.Stop();
        std::fprintf(stderr, "velmora-devserver: stopped\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-devserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
