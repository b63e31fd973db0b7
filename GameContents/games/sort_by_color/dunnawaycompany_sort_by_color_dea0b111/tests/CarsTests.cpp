// The cars game in the frame loop: three drop slots over a panel of three item places, three
// stops on the road, car and picture templates, items dragged by simulated touches, the hub
// recorded.
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/GameController.h"
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/Register.h"

#include "GameContents/kits/drag_place_kit/tests/PlacingSceneTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111::test {
namespace {

using DragPlaceKit::DraggableItem;
using DragPlaceKit::Slot;

const char* const kColours[3] = {"pink", "blue", "yellow"};

class CarsTest : public DragPlaceKit::test::PlacingSceneTest {
protected:
    void SetUp() override
    {
        PlacingSceneTest::SetUp();
        dunnawaycompany_sort_by_color_dea0b111::Register(engine->GetRegistry());
    }
    static engine::SkeletonDataPtr CarData()
    {
        std::string animations;
        for (const char* colour : kColours)
            for (const char* suffix : {DraggableCar::Go, DraggableCar::NoFuel, DraggableCar::NoFuelIdle, DraggableCar::Broke,
                                       DraggableCar::BrokeIdle, DraggableCar::Fixed}) {
                if (!animations.empty()) animations += ",";
                animations += "\"" + std::string(colour) + suffix +
                              R"(": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}]}}})";
            }
        return engine::SkeletonData::FromJson(R"({"skeleton": {"width": 10, "height": 10},
            "bones": [{"name": "root"}, {"name": "bone6", "parent": "root"}],
            "slots": [{"name": "bone6", "bone": "bone6", "attachment": "wheel-blue-front"}],
            "skins": [{"name": "default", "attachments": {"bone6": {"wheel-blue-front": {"width": 4, "height": 4}}}}],
            "animations": {)" + animations + "}}");
    }
    std::shared_ptr<engine::Prefab> Template(const std::string& name, bool car)
    {
        auto* rect = Rect(name, nullptr, {0, 0}, {80, 80});
        auto* obj = rect->GetSceneObject();
        auto* image = obj->AddComponent<engine::Image>();
        DraggableItem* item = nullptr;
        if (car) {
            auto* rig = Rect("Rig", rect, {0, 0}, {80, 80})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
            rig->SetRaycastTarget(false);
            auto* c = obj->AddComponent<DraggableCar>();
            c->_rigVisual = rig;
            item = c;
        } else {
            item = obj->AddComponent<DraggableItem>();
        }
        item->_image = image;
        auto prefab = engine::Prefab::FromObject(obj);
        engine::Object::Destroy(obj);
        return prefab;
    }
    // The scene, asleep until Begin(): slots above the panel, the stops higher up, the road.
    void Build(int rounds = 3, std::vector<int> slotColours = {0, 1, 2})
    {
        auto* root = canvas->GetTransform();
        settings = std::make_shared<GameSettings>();
        settings->_commonSettings = BasicClips();
        auto& common = *settings->_commonSettings;
        common._dropSfx = Clip("drop", 0.1f);
        common._cursor = HandTemplate();
        settings->_intro = Clip("intro", 0.5f);
        settings->_tasks = {Clip("task0", 0.4f), Clip("task1", 0.4f), Clip("task2", 0.4f)};
        settings->_outro = Clip("outro", 1.0f);
        settings->_extraSounds.CarLoop = Clip("carLoop", 0.5f);
        settings->_extraSounds.StartMove = Clip("startMove", 0.6f);
        settings->panelBlueprint = Template("Item", false);
        for (int r = 0; r < rounds; ++r) {
            Round round;
            round.MoveObjectSound = Clip("move" + std::to_string(r), 0.2f);
            round.AfterRoundSound = Clip("after" + std::to_string(r), 0.9f);
            for (int c = 0; c < 3; ++c)
                round.roundSets.push_back({c, Picture(std::string(kColours[c]) + std::to_string(r)),
                                           r == 0 ? Template("Car", true) : nullptr});
            settings->_rounds.push_back(round);
        }
        Step();
        game = MakeController<GameController>({10, 10}, {800, 200});
        game->_settings = settings;
        auto* panel = game->_panel.Get();
        for (int i = 0; i < 3; ++i)
            game->_itemPositions.emplace_back(Rect("Place" + std::to_string(i), panel, {-250.0f + 250 * float(i), 0}));
        for (std::size_t i = 0; i < slotColours.size(); ++i) {
            auto* slot = Rect("Slot" + std::to_string(i), root, {-300.0f + 300 * float(i), 60}, {150, 150})
                             ->GetSceneObject()
                             ->AddComponent<Slot>();
            slot->_colorType = slotColours[i];
            game->_slots.emplace_back(slot);
        }
        for (int c = 0; c < 3; ++c) {
            auto* stop = Rect(std::string("Stop_") + kColours[c], root, {-300.0f + 300 * float(c), 300}, {100, 100})
                             ->GetSceneObject()
                             ->AddComponent<Slot>();
            stop->_colorType = c;
            game->_processSlots.emplace_back(stop);
        }
        auto* roadObj = Rect("Road", root, {0, 250}, {1000, 100})->GetSceneObject();
        roadObj->AddComponent<engine::Image>()->SetRaycastTarget(false);
        game->_road = roadObj->AddComponent<Road>();
        game->_carFinishPoint = Rect("Finish", root, {900, 300});
    }
    void Begin()
    {
        game->GetSceneObject()->SetActive(true);
        Step();
    }
    bool Playable() const { return PlacingSceneTest::Playable(game); }
    // Until the items can be taken and the panel has come to rest.
    void UntilPlayable(int frames = 600)
    {
        ASSERT_TRUE(StepUntil([&] { return Playable(); }, frames));
        Step(100);
    }
    DraggableItem* ItemOf(int colour) const { return UnplacedOf(game, colour); }
    Slot* SlotOf(int colour) const
    {
        for (const auto& slot : game->_slots)
            if (slot->ColorType() == colour) return slot.Get();
        return nullptr;
    }
    void ArmCars()
    {
        if (!carData) carData = CarData();
        for (const auto& car : game->Cars()) {
            car->_rigVisual->SetSkeletonDataAsset(carData);
            car->_rigVisual->Initialize(true);
        }
    }
    static std::string Playing(const DraggableCar* car)
    {
        return PlayingOn(car->_rigVisual.Get());
    }
    void PlaceAll()
    {
        for (int c = 0; c < 3; ++c) {
            auto* item = ItemOf(c);
            ASSERT_TRUE(item) << kColours[c];
            DragTo(item, SlotOf(c));
            if (!item->IsLocked()) {
                auto p = item->GetTransform()->Position(); auto q = SlotOf(c)->GetTransform()->Position();
                ADD_FAILURE() << "at " << p.x << "," << p.y << " slot " << q.x << "," << q.y << " parent " << item->GetTransform()->Parent()->GetSceneObject()->Name();
            }
            Step(2);
        }
    }

    std::shared_ptr<GameSettings> settings;
    GameController* game = nullptr;
    engine::SkeletonDataPtr carData;
};

// Three rounds: the cars go onto their slots, roll to their stops, the road scrolls while they
// drive and they stop out of fuel; the pictures fly into them and vanish, the cars break down and
// lose their wheel, then are fixed; they drive off, the closing voice plays and the game
// finishes once with the applause, the repeat button staying hidden from each round's end.
TEST_F(CarsTest, ThreeRoundsTellTheRoadStoryToOneFinish)
{
    engine::Random::InitState(3);
    Build();
    Begin();
    UntilPlayable();
    ArmCars();
    ASSERT_EQ(game->Cars().size(), 3u);
    EXPECT_EQ(game->Round(), 0);
    PlaceAll();
    EXPECT_TRUE(game->IsWinAnimated());
    const int hiddenAt = int(hub->Events().size());
    Step(30);
    for (const auto& car : game->Cars()) EXPECT_EQ(Playing(car.Get()), std::string(ColorName(car->ColorType())) + "-car-go");
    Step(40); // the cars are at their stops and the road scrolls
    ASSERT_TRUE(game->_road->IsPlaying());
    const float scrolled = game->_road->Tiling().x;
    Step(60);
    EXPECT_NEAR(game->_road->Tiling().x - scrolled, -1.0f, 0.02f) << "a texture width a second";
    EXPECT_NEAR(game->_road->_material->MainTextureOffset().x, game->_road->Tiling().x, 1e-6f);
    EXPECT_TRUE(SoundPlaying(settings->_extraSounds.CarLoop));
    Step(180);
    EXPECT_FALSE(game->_road->IsPlaying());
    ExpectNoRepeatButtonSince(hiddenAt, "hidden until the next round");
    for (const auto& car : game->Cars())
        EXPECT_EQ(Playing(car.Get()), std::string(ColorName(car->ColorType())) + "-car-no-fuel-stop");
    Step(60);
    for (const auto& car : game->Cars())
        EXPECT_EQ(Playing(car.Get()), std::string(ColorName(car->ColorType())) + "-car-no-fuel-idle");

    UntilPlayable();
    EXPECT_EQ(game->Round(), 1);
    for (const auto& car : game->Cars()) {
        EXPECT_EQ(car->GetTransform()->Parent(), game->_processSlots[std::size_t(car->ColorType())]->GetTransform());
        EXPECT_NEAR(car->GetTransform()->LocalPosition().Magnitude(), 0.0f, 1e-3f) << "at its stop";
        EXPECT_FALSE(car->IsInteractable() && !car->IsLocked());
    }
    EXPECT_EQ(ItemOf(1)->_image->GetSprite()->Name(), "blue1");
    PlaceAll();
    for (const auto& item : game->PanelItems()) EXPECT_TRUE(item->IsLocked()) << item->GetSceneObject()->Name();
    EXPECT_TRUE(game->IsWinAnimated());
    StepUntil([&] { return Playing(game->Cars()[0].Get()).find("broke-idle") != std::string::npos; }, 600);
    for (const auto& car : game->Cars()) {
        EXPECT_EQ(Playing(car.Get()), std::string(ColorName(car->ColorType())) + "-car-broke-idle");
        EXPECT_EQ(car->_rigVisual->GetSkeleton()->FindSlot("bone6")->GetAttachment(), nullptr) << "the wheel is lost";
    }

    UntilPlayable();
    EXPECT_EQ(game->Round(), 2);
    PlaceAll();
    std::vector<engine::Ref<DraggableItem>> lastPictures(game->PanelItems().begin(), game->PanelItems().end());
    Step(70);
    for (const auto& car : game->Cars()) {
        EXPECT_EQ(Playing(car.Get()), std::string(ColorName(car->ColorType())) + "-car-fixed");
        ASSERT_NE(car->_rigVisual->GetSkeleton()->FindSlot("bone6")->GetAttachment(), nullptr) << "the wheel is back";
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    for (const auto& car : game->Cars()) EXPECT_NEAR(car->GetTransform()->Position().x, game->_carFinishPoint->Position().x, 1e-3f);
    EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_applause));
    EXPECT_TRUE(SoundPlaying(settings->_outro));
    for (const auto& picture : lastPictures) {
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->GetSceneObject()->ActiveSelf()) << "the last pictures stay hidden";
    }
    const int shown = hub->Count("showRepeat");
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), shown) << "the closing voice brings no button back";
}

// The drops of a round, one table: over the panel (a slot under it too), on no slot, on a slot
// of another colour (wobble with the wrong sound, home in 0.5 s, the others free meanwhile), on
// the earlier of two overlapping slots, on its own slot.
TEST_F(CarsTest, DropsGoBackWobbleOrLockByTheirSlot)
{
    engine::Random::InitState(5);
    Build(3, {1, 0, 2, 0});
    // The fourth slot lies over the panel; the second and the first overlap.
    Begin();
    auto* panelSlot = game->_slots[3].Get();
    static_cast<engine::RectTransform*>(panelSlot->GetTransform())->SetAnchoredPosition({0, -250});
    static_cast<engine::RectTransform*>(game->_slots[1]->GetTransform())->SetAnchoredPosition({-200, 60});
    UntilPlayable();
    Step(130);
    auto* pink = ItemOf(0);
    const auto home = pink->GetTransform()->LocalPosition();
    struct Case {
        const char* what;
        engine::Vector2 to;
        bool locks, wobbles;
    };
    const auto screenOfSlot = [&](int i) { return ScreenOf(game->_slots[std::size_t(i)].Get()); };
    const std::vector<Case> cases = {
        {"over the panel, a pink slot under it", ScreenOf(game->_panel.Get()) + engine::Vector2{0, 0}, false, false},
        {"on no slot", {500, 700}, false, false},
        {"on the yellow slot", screenOfSlot(2), false, true},
        {"where the blue slot comes first over a pink one", (screenOfSlot(0) + screenOfSlot(1)) * 0.5f, false, true},
    };
    for (const Case& k : cases) {
        DragTo(pink, k.to);
        EXPECT_FALSE(pink->IsLocked()) << k.what;
        if (k.wobbles) {
            EXPECT_TRUE(ItemOf(1)->IsInteractable()) << k.what << ": the others can be taken meanwhile";
            Step(9);
            EXPECT_NEAR(pink->GetTransform()->LocalEulerAngles().z, 20.0f, 0.6f) << k.what;
            EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_wrongSfx)) << k.what;
            Step(22);
        }
        Step(32);
        EXPECT_NEAR((pink->GetTransform()->LocalPosition() - home).Magnitude(), 0.0f, 1e-3f) << k.what << ": home";
        EXPECT_NEAR(pink->GetTransform()->LocalEulerAngles().z, 0.0f, 0.01f) << k.what;
        EXPECT_TRUE(pink->IsInteractable()) << k.what;
    }
    DragTo(pink, screenOfSlot(1));
    EXPECT_TRUE(pink->IsLocked());
    EXPECT_EQ(pink->GetTransform()->Parent(), game->_slots[1]->GetTransform());
    EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_dropSfx));
    Step(31);
    EXPECT_NEAR(pink->GetTransform()->LocalPosition().Magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(game->IsWinAnimated());
}

// The repeat button replays the round's task, in round 0 too (not the opening voice); the hand
// shows 8 s after the voice and every 8 s while nothing is touched, from an item to its slot.
TEST_F(CarsTest, RepeatPlaysTheRoundsTaskAndTheHandShowsEveryEightSeconds)
{
    engine::Random::InitState(7);
    Build();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return Playable(); }, 600));
    PressRepeatInSilence();
    EXPECT_TRUE(SoundPlaying(settings->_tasks[0]));
    EXPECT_FALSE(SoundPlaying(settings->_intro));
    auto* hand = ArmedHand(game);
    ASSERT_TRUE(hand);
    const int start = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hand->IsShown(); }, 700));
    const int first = engine::Time::FrameCount();
    EXPECT_NEAR(first - start, 8 * 60, 3) << "8 s after the voice";
    ASSERT_TRUE(StepUntil([&] { return !hand->IsShown(); }, 300));
    ASSERT_TRUE(StepUntil([&] { return hand->IsShown(); }, 700));
    EXPECT_NEAR(engine::Time::FrameCount() - first, 8 * 60, 3) << "and every 8 s";
    // A touch stops the timer; a drop that leaves items unplaced starts it again.
    auto* pink = ItemOf(0);
    const auto from = ScreenOf(pink);
    engine::InputSimulator::TouchDown(0, from);
    Step(600);
    hand->Stop();
    EXPECT_FALSE(hand->IsShown()) << "no hand while an item is held";
    engine::InputSimulator::TouchUp(0);
    const int dropped = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hand->IsShown(); }, 700));
    EXPECT_NEAR(engine::Time::FrameCount() - dropped, 8 * 60, 3);
}

// The round's last two items let go in one frame over their slots: the round ends once (one
// compliment, one round animation, one round on), and the game still finishes once.
TEST_F(CarsTest, TwoLastDropsInOneFrameEndTheRoundOnce)
{
    engine::Random::InitState(13);
    Build();
    Begin();
    UntilPlayable();
    DragTo(ItemOf(0), SlotOf(0));
    Step(2);
    auto* blue = ItemOf(1);
    auto* yellow = ItemOf(2);
    LetGoTogether(blue, SlotOf(1), yellow, SlotOf(2));
    EXPECT_TRUE(blue->IsLocked() && yellow->IsLocked());
    EXPECT_TRUE(game->IsWinAnimated());
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 1; }, 900));
    Step(120);
    EXPECT_EQ(game->Round(), 1) << "one round on, not two";
    for (int r = 1; r < 3; ++r) {
        UntilPlayable();
        PlaceAll();
    }
    ExpectOneFinish(1500);
}

// Items are made where their places stand in the world, also when the items' parent is not the
// places' own parent: here it is raised above the panel that holds the places.
TEST_F(CarsTest, ItemsStandOnTheirPlacesUnderAnotherParent)
{
    engine::Random::InitState(5);
    Build();
    game->_itemsParent = Rect("Items", game->_panel.Get(), {0, 120}, {800, 200});
    Begin();
    UntilPlayable();
    for (int round = 0; round < 3; ++round) {
        if (round > 0) UntilPlayable();
        ASSERT_EQ(game->PanelItems().size(), 3u);
        for (const auto& item : game->PanelItems()) {
            ASSERT_TRUE(item);
            EXPECT_EQ(item->GetTransform()->Parent(), game->_itemsParent.Get());
            float nearest = 1e9f;
            for (const auto& place : game->_itemPositions)
                nearest = std::min(nearest, (item->GetTransform()->Position() - place->Position()).Magnitude());
            EXPECT_NEAR(nearest, 0.0f, 1e-3f) << "round " << round << ": on a place, not raised with the parent";
        }
        PlaceAll();
    }
    ExpectOneFinish(1500);
}

// Settings with two rounds: logged, the two played and the game still ends once.
TEST_F(CarsTest, TooFewRoundsAreLoggedAndStillFinishOnce)
{
    engine::LogCapture log;
    engine::Random::InitState(9);
    Build(2);
    Begin();
    EXPECT_TRUE(log.Contains("built for three rounds"));
    for (int r = 0; r < 2; ++r) {
        UntilPlayable();
        PlaceAll();
    }
    ExpectOneFinish(1500);
}

} // namespace
} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111::test
