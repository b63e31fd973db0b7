// The in-game canvas and the rewards, made from the packed template and played through the
// frame loop with the hub's events and taps on their buttons.
#include "shell/games/tests/CanvasTestSupport.h"
#include "shell/games/tests/GamesTestSupport.h"
#include "shell/tests/NullGameLoader.h"
#include "shell/tests/TestThemes.h"

#include "shell/accounts/IApiGamesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/PackedData.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/ingame/GameLeaving.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/rewards/UIBoxReward.h"
#include "shell/rewards/UIProgressReward.h"
#include "shell/settings/AppSettings.h"
#include "shell/startup/RegisterShell.h"

#include "protocol/GameEventManager.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/async/Delay.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/media/UiModule.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

namespace Velmora::games_tests {
namespace {

using InGame::UICanvasGame;
using ::testing::ElementsAre;

// The colours of the fully opaque pixels of the picture an object's image shows: one for a flat
// shape, many for a drawn picture.
size_t PictureColours(const engine::SceneObject* object)
{
    // A missing object, image, sprite or texture gives 0 colours, so a check for a drawn picture
    // fails there instead of crashing.
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (!image || !image->GetSprite() || !image->GetSprite()->GetTexture()) return 0;
    const auto& texture = *image->GetSprite()->GetTexture();
    // Just the sprite's own rectangle is read, so other pictures packed into the same texture do
    // not add to the count.
    const auto rect = image->GetSprite()->GetRect();
    std::set<uint32_t> colours;
    for (int y = int(rect.y); y < int(rect.y + rect.height); ++y)
        for (int x = int(rect.x); x < int(rect.x + rect.width); ++x) {
            const auto c = texture.Texel(x, y);
            // The three channels are packed into one integer, so the set keeps one entry per
            // distinct colour. Partly transparent pixels are skipped, because the soft edge of a
            // flat shape would otherwise add shades of its own.
            if (c.a == 255) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    return colours.size();
}

// A loader that a test scripts: the reload's answer, the busy flag and a failing unload are set
// from outside, and the counters tell how often the canvas asked for a reload or an unload.
class ScriptedLoader final : public shell_tests::NullGameLoader {
public:
    bool reloadResult = true;
    bool failUnload = false;
    int reloads = 0, unloads = 0;
    bool loading = false;
    bool IsGameLoading() const override { return loading; }
    engine::Task<bool> ReloadActiveGameScene() override
    {
        ++reloads;
        return engine::FromResult(reloadResult);
    }
    engine::Task<> UnloadActiveGame() override
    {
        // Counted before the failure is chosen, so an unload that fails counts as asked for too.
        ++unloads;
        if (failUnload) return FailingUnload();
        return engine::CompletedTask();
    }
    static engine::Task<> FailingUnload()
    {
        // Waits one frame before throwing, so the failure arrives while the caller is already
        // waiting for the unload and not at the call itself.
        co_await engine::Tasks::NextFrame();
        throw std::runtime_error("no scene");
    }
};

// Puts the canvas into a container that holds the real store and the packed databases next to
// recording fakes. A test opens the canvas, drives it with hub events and taps, and reads the
// outcome from the scene tree, the log and the counters of the fakes.
class CanvasGameTest : public engine::test::EngineTest {
protected:
    // The store's files go to the writer thread, and a finish counts once its record is on the
    // disk: here a disk that keeps up, with what was handed to it written before each frame.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            // The wait stands inside the loop because a frame can hand over new writes, and the
            // next frame may depend on them. A single wait before the loop would cover just the
            // first frame.
            engine::BackgroundWrites::WaitAll();
            EngineTest::Step();
        }
    }
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterCanvasTemplateTypes(engine->GetRegistry());
        // Subscribed before a test can open a canvas. The store has then recorded the finish when
        // the canvas handles it, which the progress bar relies on: it is measured from what the
        // store has saved.
        GameEventManager::OnFinish().Add(this, &CanvasGameTest::OnHubFinish);
        bars = Catalogue::LoadPackedData<GamesBarDatabase>("GamesBarDatabase");
        rooms = Catalogue::LoadPackedData<RoomsDatabase>("RoomsDatabase");
        avatars = Catalogue::LoadPackedData<AvatarDatabase>("AvatarDatabase");
        // A fatal failure here leaves SetUp before the store is built on a null room database, and
        // the test framework then skips the test body.
        ASSERT_TRUE(bars && rooms && avatars);
        // The store gets the rooms and the games service and null for its other collaborators, so
        // a test that needs one of those has to supply it here.
        store = std::make_shared<SaveUserData>(nullptr, nullptr, rooms, nullptr, nullptr, nullptr, games);
        container.Bind<SaveUserData>().FromInstance(store);
        // The fakes are bound under their interfaces, while the fixture keeps the concrete
        // pointers to script them and read their records.
        container.Bind<IGameLoader>().FromInstance(std::static_pointer_cast<IGameLoader>(loader));
        container.Bind<AppSettings>().FromInstance(settings);
        container.Bind<Analytics::IEventsCustom>().FromInstance(std::static_pointer_cast<Analytics::IEventsCustom>(events));
        container.Bind<GamesBarDatabase>().FromInstance(bars);
        container.Bind<IThemesService>().FromInstance(std::static_pointer_cast<IThemesService>(themes));
        container.Bind<IGamesService>().FromInstance(std::static_pointer_cast<IGamesService>(games));
        container.Bind<ITransition>().FromInstance(std::static_pointer_cast<ITransition>(transition));
        container.Bind<IRateUsService>().FromInstance(std::static_pointer_cast<IRateUsService>(rateUs));
        container.Bind<IScreenBlocker>().FromInstance(std::static_pointer_cast<IScreenBlocker>(blocker));
        container.Bind<RoomsDatabase>().FromInstance(rooms);
        container.Bind<AvatarDatabase>().FromInstance(avatars);
        container.Build();
    }
    void TearDown() override
    {
        // The hub is reached through static calls and outlives the fixture, so a subscription left
        // behind would call into a destroyed test.
        GameEventManager::OnFinish().Remove(this, &CanvasGameTest::OnHubFinish);
        // A static flag that the canvas leaves set after an end animation; without the reset it
        // would carry over into the next test.
        LearningPathController::IsEndGame = false;
        EngineTest::TearDown();
    }
    // The progress service's part: every finish of the hub reaches the store first.
    void OnHubFinish() { store->OnFinish(nullptr, {}); }

    // The canvas as the loader makes it, started.
    UICanvasGame* Open(const std::string& gameId)
    {
        // Set before the canvas exists, so it finds its game from its first frame on.
        games->current = gameId;
        auto blueprint = engine::Resources::Load<engine::Prefab>("CanvasGames");
        // Not a fatal assertion, because those need a function that returns void. The null return
        // below lets the caller's own ASSERT stop the test.
        EXPECT_TRUE(blueprint) << "the packed template \"CanvasGames\"";
        if (!blueprint) return nullptr;
        auto* root = blueprint->Instantiate();
        root->SetName("CanvasGames");
        // The services go in before the first frame runs on the new objects. The two frames after
        // it let the canvas start, so callers get it ready for events.
        container.InjectSceneObject(root);
        Step(2);
        return root->GetComponent<UICanvasGame>();
    }
    // "CanvasGames/..." also when inactive.
    static engine::SceneObject* Part(const std::string& path)
    {
        auto* root = engine::SceneObject::Find("CanvasGames");
        if (!root) return nullptr;
        if (path == "CanvasGames") return root;
        // The rest of the path is looked up from the root: "CanvasGames/GameEnd" becomes
        // "GameEnd". Paths have to begin with the root's name and a slash, as the prefix is cut by
        // its length without being compared.
        auto* found = root->GetTransform()->Find(path.substr(std::string("CanvasGames/").size()));
        return found ? found->GetSceneObject() : nullptr;
    }
    engine::CanvasGroup* Group(const char* path)
    {
        auto* obj = Part(path);
        return obj ? obj->GetComponent<engine::CanvasGroup>() : nullptr;
    }
    bool Active(const char* path)
    {
        auto* obj = Part(path);
        // A part under a hidden parent counts as inactive even if its own flag is on, and so does
        // a part that does not exist.
        return obj && obj->ActiveInHierarchy();
    }
    // Finishes through the hub and waits for the end panel's fade (0.5 s after 0.5 s).
    void FinishAndShowEndPanel()
    {
        GameEventManager::TriggerFinish();
        // 1.1 s covers the wait of 0.5 s and the fade of 0.5 s, with 0.1 s to spare for rounding
        // to whole frames.
        Step(int(1.1f / kFrame));
    }
    // Counts finishes by the line the store logs when it handles one without a login. The fixture
    // passes no profile, so one finish gives one such line, whether the hub or the canvas reported
    // it.
    int StoreFinishes() { return log->Count("Not logged in - do not send Complete!"); }

    engine::di::Container container;
    std::shared_ptr<FixedGamesService> games = std::make_shared<FixedGamesService>();
    std::shared_ptr<SaveUserData> store;
    std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();
    std::shared_ptr<AppSettings> settings = std::make_shared<AppSettings>();
    std::shared_ptr<RecordedEvents> events = std::make_shared<RecordedEvents>();
    std::shared_ptr<Testing::TestThemes> themes = std::make_shared<Testing::TestThemes>();
    std::shared_ptr<InstantTransition> transition = std::make_shared<InstantTransition>();
    std::shared_ptr<CountedRateUs> rateUs = std::make_shared<CountedRateUs>();
    std::shared_ptr<RecordedBlocker> blocker = std::make_shared<RecordedBlocker>();
    std::shared_ptr<GamesBarDatabase> bars;
    std::shared_ptr<RoomsDatabase> rooms;
    std::shared_ptr<AvatarDatabase> avatars;
};

TEST_F(CanvasGameTest, TheTemplateStartsWithItsButtonsAndAHiddenEndPanel)
{
    auto* canvas = Open("fakes_1");
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(Active("CanvasGames/BackButton"));
    EXPECT_FALSE(Active("CanvasGames/RepetitionButton"));
    EXPECT_FALSE(Active("CanvasGames/IconMegafon"));
    EXPECT_FALSE(Active("CanvasGames/GameEnd"));
    EXPECT_FALSE(Active("CanvasGames/Debug")) << "development mode is off";
    // The canvas has to sit in the scene that survives scene changes, since the game scene below
    // it is reloaded and unloaded while it is in use.
    EXPECT_EQ(canvas->GetSceneObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    // Looks through the whole log, so an error from any part of the start fails the test with its
    // own message.
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(CanvasGameTest, BackButtonShowsAndHidesAtOnceOrFades)
{
    ASSERT_TRUE(Open("fakes_1"));
    auto* back = Group("CanvasGames/BackButton");
    ASSERT_TRUE(back);
    // A duration of 0 has to take effect inside the call, so no frame is stepped before the
    // checks.
    GameEventManager::TriggerHideButtonBack(0);
    EXPECT_FALSE(Active("CanvasGames/BackButton"));
    EXPECT_EQ(back->Alpha(), 0);
    GameEventManager::TriggerShowButtonBack(0);
    EXPECT_TRUE(Active("CanvasGames/BackButton"));
    EXPECT_EQ(back->Alpha(), 1);

    GameEventManager::TriggerHideButtonBack(1.0f);
    Step(int(0.5f / kFrame));
    // Halfway through a fade of 1 s the alpha should lie near the middle; the wide bounds allow
    // for easing and for rounding to whole frames.
    EXPECT_GT(back->Alpha(), 0.1f);
    EXPECT_LT(back->Alpha(), 0.9f);
    // A new event stops the running fade first.
    GameEventManager::TriggerShowButtonBack(1.0f);
    // The hide began 0.5 s before the show, so by now it would have ended too. Had it gone on
    // running, it would have switched the button off again.
    Step(int(1.1f / kFrame));
    EXPECT_TRUE(Active("CanvasGames/BackButton"));
    EXPECT_FLOAT_EQ(back->Alpha(), 1);

    GameEventManager::TriggerHideButtonBack(0.5f);
    Step(int(0.6f / kFrame));
    // A finished hide switches the object off as well as making it transparent.
    EXPECT_FALSE(Active("CanvasGames/BackButton"));
}

TEST_F(CanvasGameTest, RepeatButtonAndMegaphone)
{
    ASSERT_TRUE(Open("fakes_1"));
    int repeats = 0;
    GameEventManager::OnButtonRepetitionClick().Add([&repeats] { ++repeats; });
    GameEventManager::TriggerShowButtonRepetition();
    Step(int(0.6f / kFrame));
    // The fade has to be complete before the tap, so the click below is tested on a fully shown
    // button.
    EXPECT_FLOAT_EQ(Group("CanvasGames/RepetitionButton")->Alpha(), 1);
    ASSERT_TRUE(TapUi("CanvasGames/RepetitionButton"));
    Step(6);
    EXPECT_EQ(repeats, 1);
    GameEventManager::TriggerHideButtonRepetition();
    Step(int(0.6f / kFrame));
    EXPECT_FALSE(Active("CanvasGames/RepetitionButton"));

    GameEventManager::TriggerShowIconMegafone();
    Step(1);
    EXPECT_TRUE(Active("CanvasGames/IconMegafon"));
    GameEventManager::TriggerHideIconMegafone();
    Step(1);
    EXPECT_FALSE(Active("CanvasGames/IconMegafon")) << "it vanishes when its fade starts";
}

// A game may repeat its request every frame: the controls still fade in and stay, and a
// change of request still fades them the other way.
TEST_F(CanvasGameTest, RequestsRepeatedEveryFrameLetTheControlsShow)
{
    ASSERT_TRUE(Open("fakes_1"));
    // 1.2 s is twice the time a single request was given in the test above. If a repeated request
    // restarted the fade, the alpha would be thrown back in each frame and could not reach 1.
    for (int i = 0; i < int(1.2f / kFrame); ++i) {
        GameEventManager::TriggerShowButtonRepetition();
        GameEventManager::TriggerHideIconMegafone();
        Step(1);
    }
    EXPECT_TRUE(Active("CanvasGames/RepetitionButton"));
    EXPECT_FLOAT_EQ(Group("CanvasGames/RepetitionButton")->Alpha(), 1);
    EXPECT_FALSE(Active("CanvasGames/IconMegafon"));

    // The same length of time with both requests turned round, so the button and the megaphone
    // each have to leave the state that the first loop held them in.
    for (int i = 0; i < int(1.2f / kFrame); ++i) {
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
        Step(1);
    }
    EXPECT_FALSE(Active("CanvasGames/RepetitionButton"));
    EXPECT_TRUE(Active("CanvasGames/IconMegafon"));
    EXPECT_FLOAT_EQ(Group("CanvasGames/IconMegafon")->Alpha(), 1);

    // Ignoring repeats must depend on the last request and not be a lasting lock: after the run of
    // hides, one single show has to start a fade again.
    GameEventManager::TriggerShowButtonRepetition();
    Step(int(0.6f / kFrame));
    EXPECT_TRUE(Active("CanvasGames/RepetitionButton")) << "a changed request still shows it";
}

TEST_F(CanvasGameTest, NextLeavesOutsideTheCanvasAndReleasesTheBlocker)
{
    ASSERT_TRUE(Open("fakes_1"));
    // The room decides the category names in the event below, so it is set before the finish that
    // sends it.
    store->SetCurrentRoomId("A3");
    FinishAndShowEndPanel();
    EXPECT_FLOAT_EQ(Group("CanvasGames/GameEnd")->Alpha(), 1);
    EXPECT_TRUE(log->Contains("UICanvasGame.OnFinish: None True False"));
    ASSERT_TRUE(engine::SceneObject::Find("CanvasGames")->GetComponent<UICanvasGame>()->CurrentAnimationEndGame());
    // The names are looked up in the packed database by the same room id, so the expected text
    // follows the data if a category is renamed.
    EXPECT_THAT(events->names, ElementsAre("game_finished gamescene " + bars->GetCategoryName("A3") + "/" +
                                           bars->GetSubCategoryName("A3") + " fakes_1"));
    EXPECT_EQ(rateUs->score, 0) << "only the Amazon build counts at the finish";

    // The loader is still busy: leaving waits, blocked, with the canvas already gone.
    loader->loading = true;
    ASSERT_TRUE(TapUi("CanvasGames/GameEnd/NextGameButton"));
    Step(6);
    // The canvas is gone while the unload has not begun, so the rest of the leave must not depend
    // on the canvas object. The blocker keeps touches out until it is over.
    EXPECT_EQ(engine::SceneObject::Find("CanvasGames"), nullptr);
    EXPECT_TRUE(blocker->IsOn());
    EXPECT_EQ(loader->unloads, 0);
    loader->loading = false;
    Step(2);
    EXPECT_EQ(loader->unloads, 1);
    EXPECT_FALSE(blocker->IsOn());
    EXPECT_TRUE(log->Contains("[UICanvasGame] OnButtonBackClick"));
    // The score was still 0 after the finish, so this one point comes from leaving through the
    // next button.
    EXPECT_EQ(rateUs->score, 1);
    EXPECT_EQ(StoreFinishes(), 1) << "next after an ordinary game counts nothing more";
}

TEST_F(CanvasGameTest, AFailedLeaveStillReleasesTheBlocker)
{
    ASSERT_TRUE(Open("fakes_1"));
    loader->failUnload = true;
    ASSERT_TRUE(TapUi("CanvasGames/BackButton"));
    Step(6);
    // The count shows that the blocker was really set. Without it, a canvas that had not blocked
    // at all would pass the next check as well.
    EXPECT_EQ(blocker->added, 1);
    EXPECT_FALSE(blocker->IsOn());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[UICanvasGame] Leaving the game failed"));
    // This line belongs to a leave that succeeded, so it must be missing after the failure.
    EXPECT_FALSE(log->Contains("[UICanvasGame] OnButtonBackClick"));
    // No finish came before the tap, so the game is reported as left, and the failing unload does
    // not hold that event back.
    EXPECT_THAT(events->names, ElementsAre(::testing::StartsWith("game_left gamescene")));
}

TEST_F(CanvasGameTest, AnEndlessGameCountsAsFinishedOncePerCanvas)
{
    // Back without a finish: the canvas counts it.
    ASSERT_TRUE(Open("tap_fireworks"));
    ASSERT_TRUE(bars->IsEndless("tap_fireworks"));
    ASSERT_TRUE(TapUi("CanvasGames/BackButton"));
    Step(6);
    // No finish went through the hub, so the canvas itself must have told the store.
    EXPECT_EQ(StoreFinishes(), 1);
    // An ordinary game left with the back button is reported as game_left; an endless one is
    // reported as finished.
    EXPECT_THAT(events->names, ElementsAre(::testing::StartsWith("game_finished gamescene")));

    // Next after the hub's finish: the finish was counted already.
    ASSERT_TRUE(Open("tap_fireworks"));
    FinishAndShowEndPanel();
    // One finish comes from the first canvas and one from the hub. If next counted the endless
    // game again, the check after the tap would find 3.
    EXPECT_EQ(StoreFinishes(), 2);
    ASSERT_TRUE(TapUi("CanvasGames/GameEnd/NextGameButton"));
    Step(6);
    EXPECT_EQ(StoreFinishes(), 2);
    // Both leaves reached the loader, one through back and one through next.
    EXPECT_EQ(loader->unloads, 2);
}

// A child's last tap often comes a moment after the game ended: while the end panel waits and
// fades in, its keys are not yet seen and a touch on them leaves nothing; once it shows, they work.
TEST_F(CanvasGameTest, TheEndPanelsKeysTakeATouchOnlyOnceThePanelShows)
{
    ASSERT_TRUE(Open("fakes_1"));
    GameEventManager::TriggerFinish();
    // The values just label a failure; the time comes from the steps. The first taps come after
    // about 0.25 s, inside the wait of 0.5 s, and the second ones shortly after 0.5 s, while the
    // panel is still fading in.
    for (const float at : {0.2f, 0.7f}) { // in the delay, in the fade
        SCOPED_TRACE(at);
        Step(int(0.25f / kFrame));
        ASSERT_NE(Part("CanvasGames/GameEnd/NextGameButton"), nullptr);
        // A true result means that the tap was made, not that the button acted on it. That nothing
        // happened is shown by the canvas still being there and by the reload counter.
        EXPECT_TRUE(TapUi("CanvasGames/GameEnd/NextGameButton"));
        EXPECT_TRUE(TapUi("CanvasGames/GameEnd/ReplayButton"));
        Step(2);
        EXPECT_NE(engine::SceneObject::Find("CanvasGames"), nullptr) << "next left nothing";
        EXPECT_EQ(loader->reloads, 0) << "replay started nothing";
    }
    // With the two quarter seconds of the loop this comes to more than 1.1 s after the finish,
    // past the end of the fade.
    Step(int(0.6f / kFrame));
    ASSERT_TRUE(log->Contains("UICanvasGame.OnFinish:"));
    ASSERT_TRUE(TapUi("CanvasGames/GameEnd/NextGameButton"));
    Step(6);
    EXPECT_EQ(engine::SceneObject::Find("CanvasGames"), nullptr) << "once shown, next leaves";
}

TEST_F(CanvasGameTest, ReplayResetsTheEndPanelAndAFailedReloadKeepsBackUsable)
{
    ASSERT_TRUE(Open("fakes_1"));
    FinishAndShowEndPanel();
    ASSERT_TRUE(TapUi("CanvasGames/GameEnd/ReplayButton"));
    Step(6);
    EXPECT_EQ(loader->reloads, 1);
    EXPECT_FALSE(Active("CanvasGames/GameEnd"));
    // The alpha has to go back to 0 along with the active flag, or the next finish would show the
    // panel at once instead of fading it in.
    EXPECT_EQ(Group("CanvasGames/GameEnd")->Alpha(), 0);
    // One show and one hide: the cover that was put up for the reload is also taken away.
    EXPECT_EQ(transition->shows, 1);
    EXPECT_EQ(transition->hides, 1);

    // The reload fails: the cover goes and back stays reachable.
    loader->reloadResult = false;
    // The button is hidden on purpose, so that finding it again after the failed reload shows that
    // the canvas brought it back.
    GameEventManager::TriggerHideButtonBack(0);
    FinishAndShowEndPanel();
    ASSERT_TRUE(TapUi("CanvasGames/GameEnd/ReplayButton"));
    Step(6);
    EXPECT_EQ(loader->reloads, 2);
    EXPECT_EQ(transition->hides, 2);
    EXPECT_TRUE(Active("CanvasGames/BackButton"));
    EXPECT_FLOAT_EQ(Group("CanvasGames/BackButton")->Alpha(), 1);
    // A visible button is not enough: the tap has to lead to a real unload, or the child would be
    // stuck in a game that did not reload.
    ASSERT_TRUE(TapUi("CanvasGames/BackButton"));
    Step(6);
    EXPECT_EQ(loader->unloads, 1);
}

TEST_F(CanvasGameTest, TheKeyCFinishesOnlyInDevelopmentMode)
{
    ASSERT_TRUE(Open("fakes_1"));
    engine::InputSimulator::KeyPress(engine::KeyCode::C);
    Step(3);
    // Development mode is still off, so the key must not reach the hub as a finish.
    EXPECT_EQ(StoreFinishes(), 0);
    engine::Object::Destroy(engine::SceneObject::Find("CanvasGames"));
    // The frame lets the destroyed canvas go. Open and Part work with the name of the root, so an
    // old canvas still in the scene could be taken for the new one.
    Step();
    settings->SetDevelopmentMode(true);
    ASSERT_TRUE(Open("fakes_1"));
    EXPECT_TRUE(Active("CanvasGames/Debug"));
    engine::InputSimulator::KeyPress(engine::KeyCode::C);
    Step(3);
    EXPECT_EQ(StoreFinishes(), 1);
}

TEST_F(CanvasGameTest, ARoomOneFinishShowsTheBarAndAReplayShowsAnEndAnimation)
{
    store->currentTypeRoom = TypeRoom::LearningPath;
    store->SetCurrentRoomId("Room 1");
    auto& room = rooms->GetLearningRoom("Room 1");
    const auto segment = room.GetEndlessGames().front();
    // The second value of the pair is the number of games before the first milestone. With just
    // one, the first finish would fill the bar and there would be no partial share to check.
    ASSERT_GT(segment.second, 1);
    // The first ordinary game of the room, so finishing it moves the bar from 0 to exactly one
    // share.
    auto* canvas = Open(room.GetGamesWithoutEndless().front().gameId);
    ASSERT_TRUE(canvas);
    engine::InstallRenderHooks();
    FinishAndShowEndPanel(); // the store records the room's first game, in its first segment
    EXPECT_TRUE(log->Contains("UICanvasGame.OnFinish: LearningPath True False"));
    ASSERT_TRUE(Active("CanvasGames/GameEnd/ProgressReward"));
    // The bar and the end animation exclude each other: a finish that shows progress picks no
    // animation.
    EXPECT_EQ(canvas->CurrentAnimationEndGame(), nullptr);
    auto* reward = Part("CanvasGames/GameEnd/ProgressReward")->GetComponent<Rewards::UIProgressReward>();
    const float share = 1.0f / float(segment.second);
    // x is where the bar starts and y where it ends, both as shares of the segment. With three
    // games in the segment, the first one moves it from 0 to 1/3.
    EXPECT_FLOAT_EQ(reward->progressCurrentValue.x, 0.0f);
    EXPECT_FLOAT_EQ(reward->progressCurrentValue.y, share);
    EXPECT_TRUE(Active("CanvasGames/GameEnd/ProgressReward/GiftIcon"));
    EXPECT_FALSE(Active("CanvasGames/GameEnd/ProgressReward/ScrollIcon"));
    EXPECT_TRUE(store->nextGame);
    // -1 means that this finish reached no milestone, so there is no gift to hand out yet.
    EXPECT_EQ(store->indexReward, -1);
    Step(int(1.7f / kFrame)); // the appearance, then the bar's move
    // The slider is moved by an animation, so it is compared with a small tolerance after the move
    // has had time to end.
    EXPECT_NEAR(reward->progress->Value(), share, 1e-3f);
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "canvas-games-progress.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("canvas-games-progress"));
    EXPECT_TRUE(engine::testing::ShowsNow("CanvasGames/GameEnd/ProgressReward/Bar"));
    EXPECT_TRUE(engine::testing::ShowsNow("CanvasGames/GameEnd/ProgressReward/GiftIcon"));
    // The child's pin (a picture even before a profile has one) and the gift stand clear of the bar.
    EXPECT_TRUE(engine::testing::ShowsNow("CanvasGames/GameEnd/ProgressReward/Avatar"));
    const auto bar = engine::testing::ScreenRectOf(Part("CanvasGames/GameEnd/ProgressReward/Bar"), false);
    const auto pin = engine::testing::ScreenRectOf(Part("CanvasGames/GameEnd/ProgressReward/Avatar"), false);
    const auto gift = engine::testing::ScreenRectOf(Part("CanvasGames/GameEnd/ProgressReward/GiftIcon"), false);
    ASSERT_TRUE(bar && pin && gift);
    // The rectangles are compared on the screen, so the layout is checked as it is drawn and not
    // by the positions in the template.
    EXPECT_FALSE(engine::testing::Overlap(*pin, *bar));
    EXPECT_FALSE(engine::testing::Overlap(*gift, *bar));
    // What is still to fill shows too, on the panel's plate: the track beyond the fill.
    const auto fill = engine::testing::ScreenRectOf(Part("CanvasGames/GameEnd/ProgressReward/Bar/FillArea/Fill"), false);
    ASSERT_TRUE(fill);
    const int trackLeft = fill->x + fill->width;
    // The empty part has to be wider than half the bar. This needs a first segment of at least
    // three games; with two, the fill would already take about half.
    ASSERT_GT(bar->x + bar->width - trackLeft, bar->width / 2);
    EXPECT_TRUE(engine::testing::ShowsNow({trackLeft, bar->y, bar->x + bar->width - trackLeft, bar->height}, "the bar's empty track"));

    // Replayed, the next finish shows an end animation instead.
    ASSERT_TRUE(TapUi("CanvasGames/GameEnd/ReplayButton"));
    Step(6);
    EXPECT_FALSE(Active("CanvasGames/GameEnd/ProgressReward"));
    // The canvas stays the same after a replay, so the second game is set directly on the service
    // instead of through Open.
    games->current = "sort_by_size_1";
    FinishAndShowEndPanel();
    // The last value has changed from False to True since the first finish; that is the case in
    // which the animation takes the place of the bar.
    EXPECT_TRUE(log->Contains("UICanvasGame.OnFinish: LearningPath True True"));
    EXPECT_FALSE(Active("CanvasGames/GameEnd/ProgressReward"));
    ASSERT_TRUE(canvas->CurrentAnimationEndGame());
    EXPECT_TRUE(canvas->CurrentAnimationEndGame()->ActiveSelf());
    EXPECT_TRUE(LearningPathController::IsEndGame);
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "canvas-games-end.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("canvas-games-end"));
    EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), canvas->CurrentAnimationEndGame()));
    // The end's star and the way on and back are drawn pictures, not flat shapes.
    auto* shownStar = canvas->CurrentAnimationEndGame()->GetComponent<engine::Image>()
                          ? canvas->CurrentAnimationEndGame()
                          : canvas->CurrentAnimationEndGame()->GetTransform()->GetChild(0)->GetSceneObject();
    for (auto* part : {shownStar, Part("CanvasGames/GameEnd/NextGameButton"), Part("CanvasGames/BackButton")}) {
        ASSERT_TRUE(part);
        EXPECT_TRUE(engine::testing::ShowsNow(engine::testing::ScreenRectOf(part, false).value(), part->Name()));
        // A flat shape gives one opaque colour, so more than 16 is a clear sign of a drawn
        // picture.
        EXPECT_GT(PictureColours(part), 16u) << part->Name() << " is a picture";
    }
}

// A learning room with its saved progress, and the bar expected for it. Ids that begin with
// "endless_game" are the milestones: they split the path into segments and do not count as games
// of a segment.
struct SegmentCase {
    std::vector<std::string> games;   // the room, in path order
    std::vector<std::string> passed;  // completed path games
    // Shares of the current segment from 0 to 1, before and after the finished game.
    float start, end;
    // The index of the milestone that the finished game reaches, counted from 0, or -1 if it
    // reaches none.
    int indexReward;
    bool scroll, endRoom;
};

class ProgressSegmentTest : public CanvasGameTest, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(ProgressSegmentTest, TheBarMeasuresTheSegmentOfTheFinishedGame)
{
    const SegmentCase& c = GetParam();
    auto room = std::make_shared<RoomLearningData>();
    room->roomId = "Room 9";
    for (const auto& id : c.games) room->games.push_back({id});
    rooms->roomsLearning.push_back(room);
    store->SetCurrentRoomId("Room 9");
    // Saved in path order, so the last id is the game that has just been finished. An empty list
    // leaves the room without progress.
    for (const auto& id : c.passed) store->SetSaveGame("Room 9", id);
    auto* obj = engine::SceneObject::Create("Reward");
    // The object stays inactive until its icons and services are in place, because switching it on
    // is what makes it measure the segment. Active from the start, it would run with empty
    // references.
    obj->SetActive(false);
    auto* reward = obj->AddComponent<Rewards::UIProgressReward>();
    auto* gift = engine::SceneObject::Create("Gift");
    auto* scroll = engine::SceneObject::Create("Scroll");
    // The gift starts visible and the scroll hidden, so the cases that expect the scroll prove
    // that the component switched both.
    scroll->SetActive(false);
    reward->giftIcon = engine::Ref<engine::SceneObject>(gift);
    reward->scrollIcon = engine::Ref<engine::SceneObject>(scroll);
    reward->Inject(container);
    obj->SetActive(true);
    EXPECT_FLOAT_EQ(reward->progressCurrentValue.x, c.start);
    EXPECT_FLOAT_EQ(reward->progressCurrentValue.y, c.end);
    EXPECT_EQ(store->indexReward, c.indexReward);
    EXPECT_EQ(scroll->ActiveSelf(), c.scroll);
    EXPECT_EQ(gift->ActiveSelf(), !c.scroll);
    EXPECT_EQ(store->endRoom, c.endRoom);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The shares are counted within one segment. In the second case c is the third of three games
// before the milestone, so the bar goes from 2/3 to 3/3 and reaches milestone 0. In the third case
// b and c follow the last milestone; with b done the bar goes from 0/2 to 1/2, and with c done
// from 1/2 to 2/2, which also ends the room.
INSTANTIATE_TEST_SUITE_P(
    Segments, ProgressSegmentTest,
    ::testing::Values(
        // The first game of a room whose first milestone comes after three games.
        SegmentCase{{"a", "b", "c", "endless_game_1", "d"}, {"a"}, 0.0f, 1.0f / 3, -1, false, false},
        // The game that reaches the milestone.
        SegmentCase{{"a", "b", "c", "endless_game_1", "d"}, {"a", "b", "c"}, 2.0f / 3, 1.0f, 0, false, false},
        // After the last milestone: from it to the room's end, the scroll shown; the last game ends the room.
        SegmentCase{{"a", "endless_game_1", "b", "c"}, {"a", "b"}, 0.0f, 0.5f, -1, true, false},
        SegmentCase{{"a", "endless_game_1", "b", "c"}, {"a", "b", "c"}, 0.5f, 1.0f, -1, true, true},
        // No milestone at all, or an empty segment (nothing of the room done, its milestone last): a full bar, no division by zero.
        SegmentCase{{"a", "b"}, {"a"}, 1.0f, 1.0f, -1, true, false},
        SegmentCase{{"a", "endless_game_1"}, {}, 1.0f, 1.0f, -1, true, false}), engine::testing::NamedByValue());

TEST_F(CanvasGameTest, TheGiftBoxTappedTwiceOpensOnce)
{
    auto skeleton = engine::Resources::Load<engine::SkeletonData>("UI/GiftBox/giftbox");
    auto atlas = engine::Resources::Load<engine::SkeletonAtlas>("UI/GiftBox/giftbox");
    ASSERT_TRUE(skeleton && atlas) << "the packed gift box";
    // Checked one by one without stopping, so a failure names each animation that the packed
    // skeleton lacks.
    for (const char* name : {"idle", "action", "BG"}) EXPECT_TRUE(skeleton->FindAnimation(name)) << name;

    auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("RoomCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* view = engine::SceneObject::CreateWith<engine::RectTransform>("BoxReward", canvasObject->GetTransform());
    // Inactive while it is put together, so the box component does not start before its rig,
    // holder and target are set.
    view->SetActive(false);
    auto* rigObject = engine::SceneObject::CreateWith<engine::RectTransform>("Box", view->GetTransform());
    rigObject->AddComponent<engine::CanvasGroup>();
    auto* rig = rigObject->AddComponent<engine::SkeletonGraphic>();
    rig->SetSkeletonDataAsset(skeleton);
    rig->SetAtlas(atlas);
    rig->Initialize(true);
    auto* holder = engine::SceneObject::CreateWith<engine::RectTransform>("Holder", view->GetTransform());
    holder->AddComponent<engine::CanvasGroup>();
    // The holder's one child; the last check counts the children to see that it was removed.
    engine::SceneObject::CreateWith<engine::RectTransform>("RewardCopy", holder->GetTransform());
    auto* target = engine::SceneObject::CreateWith<engine::RectTransform>("RewardInRoom", canvasObject->GetTransform());
    // Hidden at first, so finding it active at the end shows that the opening revealed the reward
    // in the room.
    target->SetActive(false);
    auto* box = view->AddComponent<Rewards::UIBoxReward>();
    box->rigbonesBox = {engine::Ref<engine::SkeletonGraphic>(rig)};
    box->rootObject = engine::Ref<engine::SceneObject>(holder);
    box->rewardObjectInScene = engine::Ref<engine::Transform>(target->GetTransform());
    view->SetActive(true);
    Step(2);

    box->ShowObject();
    Step(int(1.3f / kFrame));
    const float growing = holder->GetTransform()->LocalScale().x;
    // The holder must already be growing here. From a scale of 0, a restart by the second call
    // could not be told from the first run.
    EXPECT_GT(growing, 0.0f);
    box->ShowObject(); // while the first runs: a second run would start the holder from nothing again
    EXPECT_TRUE(box->IsSelected());
    // Compared exactly, as no frame passes between the two readings: the scale can differ only if
    // the second call itself changed it.
    EXPECT_EQ(holder->GetTransform()->LocalScale().x, growing);
    // Waits for the view to switch itself off, for at most 6 s, so the test does not depend on the
    // exact length of the animation.
    ASSERT_TRUE(StepUntil([&] { return !view->ActiveSelf(); }, int(6.0f / kFrame)));
    EXPECT_FALSE(box->IsSelected());
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_FALSE(holder->ActiveSelf());
    // The children are counted one frame later, so that a removal put off to the end of the frame
    // has taken effect.
    Step();
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0) << "the copy went, once";
}

} // namespace
} // namespace Velmora::games_tests
