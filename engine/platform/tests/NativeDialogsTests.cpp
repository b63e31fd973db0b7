/*
 * Checks how dialogs are opened, answered and closed, and how the outcome gets back to the code
 * that asked. Open dialogs form a stack, and answers go to the newest. Answer, CloseDatePicker or
 * simulated input closes a dialog, but the waiting task or callback gets its result in a later
 * frame, so tests call Step before reading it. Both the awaitable calls and the callback forms on
 * Platform() are covered, along with refused answers, repaired arguments and a shutdown with a
 * dialog still open.
 */
#include "engine/async/Task.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class NativeDialogsTest : public test::EngineTest {};

TEST_F(NativeDialogsTest, TwoButtonAlertResumesItsAwaitingTaskWithTheChosenButton)
{
    for (int chosen : {0, 1}) {
        // No button has index -1, so this value means that the task has not resumed yet.
        int resumedWith = -1;
        // Named, not literal: GCC 12 cannot pass string literals to a call inside co_await.
        const std::string title = "Leave?", message = "Progress is kept";
        const std::vector<std::string> buttons{"Yes", "No"};
        // The coroutine uses the lambda's captures after it suspends, so flow and the captured
        // locals must outlive the task.
        auto flow = [&]() -> Task<> {
            resumedWith = co_await NativeDialogs::ShowAlertAsync(title, message, buttons);
        };
        auto task = flow();
        Step();
        auto pending = NativeDialogs::Pending();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].title, "Leave?");
        EXPECT_EQ(pending[0].message, "Progress is kept");
        EXPECT_EQ(pending[0].buttons, (std::vector<std::string>{"Yes", "No"}));

        ASSERT_TRUE(NativeDialogs::Answer(chosen));
        EXPECT_TRUE(NativeDialogs::Pending().empty()) << "the dialog closes at the press";
        EXPECT_EQ(resumedWith, -1) << "the button's action reaches the app on the next frame";
        Step();
        EXPECT_EQ(resumedWith, chosen);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // A closed dialog leaves Pending() but stays in the history, together with its answer.
        EXPECT_EQ(NativeDialogs::Desktop().History().back().answer, chosen);
    }
}

TEST_F(NativeDialogsTest, TwoButtonAlertAnsweredThroughInputSimulation)
{
    const std::string title = "Leave?", message = "Progress is kept";
    const std::vector<std::string> buttons{"Yes", "No"};
    int resumedWith = -1;
    auto flow = [&]() -> Task<> { resumedWith = co_await NativeDialogs::ShowAlertAsync(title, message, buttons); };

    // "No" by a tap on it, on a portrait screen.
    Screen::SetResolution(1080, 1920);
    auto task = flow();
    // The task has already opened its dialog at this point, without a Step. ButtonPoint gives an
    // optional, so both points are checked before they are used.
    auto no = NativeDialogs::ButtonPoint(1);
    auto yes = NativeDialogs::ButtonPoint(0);
    ASSERT_TRUE(no && yes);
    // Button indices do not run from left to right: index 0, "Yes", is the one on the right.
    EXPECT_LT(no->x, yes->x) << "the positive button sits on the right";
    EXPECT_TRUE(NativeDialogs::Desktop().PanelRect().Contains(*no));
    InputSimulator::Tap(Vector2{200, 200}); // beside the buttons: nothing
    Step(3);
    EXPECT_EQ(NativeDialogs::Pending().size(), 1u);
    InputSimulator::Tap(*no);
    Step(3);
    EXPECT_EQ(resumedWith, 1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    // "Yes" by a mouse click, then by Return; Escape is the last button.
    for (int way = 0; way < 3; ++way) {
        resumedWith = -1;
        auto again = flow();
        if (way == 0) InputSimulator::Click(*NativeDialogs::ButtonPoint(0));
        else InputSimulator::KeyPress(way == 1 ? KeyCode::Return : KeyCode::Escape);
        Step(3);
        // The click and Return both give 0. Escape gives 1, the last index of two buttons.
        EXPECT_EQ(resumedWith, way == 2 ? 1 : 0) << way;
    }

    // One release answers one dialog, even with two stacked at the same place.
    auto lower = NativeDialogs::ShowConfirmAsync("", "lower", "y", "n");
    auto upper = NativeDialogs::ShowConfirmAsync("", "upper", "y", "n");
    // Both dialogs have the same layout, so once the upper one closes, the lower one's button 0 is
    // under the same point. The tap must not count for it too.
    InputSimulator::Tap(*NativeDialogs::ButtonPoint(0));
    Step(3);
    EXPECT_TRUE(upper.IsCompletedSuccessfully());
    EXPECT_FALSE(lower.IsCompleted());
}

TEST_F(NativeDialogsTest, ConfirmAndMessageFormsAndCallbacksRunOnce)
{
    auto confirm = NativeDialogs::ShowConfirmAsync("", "Delete?", "Yes", "No");
    auto message = NativeDialogs::ShowMessageAsync("", "Saved", "OK");
    int closed = 0;
    // The callback form joins the same stack as the awaitable ones.
    NativeDialogs::Platform().ShowAlert("t", "m", "OK", [&] { ++closed; });

    // Newest on top.
    EXPECT_EQ(NativeDialogs::Top()->message, "m");
    // Answers go in reverse order of opening: 0 to the alert, 0 to the message, then 1 to the
    // confirm, whose "No" gives false.
    ASSERT_TRUE(NativeDialogs::Answer(0));
    ASSERT_TRUE(NativeDialogs::Answer(0));
    ASSERT_TRUE(NativeDialogs::Answer(1));
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(message.IsCompletedSuccessfully());
    ASSERT_TRUE(confirm.IsCompletedSuccessfully());
    EXPECT_FALSE(confirm.Result());
}

TEST_F(NativeDialogsTest, WrongAnswersLeaveTheDialogOpen)
{
    auto task = NativeDialogs::ShowAlertAsync("", "One", {"OK"});
    // With one button, 0 is the only valid index; 1 is just past the end.
    EXPECT_FALSE(NativeDialogs::Answer(1));
    EXPECT_FALSE(NativeDialogs::Answer(-1));
    EXPECT_FALSE(NativeDialogs::ChangeDate({2020, 1, 1})) << "an alert is not a date picker";
    EXPECT_FALSE(NativeDialogs::CloseDatePicker());
    // The refused calls neither close the dialog nor use it up, so the valid answer below still
    // works.
    EXPECT_EQ(NativeDialogs::Pending().size(), 1u);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no button 1"));
    ASSERT_TRUE(NativeDialogs::Answer(0));
    EXPECT_FALSE(NativeDialogs::Answer(0)) << "nothing is open any more";
    Step();
    EXPECT_EQ(task.Result(), 0);
}

TEST_F(NativeDialogsTest, ButtonListsAreMadeShowable)
{
    auto none = NativeDialogs::ShowAlertAsync("", "No buttons", {});
    // An empty list would leave nothing to press, so one "OK" button is put in.
    EXPECT_EQ(NativeDialogs::Top()->buttons, std::vector<std::string>{"OK"});
    NativeDialogs::Answer(0);
    auto three = NativeDialogs::ShowAlertAsync("", "Three", {"a", "b", "c"});
    // Only the first two buttons are kept; "c" is dropped and indices 0 and 1 keep their meaning.
    EXPECT_EQ(NativeDialogs::Top()->buttons, (std::vector<std::string>{"a", "b"}));
    NativeDialogs::Answer(1);
    Step();
    EXPECT_EQ(none.Result(), 0);
    EXPECT_EQ(three.Result(), 1);
}

TEST_F(NativeDialogsTest, DatePickerReportsChangesAndTheDateItClosesOn)
{
    std::vector<Date> changes;
    std::optional<Date> closedOn;
    // The first callback runs for each accepted change, the second once with the final date.
    NativeDialogs::Platform().ShowDatePicker(
        {2024, 2, 10}, "en_US", [&](Date d) { changes.push_back(d); }, [&](Date d) { closedOn = d; });
    EXPECT_EQ(NativeDialogs::Top()->kind, NativeDialogKind::DatePicker);
    EXPECT_EQ(NativeDialogs::Top()->locale, "en_US");
    EXPECT_FALSE(NativeDialogs::ChangeDate({2023, 2, 29})) << "not a leap year";
    EXPECT_TRUE(NativeDialogs::ChangeDate({2024, 2, 29}));
    EXPECT_TRUE(NativeDialogs::ChangeDate({2019, 12, 31}));
    EXPECT_FALSE(NativeDialogs::Answer(0)) << "a date picker has no alert buttons";
    EXPECT_TRUE(NativeDialogs::CloseDatePicker());
    Step();
    // Two of the three attempts are listed: the refused 2023-02-29 is not reported, and neither is
    // the opening date.
    EXPECT_EQ(changes, (std::vector<Date>{{2024, 2, 29}, {2019, 12, 31}}));
    EXPECT_EQ(closedOn, (Date{2019, 12, 31}));

    // Month 13 does not exist, so the start date is replaced instead of the call failing.
    auto picked = NativeDialogs::PickDateAsync({2000, 13, 1}, "en_US");
    EXPECT_EQ(NativeDialogs::Top()->date, Date::Today()) << "an invalid start opens on today";
    NativeDialogs::CloseDatePicker();
    Step();
    EXPECT_EQ(picked.Result(), Date::Today());
}

TEST_F(NativeDialogsTest, ActionsThatOpenDialogsAndADialogLeftOpenAtShutdown)
{
    const std::string none, first = "first", second = "second";
    const std::vector<std::string> ab{"a", "b"};
    auto chain = [&]() -> Task<int> {
        int a = co_await NativeDialogs::ShowAlertAsync(none, first, ab);
        int b = co_await NativeDialogs::ShowAlertAsync(none, second, ab);
        // Packs both answers into one number so that their order shows: 1 then 0 gives 10, while
        // swapped answers would give 1.
        co_return a * 10 + b;
    };
    auto task = chain();
    // Calling chain() ran it up to its first co_await, so the first dialog is already open here.
    NativeDialogs::Answer(1);
    // Resuming the task in this frame also opens the second dialog, so it is on top when Step
    // returns.
    Step();
    ASSERT_EQ(NativeDialogs::Top()->message, "second");
    NativeDialogs::Answer(0);
    Step();
    EXPECT_EQ(task.Result(), 10);

    auto abandoned = NativeDialogs::ShowConfirmAsync("", "never answered", "y", "n");
    RestartEngine();
    // Restarting cancels the waiting task, so an unanswered dialog is not mistaken for a "no".
    EXPECT_TRUE(abandoned.IsCanceled());
}

} // namespace
