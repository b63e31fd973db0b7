// velmora-devserver as testers run it: its first line, the sample account, a clean stop.
#include "tools/devserver/tests/DevServerFixture.h"

#include "engine/testing/ChildProgram.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"

#include <csignal>
#include <fstream>

namespace velmora::devserver::test {
namespace {

// The program on a pipe: its standard output is read line by line.
class Program : public engine::testing::ChildProgram {
public:
    // The base class receives the whole command line, with the program's path in front.
    explicit Program(std::vector<std::string> args) : ChildProgram(WithBinary(std::move(args))) {}

private:
    // Static because it runs while the base class's argument is being built, before any part of
    // the object exists.
    static std::vector<std::string> WithBinary(std::vector<std::string> args)
    {
        args.insert(args.begin(), (engine::testing::BinaryDir() / "bin/velmora-devserver").string());
        return args;
    }
};

TEST(DevServerProgram, PrintsItsAddressSignsInTheSampleAccountAndStopsCleanly)
{
    std::filesystem::path seedPath = engine::testing::SourceDir() / "tools/devserver/sample-seed.json";
    std::ifstream seedFile(seedPath);
    // The credentials come from the seed file itself, so its first account can change them without
    // an edit here.
    Json account = Json::parse(seedFile)["accounts"][0];
    // Each signal ends a process, so each gets a new one.
    for (int signal : {SIGTERM, SIGINT}) {
        // Port 0 lets the system choose a free port; the real number is read from the printed
        // line.
        Program program({"--port", "0", "--seed", seedPath.string(), "--fixed-code", "123456"});
        std::string line = program.ReadLine().value_or("");
        const std::string prefix = "velmora-devserver listening on http://127.0.0.1:";
        // rfind with position 0 matches only at the start of the line. This must be an ASSERT,
        // since the text after the prefix is parsed as a number next. A program that printed
        // nothing gives "" and stops here.
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        int port = std::stoi(line.substr(prefix.size()));
        httplib::Client client("127.0.0.1", port);
        Json body = {{"email", account["email"]}, {"password", account["password"]}, {"device", DeviceJson("d1")}};
        auto result = client.Post("/v1.2/users/login", body.dump(), "application/json;charset=UTF-8");
        // The result is empty when the request failed, and it is dereferenced below.
        ASSERT_TRUE(result);
        Json answer = Json::parse(result->body);
        EXPECT_EQ(answer["status"], 0) << result->body;
        // Ties the test to the sample seed: its first account must have exactly one profile.
        EXPECT_EQ(answer["data"]["profiles"].size(), 1u);
        EXPECT_EQ(program.Stop(signal), 0);
    }
}

TEST(DevServerProgram, RefusesWhatItCannotServe)
{
    std::filesystem::path dir = engine::test::MakeTempDir("devserver-program");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program opens the file.
    std::ofstream(dir / "bad.db") << "this is not a database, only some text long enough to read a header from";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit code 2 stands for arguments that are refused, such as a code of five digits where six
    // are accepted above. Exit code 1 stands for valid arguments that name an unusable database or
    // seed file.
    for (const Case& c : {Case{{"--port", "x"}, 2}, Case{{"--fixed-code", "12345"}, 2}, Case{{"--device-limit", "0"}, 2},
             Case{{"--bogus"}, 2}, Case{{"--port", "0", "--db", (dir / "bad.db").string()}, 1},
             Case{{"--port", "0", "--seed", (dir / "none.json").string()}, 1}}) {
        Program program(c.args);
        EXPECT_EQ(program.ReadLine(), std::nullopt);
        EXPECT_EQ(program.Stop(0), c.exitCode) << c.args[0];
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace velmora::devserver::test
