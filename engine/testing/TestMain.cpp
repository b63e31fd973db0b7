// Every test program's start: Google Test's own, with each test holding a ShotsChecked, so every
// shot any test writes is checked as it is written, whoever writes it, and the program's own
// temporary folder made first, so whatever it and the programs it starts make lies in it.
#include "engine/testing/ProgramFolder.h"
#include "engine/testing/ScreenChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EveryShotChecked);
    return RUN_ALL_TESTS();
}
