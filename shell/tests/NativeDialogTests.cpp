#include "shell/services/ScreenOrientationService.h"
#include "shell/services/dialogs/NativeDialogService.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/testing/EngineTest.h"

using namespace Velmora;
using namespace Velmora::Native;
using engine::NativeDialogs;

namespace {

// Makes both services by hand and calls Initialize on each, the orientation service first because
// the dialog service is built on it.
class NativeDialogTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        orientation = std::make_shared<ScreenOrientationService>();
        orientation->Initialize();
        service = std::make_unique<NativeDialogService>(orientation);
        service->Initialize();
    }
    void TearDown() override
    {
        // The dialog service goes before the orientation service it uses, and both go before the
        // engine.
        service.reset();
        orientation.reset();
        EngineTest::TearDown();
    }
    // Messages of the open alerts.
    static std::vector<std::string> Open()
    {
        std::vector<std::string> out;
        for (auto& d : NativeDialogs::Pending()) out.push_back(d.message);
        return out;
    }
    // Steps until this message is the one open alert and returns the frames it took. A second
    // alert open at the same time also counts as not shown. The limit of 1000 frames ends a wait
    // that would never succeed, and the caller's bounds then fail.
    int StepUntilShown(const std::string& message)
    {
        int frames = 0;
        while (Open() != std::vector<std::string>{message} && frames < 1000) {
            Step(1);
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<ScreenOrientationService> orientation;
    std::unique_ptr<NativeDialogService> service;
};

TEST_F(NativeDialogTest, QueuedMessagesShowOneAtATimeWithASecondBetween)
{
    auto a = service->ShowMessageAsync("T", "first", "OK");
    auto b = service->ShowMessageAsync("T", "second", "OK");
    auto c = service->ShowMessageAsync("T", "third", "OK");
    // No alert opens inside the call itself. The first message is already being handled, so just
    // the other two count as queued.
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(service->QueuedCount(), 2u);

    EXPECT_LE(StepUntilShown("first"), 4);
    NativeDialogs::Answer(0);
    Step(1);
    EXPECT_FALSE(a.IsCompleted()) << "the first caller waits for the whole run";
    // With the frame above this makes 56 since the answer, still short of the 60 that the
    // one-second gap takes.
    Step(55);
    EXPECT_TRUE(Open().empty()) << "a one-second gap follows each alert";
    int gap = StepUntilShown("second");
    // Counted from the answer, the second alert opens 60 to 66 frames later: the gap of 60 and a
    // few frames before showing.
    EXPECT_GE(gap, 4);
    EXPECT_LE(gap, 10);
    NativeDialogs::Answer(0);
    Step(1);
    EXPECT_TRUE(b.IsCompletedSuccessfully()) << "a queued caller resumes when its own alert closes";
    EXPECT_FALSE(c.IsCompleted());

    StepUntilShown("third");
    NativeDialogs::Answer(0);
    Step(1);
    EXPECT_TRUE(c.IsCompletedSuccessfully());
    // The first call drives the whole run, so its task is still open while the gap after the third
    // alert passes.
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_TRUE(service->IsCurrentlyShowing());
    StepUntil([&] { return a.IsCompleted(); }, 120);
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_FALSE(service->IsCurrentlyShowing());
    EXPECT_EQ(NativeDialogs::Desktop().History().size(), 3u);
}

TEST_F(NativeDialogTest, DuplicateMessagesAreShownTwice)
{
    auto a = service->ShowMessageAsync("", "same", "OK");
    // Dropping equal texts from the queue would leave this caller without an alert of its own.
    auto b = service->ShowMessageAsync("", "same", "OK");
    for (int i = 0; i < 2; ++i) {
        StepUntilShown("same");
        NativeDialogs::Answer(0);
        Step(1);
    }
    StepUntil([&] { return a.IsCompleted() && b.IsCompleted(); }, 200);
    EXPECT_EQ(NativeDialogs::Desktop().History().size(), 2u);
}

TEST_F(NativeDialogTest, AMessageWaitsForARotationToSettle)
{
    orientation->SetPortraitOrientation();
    auto shown = service->ShowMessageAsync("", "after rotation", "OK");
    int frames = StepUntilShown("after rotation");
    EXPECT_FALSE(orientation->IsChangingOrientation());
    // The rotation takes 3 frames to be announced and 60 to settle, then the service waits 3 more:
    // 66 frames at the earliest, with 3 to spare.
    EXPECT_GE(frames, 60 + 3 + 3) << "shown only after the rotation settles, then 3 frames";
    EXPECT_LE(frames, 60 + 3 + 6);
    NativeDialogs::Answer(0);
    StepUntil([&] { return shown.IsCompleted(); }, 120);
}

TEST_F(NativeDialogTest, DisposeCancelsTheShowAndEveryQueuedCaller)
{
    auto a = service->ShowMessageAsync("", "first", "OK");
    auto b = service->ShowMessageAsync("", "second", "OK");
    // At this point one message is on screen and the other is queued, so Dispose has to cancel a
    // caller in each state.
    StepUntilShown("first");
    service->Dispose();
    Step(1);
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_TRUE(b.IsCanceled()) << "a queued caller must not wait for ever";
    EXPECT_FALSE(service->IsCurrentlyShowing());
    auto late = service->ShowMessageAsync("", "after", "OK");
    EXPECT_TRUE(late.IsCanceled());
    NativeDialogs::Answer(0); // the open alert still closes cleanly
    // Two seconds is well past the one-second gap, so a queued message that survived Dispose would
    // have opened by now.
    Step(120);
    EXPECT_EQ(NativeDialogs::Desktop().History().size(), 1u) << "nothing is shown after dispose";
}

TEST_F(NativeDialogTest, TheServiceIsBuiltByTheContainer)
{
    engine::di::Container container;
    // Initialize is not called by hand here, so this covers the set-up the app gets from a
    // container.
    container.BindInterfacesTo<ScreenOrientationService>().AsSingle();
    container.BindInterfacesTo<NativeDialogService>().AsSingle();
    container.Build();
    auto dialogs = container.Resolve<INativeDialogService>();
    auto shown = dialogs->ShowMessageAsync("", "from the container", "OK");
    StepUntilShown("from the container");
    NativeDialogs::Answer(0);
    StepUntil([&] { return shown.IsCompleted(); }, 120);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

// Uses no service: the helpers open their alert during the call, so the tests can read the top
// alert without stepping a frame.
class NativeDialogUtilsTest : public engine::test::EngineTest {};

TEST_F(NativeDialogUtilsTest, TwoButtonsYieldTheAnswer)
{
    // The index follows the order of the captions: 0 is Yes and gives true, 1 is No and gives
    // false.
    for (int button : {0, 1}) {
        auto answer = NativeDialogUtils::ShowDialogAsync("Sure?", "Delete it", "Yes", "No");
        auto top = NativeDialogs::Top();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->buttons, (std::vector<std::string>{"Yes", "No"}));
        NativeDialogs::Answer(button);
        Step(1);
        ASSERT_TRUE(answer.IsCompletedSuccessfully());
        EXPECT_EQ(answer.Result(), button == 0);
    }
}

TEST_F(NativeDialogUtilsTest, FixedTextsAndTheOptionalErrorLine)
{
    int closed = 0;
    NativeDialogUtils::ShowNoInternetDialog([&] { ++closed; });
    auto top = NativeDialogs::Top();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->title, "");
    EXPECT_EQ(top->message, "It seems like you are offline. Please check your internet connection and try again");
    EXPECT_EQ(top->buttons, std::vector<std::string>{"OK"});
    NativeDialogs::Answer(0);
    Step(1);
    EXPECT_EQ(closed, 1);

    // The unlogged call has to come before the logged one, because the log keeps its entries and a
    // later check would find the other call's error. The null callback shows that closing needs no
    // handler.
    NativeDialogUtils::ShowUnexpectedErrorDialog(nullptr, false);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "Unexpected error occurred"));
    EXPECT_EQ(NativeDialogs::Top()->message, "Unexpected error occurred");
    NativeDialogs::Answer(0);
    Step(1);
    auto logged = NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unexpected error occurred"));
    NativeDialogs::Answer(0);
    Step(1);
    EXPECT_TRUE(logged.IsCompletedSuccessfully());

    // With two strings the first is the message and the second the button, and the title stays
    // empty.
    auto plain = NativeDialogUtils::ShowDialogAsync("Saved", "OK");
    EXPECT_EQ(NativeDialogs::Top()->title, "");
    EXPECT_EQ(NativeDialogs::Top()->message, "Saved");
    NativeDialogs::Answer(0);
    Step(1);
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

} // namespace
