// The sound manager of each connect-the-dots module, played from the module's packed sample.
#include "GameContents/kits/connect_the_dots/Register.h"
#include "GameContents/kits/lesson_template/testing/PackedLessonTest.h"

#include <ostream>
#include <string>

namespace GameContents::QuillonCompany_connect_the_dots_8a9f76b7 {
void Register(engine::Registry& registry);
}
namespace GameContents::QuillonCompany_connect_the_dots_ead248f1 {
void Register(engine::Registry& registry);
}
namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {
void Register(engine::Registry& registry);
}

namespace GameContents::ConnectTheDots::test {
namespace {

struct Sample {
    const char* module;
    const char* gameId;
    void (*Register)(engine::Registry&);
};
void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.gameId; }

class ConnectTheDotsSoundManagerTest : public LessonTemplate::test::PackedLessonTest,
                                       public ::testing::WithParamInterface<Sample> {
protected:
    void SetUp() override
    {
        PackedLessonTest::SetUp();
        ConnectTheDots::Register(engine->GetRegistry());
        GetParam().Register(engine->GetRegistry());
    }
    bool Load()
    {
        const std::string module = GetParam().module, gameId = GetParam().gameId;
        return LoadPackedScene("connect_the_dots", gameId, "Assets/GameContents/" + module + "/" + gameId + "/Scenes/Main.kern");
    }
};

// The game's sound manager survives the game's scene: it stays registered while the menu plays
// (its music ended with the game) and serves the game when it is opened again.
TEST_P(ConnectTheDotsSoundManagerTest, TheSoundManagerOutlivesTheGameAndItsMusicEndsWithIt)
{
    ExpectSoundManagerKeptAcrossLoads([&] { return Load(); });
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ConnectTheDotsSoundManagerTest,
    ::testing::Values(
        Sample{"QuillonCompany_connect_the_dots_8a9f76b7", "connect_the_dots_letters",
               &QuillonCompany_connect_the_dots_8a9f76b7::Register},
        Sample{"QuillonCompany_connect_the_dots_ead248f1", "connect_the_dots_voices",
               &QuillonCompany_connect_the_dots_ead248f1::Register},
        Sample{"QuillonCompany_connect_the_dots_bd72d7de", "connect_the_dots_stars",
               &QuillonCompany_connect_the_dots_bd72d7de::Register}),
    [](const auto& info) { return std::string(info.param.gameId); });

} // namespace
} // namespace GameContents::ConnectTheDots::test
