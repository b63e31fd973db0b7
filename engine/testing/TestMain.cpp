// Every test program's start: Google Test's own, with each test holding a ShotsChecked, so every
// shot any test writes is checked as it is written, whoever writes it. Before it, the program's
// own temporary folder is made, so whatever it and the programs it starts make lies in it, and
// sound is off for them all: no test plays on the machine's speakers.
#include "engine/testing/ProgramFolder.h"
#include "engine/testing/ScreenChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

class EveryShotChecked : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { _checked.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { _checked.reset(); }

    std::optional<engine::testing::ShotsChecked> _checked;
};

} // namespace

int main(int argc, char** argv)
{
    engine::test::ProgramFolder();
    ::setenv("VELMORA_AUDIO", "off", 1);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EveryShotChecked);
    return RUN_ALL_TESTS();
}
