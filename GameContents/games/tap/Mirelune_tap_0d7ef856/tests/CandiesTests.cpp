// The candies game in a scene made in code: laying out, feeding a pumpkin in tap order, the
// growth at the 5th and 10th candy, the top places, the burst, the next pumpkin, the finish
// after `maxPumpkins`, the hint between pumpkins, the repeat button and short editor lists.
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Candies.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Register.h"

#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"

namespace GameContents::Mirelune_tap_0d7ef856::test {
namespace {

using TapType12_30::Candy;
using TapType12_30::CandysFactory;
using TapType12_30::Pumpkin;
using TapType12_30::PumpkinFactory;

// The pumpkin's body and hat: growth and burst of 0.3 s, idles that loop.
constexpr const char* kPumpkinSkeleton = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}],
 "slots": [],
 "animations": {
  "idle_small": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}},
  "idle_medium": {"bones": {"root": {"scale": [{"time": 0, "x": 1.2, "y": 1.2}, {"time": 1, "x": 1.2, "y": 1.2}]}}},
  "idle_big": {"bones": {"root": {"scale": [{"time": 0, "x": 1.4, "y": 1.4}, {"time": 1, "x": 1.4, "y": 1.4}]}}},
  "scale_01": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.2, "y": 1.2}]}}},
  "scale_02": {"bones": {"root": {"scale": [{"time": 0, "x": 1.2, "y": 1.2}, {"time": 0.3, "x": 1.4, "y": 1.4}]}}},
  "finish": {"bones": {"root": {"scale": [{"time": 0, "x": 1.4, "y": 1.4}, {"time": 0.3, "x": 2, "y": 2}]}}}
 }
})";

// Fixture for the candies game. A test calls MakeScene first, then steps time and taps through
// LaidOut, Feed and TapCandy. The scene pointers at the end stay null until MakeScene has run, so
// no helper may be used before it.
class CandiesTest : public TappableKit::test::ModuleKitTest {
protected:
    CandiesTest() : ModuleKitTest(&Register, 3) {}
    // Puts a skeleton graphic on the object, with the shared test animations. The data asset is
    // set before Initialize, which needs it to build the skeleton. Its raycast target is switched
    // off so that the graphic does not catch taps meant for the candies.
    engine::SkeletonGraphic* Rig(engine::SceneObject* on)
    {
        auto* rig = on->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kPumpkinSkeleton, "pumpkin"));
        rig->Initialize(true);
        rig->SetRaycastTarget(false);
        return rig;
    }
    // Builds one pumpkin with its hat as a child object and appends it to the factory's list. It
    // reads pumpkins and cursor, so both must exist by then. The order of the calls is the order
    // in which the pumpkins come: Pumpkin0 first, then Pumpkin1.
    Pumpkin* MakePumpkin(const std::string& name, int tops = 4)
    {
        auto* obj = Point(name, {1100, 400, 0})->GetSceneObject();
        auto* pumpkin = obj->AddComponent<Pumpkin>();
        pumpkin->body = Rig(obj);
        auto* hatObj = Point(name + "Hat", {1100, 520, 0}, obj->GetTransform())->GetSceneObject();
        pumpkin->hat = Rig(hatObj);
        pumpkin->anim = obj->AddComponent<engine::Animation>();
        pumpkin->animHat = hatObj->AddComponent<engine::Animation>();
        pumpkin->appearAnim = AnimClip("appear", 0.3f);
        pumpkin->disappearAnim = AnimClip("disappear", 0.3f);
        pumpkin->explodeAnim = AnimClip("explode", 0.3f);
        // The words run from n1 to n16 but the list is indexed from 0, so the word for the fifth
        // candy is count[4], the clip n5.
        for (int i = 1; i <= 16; ++i) pumpkin->count.push_back(Clip("n" + std::to_string(i), 0.3f));
        pumpkin->jar = Point(name + "Mouth", {1100, 600, 0});
        // Top places stand in a row 60 units apart: four of them have x at 1000, 1060, 1120 and
        // 1180. Passing fewer than four makes the short list that the start logs.
        for (int i = 0; i < tops; ++i) pumpkin->candysPos.push_back(Point(name + "Top" + std::to_string(i), {float(1000 + 60 * i), 650, 0}));
        pumpkin->cursor = cursor;
        pumpkins->pumpkins.push_back(pumpkin);
        return pumpkin;
    }
    // Six places along the left; `templates` candy templates.
    void MakeScene(int templates = 16, int maxPumpkins = 1, int pumpkinCount = 1, int tops = 4)
    {
        // The stage comes first because the lines below take the canvas and the cursor from the
        // fixture.
        MakeStage(TappableKit::HintTravel::None);
        pumpkins = engine::SceneObject::Create("Pumpkins")->AddComponent<PumpkinFactory>();
        for (int p = 0; p < pumpkinCount; ++p) MakePumpkin("Pumpkin" + std::to_string(p), tops);
        auto* area = engine::SceneObject::CreateWith<engine::RectTransform>("Candies", canvas);
        area->GetTransform()->SetPosition({400, 500, 0});
        candies = area->AddComponent<CandysFactory>();
        candies->cursor = cursor;
        candies->pumpkinFactory = pumpkins;
        // Three columns and two rows: place 4 has column 4 % 3 = 1 and row 4 / 3 = 1, so it stands
        // at x 300, y 500.
        for (int i = 0; i < 6; ++i) candies->positions.push_back(Point("Place" + std::to_string(i), {float(150 + 150 * (i % 3)), float(250 + 250 * (i / 3)), 0}));
        for (int k = 0; k < templates; ++k) {
            auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Candy" + std::to_string(k), canvas);
            static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({90, 90});
            auto* candy = obj->AddComponent<Candy>();
            candy->image = obj->AddComponent<engine::Image>();
            candy->anim = obj->AddComponent<engine::Animation>();
            candy->showClip = AnimClip("show", 0.2f);
            // The curve starts and ends at 0 and peaks at 1 halfway, so what it adds to a motion
            // is gone at both ends.
            candy->curve = TappableKit::EditorCurve({{0, 0}, {0.5f, 1}, {1, 0}});
            // Templates stay inactive. The candies in play are clones of them, as names like
            // Candy6(Clone) show.
            obj->SetActive(false);
            candies->candysBlueprints.push_back(obj);
        }
        auto* obj = engine::SceneObject::Create("GameMng");
        // The object is inactive while its fields are filled, so the controller becomes active
        // only once its voice, both factories and the pumpkin limit are in place.
        obj->SetActive(false);
        game = obj->AddComponent<TapType12_30::GameMng>();
        game->intro = Clip("intro", 1);
        game->pumpkinFactory = pumpkins;
        game->candysFactory = candies;
        game->maxPumpkins = maxPumpkins;
        obj->SetActive(true);
    }
    // Steps until the pumpkin is there and all six places hold a candy.
    void LaidOut()
    {
        // Needs at least six templates: with fewer, ready never gets to 6 and the wait fails after
        // 3 s. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] {
            int ready = 0;
            for (auto& c : candies->screenCandys) ready += c && c->isActive;
            return ready == 6;
        }, Frames(3)));
    }
    void TapCandy(Candy* candy) { TapOn(candy); }
    // Compares by address, so it turns false once the candy has left the list of places. Feed uses
    // that as the sign of arrival.
    bool OnPlace(const Candy* candy) const
    {
        for (auto& c : candies->screenCandys)
            if (c.Get() == candy) return true;
        return false;
    }
    // Returns the first active candy in place order, or null while there is none, so callers wait
    // on it or check the result.
    Candy* AnyWaiting()
    {
        for (auto& c : candies->screenCandys)
            if (c && c->isActive) return c.Get();
        return nullptr;
    }
    // Feeds `n` candies, each after the previous one's arrival.
    void Feed(int n)
    {
        for (int i = 0; i < n; ++i) {
            Candy* candy = nullptr;
            // The lambda stores the candy it finds in the outer variable, so the tap below goes to
            // the very candy that ended the wait.
            ASSERT_TRUE(StepUntil([&] { return (candy = AnyWaiting()) != nullptr; }, Frames(3))) << "candy " << i;
            TapCandy(candy);
            ASSERT_TRUE(StepUntil([&] { return !OnPlace(candy); }, Frames(3))) << "candy " << i << " arrives";
            // This pause is as long as the rig's growth animations (0.3 s), so a growth set off by
            // this candy has time to play before the next tap.
            Step(Frames(0.3f));
        }
    }

    PumpkinFactory* pumpkins = nullptr;
    CandysFactory* candies = nullptr;
    TapType12_30::GameMng* game = nullptr;
};

// Checks the order of the opening: pumpkin, first candy with hint and voice, then the other
// candies one by one, each on the place of its own index.
TEST_F(CandiesTest, ThePumpkinComesThenTheCandiesOneEveryFifthOfASecondAndTheTask)
{
    MakeScene();
    Step();
    // currentPumpkin counts the pumpkins that have come, so it is 1 while the pumpkin at index 0
    // is shown and 0 before there is one.
    EXPECT_EQ(pumpkins->currentPumpkin, 1);
    EXPECT_TRUE(pumpkins->GetPumpkin()->busy);
    EXPECT_TRUE(candies->screenCandys.empty()) << "the candies wait for the pumpkin";
    // The appear clip takes 0.3 s, so half a second covers it and the first candy but not the
    // second, which is expected 0.2 s later.
    Step(Frames(0.5f));
    EXPECT_TRUE(cursor->IsActive());
    EXPECT_EQ(candies->screenCandys.size(), 1u);
    EXPECT_EQ(audio->voiceSource->Clip(), game->intro);
    Step(Frames(0.2f));
    EXPECT_EQ(candies->screenCandys.size(), 2u);
    LaidOut();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(candies->screenCandys[size_t(i)]->id, i);
        EXPECT_EQ(candies->screenCandys[size_t(i)]->GetTransform()->Position(), candies->positions[size_t(i)]->Position());
    }
    // The hint starts from the candy laid out last, not from the first place.
    EXPECT_EQ(cursor->startPos, candies->screenCandys.back()->GetTransform()->Position());
}

TEST_F(CandiesTest, TheFifthCandyStartsTheGrowthAtItsTapWhileItIsStillFlying)
{
    MakeScene();
    LaidOut();
    Feed(4);
    auto* pumpkin = pumpkins->GetPumpkin();
    EXPECT_EQ(pumpkin->currentState, 0);
    auto* fifth = AnyWaiting();
    TapCandy(fifth);
    // The count goes up at the tap, not at the arrival, and the growth and the number word follow
    // the count. That is why the candy can still be on its way here.
    EXPECT_EQ(pumpkin->currentCandys, 5);
    EXPECT_TRUE(pumpkin->busy) << "growing";
    EXPECT_NE(fifth->GetTransform()->Position(), pumpkin->GetTransform()->Position()) << "still in flight";
    EXPECT_EQ(audio->voiceSource->Clip(), pumpkin->count[4]) << "the fifth number word";
    // The state and the idle change only when the growth is over: scale_01 lasts 0.3 s, then state
    // 1 loops idle_medium.
    ASSERT_TRUE(StepUntil([&] { return !pumpkin->busy; }, Frames(1)));
    EXPECT_EQ(pumpkin->currentState, 1);
    EXPECT_EQ(pumpkin->body->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "idle_medium");
}

TEST_F(CandiesTest, TwoCandiesInFlightAreCountedInTapOrderAndEachFreedPlaceGetsTheNextTemplate)
{
    MakeScene();
    LaidOut();
    auto* a = candies->screenCandys[0].Get();
    auto* b = candies->screenCandys[3].Get();
    // Place 3 is tapped before place 0, so the order of the taps differs from the order of the
    // places.
    TapCandy(b);
    TapCandy(a);
    ASSERT_TRUE(StepUntil([&] { return candies->usedCandys.size() == 2; }, Frames(3)));
    EXPECT_EQ(pumpkins->GetPumpkin()->currentCandys, 2);
    EXPECT_FALSE(a->image->Enabled()) << "eaten: hidden inside";
    // The places of the two are filled with templates 6 and 7, in arrival order.
    std::vector<std::string> names;
    for (auto& c : candies->screenCandys) names.push_back(c->GetSceneObject()->Name());
    // Templates 0 to 5 filled the first layout, so the next two are 6 and 7. Only their total is
    // checked, not which of the two freed places got which.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Candy6(Clone)") + std::count(names.begin(), names.end(), "Candy7(Clone)"), 2);
    EXPECT_EQ(candies->screenCandys.size(), 6u);
}

TEST_F(CandiesTest, TheLastFourStayOnTopTheSixteenthBurstsItAndTheGameFinishesWithoutANextPumpkin)
{
    MakeScene(16, 1);
    LaidOut();
    Feed(15);
    auto* pumpkin = pumpkins->GetPumpkin();
    EXPECT_EQ(pumpkin->currentState, 2);
    // With four top places the last four candies, 13 to 16, stay visible. After 15 candies the
    // places 0 to 2 are taken and place 3 waits for the sixteenth.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pumpkin->candysPos[size_t(i)]->ChildCount(), 1) << "top place " << i;
    EXPECT_EQ(hub->Count("finish"), 0);
    auto* last = AnyWaiting();
    ASSERT_TRUE(last);
    TapCandy(last);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(3)));
    EXPECT_EQ(pumpkin->candysPos[3]->ChildCount(), 1);
    EXPECT_FALSE(cursor->IsActive()) << "no hint after the burst";
    EXPECT_EQ(game->currPumpkin, 1);
    // Two more seconds give a next pumpkin or a second finish time to show up, so the two checks
    // below would catch either.
    Step(Frames(2));
    EXPECT_EQ(pumpkins->currentPumpkin, 1) << "no next pumpkin";
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(CandiesTest, WithTwoPumpkinsToFillTheSecondComesAndTheEatenCandiesAreReusedInArrivalOrder)
{
    // Sixteen templates are just enough for the first pumpkin: six in the layout and ten as
    // refills. The second pumpkin therefore has to be fed with eaten candies.
    MakeScene(16, 2, 2);
    LaidOut();
    Feed(16);
    ASSERT_TRUE(StepUntil([&] { return pumpkins->currentPumpkin == 2; }, Frames(3)));
    EXPECT_FALSE(cursor->IsActive()) << "off from the burst until the next has come";
    ASSERT_TRUE(StepUntil([&] { return cursor->IsActive(); }, Frames(1)));
    EXPECT_EQ(pumpkins->GetPumpkin()->GetSceneObject()->Name(), "Pumpkin1");
    LaidOut();
    // The reused candy is still at the front of usedCandys, so laying it out again does not take
    // it off that list.
    EXPECT_EQ(candies->screenCandys[0].Get(), candies->usedCandys[0].Get()) << "the first eaten comes back first";
    EXPECT_EQ(candies->screenCandys[0]->GetTransform()->Parent(), candies->GetTransform());
    Feed(16);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(3)));
    EXPECT_EQ(game->currPumpkin, 2);
}

TEST_F(CandiesTest, PressingRepeatTwiceDuringTheTaskReplaysItOnce)
{
    MakeScene();
    // The intro lasts 1 s, so the press at 0.6 s falls while it is still being spoken. The second
    // press comes two frames later, and the 1.2 s after it leave room for one full replay.
    Step(Frames(0.6f));
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(1.2f));
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "the task and one replay";
    EXPECT_TRUE(game->Repeat().Joined());
}

TEST_F(CandiesTest, ShortListsAreLoggedAtTheStartAndPlayOnWithoutThem)
{
    MakeScene(4, 1, 1, 2);
    Step();
    EXPECT_TRUE(log->Contains("4 candy templates for 6 places"));
    EXPECT_TRUE(log->Contains("has 2 places on top, not 4"));
    ASSERT_TRUE(StepUntil([&] { return candies->screenCandys.size() == 4; }, Frames(3)));
    // At one candy every 0.2 s, a second would be enough for several more, so a count that stays
    // at 4 means the layout has ended.
    Step(Frames(1));
    EXPECT_EQ(candies->screenCandys.size(), 4u) << "the places past the templates stay empty";
}

// Builds the scene by hand instead of with MakeScene: the pumpkin list is empty and the controller
// gets no candies factory. The start must log this and leave currentPumpkin at 0 and GetPumpkin
// null.
TEST_F(CandiesTest, WithoutPumpkinsNothingComesAndNothingFails)
{
    canvas = MakeCanvas();
    audio = MakeAudio();
    pumpkins = engine::SceneObject::Create("Pumpkins")->AddComponent<PumpkinFactory>();
    auto* obj = engine::SceneObject::Create("GameMng");
    game = obj->AddComponent<TapType12_30::GameMng>();
    game->pumpkinFactory = pumpkins;
    Step(Frames(1));
    EXPECT_TRUE(log->Contains("no pumpkins"));
    EXPECT_EQ(pumpkins->currentPumpkin, 0);
    EXPECT_EQ(pumpkins->GetPumpkin(), nullptr);
}

} // namespace
} // namespace GameContents::Mirelune_tap_0d7ef856::test
