/*
 * These tests cover switches held by tags, and a few small helpers. ScreenBlocker shows its
 * overlay while at least one tag is held; the time scale controller stops game time while a pause
 * request is held or the system has paused the application. Both count a tag once however often it
 * is added, so a single removal releases it. The last two tests check e-mail validation,
 * capitalising and date formatting without an engine.
 */
#include "shell/services/ScreenBlocker.h"
#include "shell/services/TimeScaleController.h"
#include "shell/utils/Validator.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using namespace Velmora;
using Velmora::Internet::ITimeScaleController;
using Velmora::Internet::TimeScaleController;

namespace {

class SwitchesTest : public engine::test::EngineTest {
protected:
    ScreenBlocker* MakeBlocker()
    {
        auto* obj = engine::SceneObject::Create("Blocker");
        // The object stays inactive until the overlay is assigned, so the component is first
        // activated with its _blocker in place.
        obj->SetActive(false);
        auto* blocker = obj->AddComponent<ScreenBlocker>();
        blocker->_blocker = engine::SceneObject::Create("Overlay", obj->GetTransform());
        obj->SetActive(true);
        return blocker;
    }
    ITimeScaleController& MakeClock()
    {
        clock = engine::SceneObject::Create("[Time Scale Controller]")->AddComponent<TimeScaleController>();
        return *clock;
    }
    TimeScaleController* clock = nullptr;
};

TEST_F(SwitchesTest, TheBlockerFollowsItsTagSet)
{
    auto* blocker = MakeBlocker();
    auto overlay = blocker->_blocker;
    EXPECT_FALSE(overlay->ActiveSelf()) << "starts hidden";
    blocker->AddShowRequest("LoginState");
    blocker->AddShowRequest("LoginState");
    EXPECT_TRUE(blocker->IsOn());
    EXPECT_TRUE(overlay->ActiveSelf());
    // This tag was never added: removing it is logged but leaves the tag that is held, and so the
    // screen, alone.
    blocker->RemoveShowRequest("MenuState");
    EXPECT_TRUE(blocker->IsOn());
    EXPECT_EQ(log->Count("Screen unblocked"), 0);
    EXPECT_TRUE(log->Contains("ScreenBlocker.RemoveShowRequest MenuState"));
    blocker->RemoveShowRequest("LoginState");
    EXPECT_FALSE(blocker->IsOn()) << "a tag held twice is released by one removal";
    EXPECT_FALSE(overlay->ActiveSelf());
    // Messages follow changes of the switch, not calls: two adds and two removals give one
    // "blocked" and one "unblocked".
    EXPECT_EQ(log->Count("Screen blocked"), 1);
    EXPECT_EQ(log->Count("Screen unblocked"), 1);
}

TEST_F(SwitchesTest, AMissingBlockerObjectIsLoggedButRequestsAreKept)
{
    auto* blocker = engine::SceneObject::Create("Blocker")->AddComponent<ScreenBlocker>();
    // The request is recorded even with no overlay to show, so IsOn still reports true.
    blocker->AddShowRequest("X");
    EXPECT_TRUE(blocker->IsOn());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Cannot block the screen - _blocker is null"));
}

TEST_F(SwitchesTest, PrivateTagObjectsAreDistinct)
{
    // Both variables hold 0, so only their addresses tell the two tags apart; removing b's tag
    // must not release a's.
    int a = 0, b = 0;
    auto* blocker = MakeBlocker();
    blocker->AddShowRequest(SwitchTag(&a));
    blocker->RemoveShowRequest(SwitchTag(&b));
    EXPECT_TRUE(blocker->IsOn());
    blocker->RemoveShowRequest(SwitchTag(&a));
    EXPECT_FALSE(blocker->IsOn());
}

TEST_F(SwitchesTest, GameClockPauseFollowsRequestsAndTheSystem)
{
    auto& c = MakeClock();
    struct Case {
        const char* name;
        std::function<void()> script;
        float expected;
    };
    // An expected 1 means that time runs, 0 that it stands still. The cases share one clock, so
    // what one leaves behind reaches the next unless the loop below undoes it.
    std::vector<Case> cases = {
        {"tag twice, removed once", [&] { c.AddPauseRequest("A"); c.AddPauseRequest("A"); c.RemovePauseRequest("A"); }, 1},
        {"system pause while a request is held", [&] {
             c.AddPauseRequest("Maintenance");
             engine::Application::SimulatePause(true);
             engine::Application::SimulatePause(false);
         }, 0},
        {"system pause with nothing held resumes to exactly 1", [&] {
             // The scale of 0.5 is not remembered over the pause: resuming sets 1.
             engine::Time::SetTimeScale(0.5f);
             engine::Application::SimulatePause(true);
             engine::Application::SimulatePause(false);
         }, 1},
        {"request added and removed during a system pause", [&] {
             engine::Application::SimulatePause(true);
             c.AddPauseRequest("A");
             c.RemovePauseRequest("A");
             // Removing the last request must not start time again while the system pause lasts.
             EXPECT_EQ(engine::Time::TimeScale(), 0);
             engine::Application::SimulatePause(false);
         }, 1},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The second case ends with "Maintenance" still held, which would keep the following ones
        // paused. The scale is set after the removal, so each script starts at 1 whatever the
        // removal did to it.
        c.RemovePauseRequest("Maintenance");
        engine::Time::SetTimeScale(1);
        k.script();
        EXPECT_EQ(engine::Time::TimeScale(), k.expected);
    }
}

TEST(ValidatorTest, EmailAddressesAreCheckedWhole)
{
    struct Case {
        const char* address;
        bool valid;
    };
    // The whole string has to be an address, so one inside a sentence fails. The domain needs a
    // dot ("a@b" fails), no empty part between dots and no underscore.
    for (auto [address, valid] : std::vector<Case>{
             {"parent@example.com", true},
             {"Parent@Example.COM", true},
             {"first.last+tag@mail.example.co.uk", true},
             {"a@bcd", false},
             {"write to parent@example.com today", false},
             {"a@b", false},
             {"parent@example..com", false},
             {"parent@exam_ple.com", false},
             {"", false},
         }) {
        EXPECT_EQ(Validator::IsValidEmailAddress(address), valid) << address;
    }
}

TEST(StringUtilsTest, FirstCharToUpperAndUnixToDate)
{
    EXPECT_EQ(StringExtensions::FirstCharToUpper("abc"), "Abc");
    // An empty string has no first character to raise, so it throws instead of coming back
    // unchanged.
    EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);
    EXPECT_EQ(UtilsDate::UnixToDate(0, "yyyy:MM:dd"), "1970:01:01");
    // The time is in milliseconds: 1700000000000 is 1700000000 seconds after the start of 1970, in
    // UTC. In the format, MM is the month and mm the minutes.
    EXPECT_EQ(UtilsDate::UnixToDate(1700000000000LL, "yyyy:MM:dd HH:mm:ss"), "2023:11:14 22:13:20");
}

} // namespace
