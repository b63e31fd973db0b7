// velmora-devserver as testers run it: its first line, the sample account, a clean stop.
#include "tools/devserver/tests/DevServerFixture.h"

#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::devserver::test {
namespace {

// The program on a pipe: its standard output is read line by line.
class Program {
public:
    explicit Program(std::vector<std::string> args)
    {
        args.insert(args.begin(), (engine::testing::BinaryDir() / "bin/velmora-devserver").string());
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        _out = fdopen(fds[0], "r");
    }
    ~Program()
    {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_out) fclose(_out);
    }
    std::string ReadLine()
    {
        std::string line;
        for (int c; _out && (c = fgetc(_out)) != EOF && c != '\n';) line += char(c);
        return line;
    }
    // Sends the signal and returns the exit code (-1 when it did not exit normally).
    int Stop(int signal)
    {
        if (signal) kill(_pid, signal);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

TEST(DevServerProgram, PrintsItsAddressSignsInTheSampleAccountAndStopsCleanly)
{
    std::filesystem::path seedPath = engine::testing::SourceDir() / "tools/devserver/sample-seed.json";
    std::ifstream seedFile(seedPath);
    Json account = Json::parse(seedFile)["accounts"][0];
    for (int signal : {SIGTERM, SIGINT}) {
        Program program({"--port", "0", "--seed", seedPath.string(), "--fixed-code", "123456"});
        std::string line = program.ReadLine();
        const std::string prefix = "velmora-devserver listening on http://127.0.0.1:";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        int port = std::stoi(line.substr(prefix.size()));
        httplib::Client client("127.0.0.1", port);
        Json body = {{"email", account["email"]}, {"password", account["password"]}, {"device", DeviceJson("d1")}};
        auto result = client.Post("/v1.2/users/login", body.dump(), "application/json;charset=UTF-8");
        ASSERT_TRUE(result);
        Json answer = Json::parse(result->body);
        EXPECT_EQ(answer["status"], 0) << result->body;
        EXPECT_EQ(answer["data"]["profiles"].size(), 1u);
        EXPECT_EQ(program.Stop(signal), 0);
    }
}

TEST(DevServerProgram, RefusesWhatItCannotServe)
{
    std::filesystem::path dir = engine::test::MakeTempDir("devserver-program");
    std::ofstream(dir / "bad.db") << "this is not a database, only some text long enough to read a header from";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    for (const Case& c : {Case{{"--port", "x"}, 2}, Case{{"--fixed-code", "12345"}, 2}, Case{{"--device-limit", "0"}, 2},
             Case{{"--bogus"}, 2}, Case{{"--port", "0", "--db", (dir / "bad.db").string()}, 1},
             Case{{"--port", "0", "--seed", (dir / "none.json").string()}, 1}}) {
        Program program(c.args);
        EXPECT_EQ(program.ReadLine(), "");
        EXPECT_EQ(program.Stop(0), c.exitCode) << c.args[0];
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace velmora::devserver::test
