// The shelves game in the frame loop on an overlay canvas (world units are screen pixels): three
// shelves of three slots, three colours of template items, the sounds, the hint trigger and its
// hand; items dragged by simulated touches, the hub recorded.
#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/Register.h"
#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/ShelfsGameController.h"

#include "GameContents/kits/color_sort_kit/HintController.h"
#include "GameContents/kits/color_sort_kit/tests/KitTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Texture2D.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9::test {
namespace {

using ColorSortKit::HintController;
using ColorSortKit::HintTrigger;
using ColorSortKit::SoundsManager;

class ShelvesTest : public ColorSortKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        VashmereCompany_sort_by_color_9e22d6e9::Register(engine->GetRegistry());
    }
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name)
    {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), {0, 0, 8, 8});
        sprite->SetName(name);
        return sprite;
    }
    // The scene, asleep until Begin(): `shelves` shelves of `slots` slots one above another, as
    // many colours as `colours`.
    void Build(int shelves = 3, int slots = 3, int colours = 3, int swapsPerShelf = 1)
    {
        MakeStage();
        auto* obj = Rect("Game", canvas, {0, 0}, {1600, 1000})->GetSceneObject();
        obj->SetActive(false);
        game = obj->AddComponent<ShelfsGameController>();
        game->_camera = camera;
        game->blockItemsWhenInstalled = false;
        game->_shuffleItemsPerShelf = swapsPerShelf;
        for (int s = 0; s < shelves; ++s) {
            auto* shelfRect = Rect("Shelf" + std::to_string(s), obj->GetTransform(), {0, 300.0f - 300 * float(s)}, {900, 200});
            ShelfsGameController::Shelf shelf;
            shelf.imageBack = Rect("Back", shelfRect, {0, 0}, {900, 200})->GetSceneObject()->AddComponent<engine::Image>();
            shelf.imageFront = Rect("Front", shelfRect, {0, 0}, {900, 200})->GetSceneObject()->AddComponent<engine::Image>();
            shelf.imageBack->SetRaycastTarget(false);
            shelf.imageFront->SetRaycastTarget(false);
            for (int i = 0; i < slots; ++i)
                shelf.slots.emplace_back(
                    Rect("Slot_" + std::to_string(s) + "_" + std::to_string(i), shelfRect, {-300.0f + 300 * float(i), 0}, {120, 120})
                        ->GetSceneObject());
            game->_shelfs.push_back(shelf);
        }
        static const char* names[] = {"red", "blue", "green", "yellow"};
        for (int c = 0; c < colours; ++c) {
            auto* item = Rect(std::string("Item_") + names[c], obj->GetTransform(), {700, 0}, {100, 100});
            item->GetSceneObject()->AddComponent<engine::Image>();
            auto* shelfItem = item->GetSceneObject()->AddComponent<ShelfItem>();
            auto* shadow = Rect("Shadow", item, {6, -6}, {100, 100})->GetSceneObject()->AddComponent<engine::Image>();
            shadow->SetRaycastTarget(false);
            shadow->SetColor({0, 0, 0, 0});
            shelfItem->_shadow = shadow;
            game->_templateItems.push_back({shelfItem, Picture(std::string("shelf_") + names[c])});
        }
        game->_itemsContainer = Rect("Items", obj->GetTransform(), {0, 0}, {1600, 1000});
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundsManager>();
        sounds->intro = Clip("intro", 0.6f);
        sounds->task = Clip("task", 0.5f);
        sounds->music = Clip("music", 5.0f);
        sounds->appear = Clip("appear", 0.1f);
        sounds->disappear = Clip("disappear", 0.1f);
        sounds->wrong = Clip("wrong", 0.2f);
        sounds->correct = Clip("correct", 0.2f);
        sounds->drop = Clip("drop", 0.2f);
        sounds->fly = Clip("fly", 0.1f);
        sounds->pickUp = Clip("pickUp", 0.1f);
        sounds->compliments = {Clip("bravo", 0.8f)};
        game->_sounds = sounds;
        auto* triggerObj = Rect("HintTrigger", canvas, {0, 0}, {10, 10})->GetSceneObject();
        trigger = triggerObj->AddComponent<HintTrigger>();
        auto* handObj = Rect("Hand", triggerObj->GetTransform(), {0, 0}, {80, 80})->GetSceneObject();
        hand = handObj->AddComponent<HintController>();
        hand->_hintImage = Rect("Picture", handObj->GetTransform(), {0, 0}, {80, 80})->GetSceneObject()->AddComponent<engine::Image>();
        hand->_hintImage->SetRaycastTarget(false);
        hand->_hintImage->SetEnabled(false);
        triggerObj->SetActive(false);
        trigger->_hintObj = hand;
        game->_hintTrigger = trigger;
    }
    void Begin()
    {
        game->GetSceneObject()->SetActive(true);
        Step();
    }
    void UntilPlayable(int frames = 900) { ASSERT_TRUE(StepUntil([&] { return game->InputOpen(); }, frames)); }
    static engine::Vector2 At(const engine::SceneObject* o)
    {
        const auto p = o->GetTransform()->Position();
        return {p.x, p.y};
    }
    // A drag by touch from `from` to `to` in eight moves, let go there.
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        engine::InputSimulator::Drag(from, to, 8);
        StepUntil([] { return engine::InputSimulator::PendingCount() == 0; }, 60);
        Step();
    }
    bool Playing(const engine::AudioClipPtr& clip) const
    {
        auto audio = engine::SoundManager::GetSoundAudio(clip);
        return audio && audio->IsPlaying();
    }
    // The items on slot order of each shelf, by home shelf: "0 1 0 / ...".
    int HomeIndexOf(const ShelfItem* item) const
    {
        const auto* home = game->HomeShelfOf(item);
        for (std::size_t i = 0; i < game->_shelfs.size(); ++i)
            if (&game->_shelfs[i] == home) return int(i);
        return -1;
    }
    int ShelfIndexOfSlot(const engine::Transform* slot) const
    {
        for (std::size_t i = 0; i < game->_shelfs.size(); ++i)
            for (const auto& s : game->_shelfs[i].slots)
                if (s->GetTransform() == slot) return int(i);
        return -1;
    }
    // A misplaced item and a slot of its home shelf holding a foreign item, as the hint finds them.
    std::pair<ShelfItem*, engine::SceneObject*> NextMove() const
    {
        auto [from, to] = game->GetHintDicrections();
        if (!from || !to) return {nullptr, nullptr};
        auto* target = to->GetSceneObject()->GetComponent<ShelfItem>();
        return {from->GetSceneObject()->GetComponent<ShelfItem>(), target->GetInitPositionTransform()->GetSceneObject()};
    }
    // Every misplaced item dragged onto its shelf, each displaced item landed before the next;
    // it returns as soon as the win has begun.
    void SolveIteration()
    {
        for (int guard = 0; guard < 20 && game->InputOpen(); ++guard) {
            auto [item, slot] = NextMove();
            if (!item) return;
            engine::Ref<ShelfItem> displaced = game->FindItemOnSlot(slot);
            Drag(At(item->GetSceneObject()), At(slot));
            StepUntil([&] { return !game->InputOpen() || !displaced || displaced->IsInstalled(); }, 200);
        }
    }

    ShelfsGameController* game = nullptr;
    SoundsManager* sounds = nullptr;
    HintTrigger* trigger = nullptr;
    HintController* hand = nullptr;
};

// The start: no input while the intro speaks, the items pop up slot by slot, the task follows the
// intro, the shuffle leaves some items foreign; then the hint trigger and the input come on. Two
// iterations solved by dragging: each win speaks a compliment, shrinks the items and, after the
// first, brings new colours with fading fronts; the second ends the game once.
TEST_F(ShelvesTest, TwoIterationsOfSwapsHomeToOneFinish)
{
    engine::Random::InitState(4);
    Build();
    Begin();
    EXPECT_FALSE(game->InputOpen());
    EXPECT_TRUE(sounds->IsIntroPlaying());
    Step(20);
    int spawned = 0;
    for (const auto& shelf : game->_shelfs) spawned += int(shelf.spawnedItems.size());
    EXPECT_GT(spawned, 0);
    EXPECT_LT(spawned, 9) << "the items pop up one after another";
    UntilPlayable();
    EXPECT_FALSE(sounds->IsIntroPlaying());
    EXPECT_TRUE(trigger->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(game->IsItemsOnPlaces()) << "the shuffle left items abroad";
    for (const auto& shelf : game->_shelfs) {
        EXPECT_EQ(shelf.spawnedItems.size(), 3u);
        EXPECT_EQ(shelf.imageFront->GetSprite(), shelf.itemTemplate->shelfSprite);
        for (const auto& item : shelf.spawnedItems) {
            EXPECT_NE(item->GetSceneObject()->GetComponent<engine::BoxCollider2D>(), nullptr);
            EXPECT_NEAR(item->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
        }
    }
    const auto firstFronts = game->_shelfs[0].imageFront->GetSprite();
    SolveIteration();
    ASSERT_FALSE(game->InputOpen()) << "the win began";
    EXPECT_TRUE(Playing(sounds->compliments[0]));
    EXPECT_EQ(game->ActiveIteration(), 1);
    Step(27);
    EXPECT_FALSE(game->_shelfs[0].spawnedItems.empty());
    EXPECT_LT(game->_shelfs[0].spawnedItems[0]->GetTransform()->LocalScale().x, 0.7f) << "shrinking";
    ASSERT_TRUE(StepUntil([&] { return game->ActiveIteration() == 2; }, 120));
    EXPECT_EQ(game->_shelfs[0].imageBack->GetSprite(), firstFronts) << "the old colour stays behind the new front";
    Step(2);
    EXPECT_LT(game->_shelfs[0].imageFront->Color().a, 0.5f) << "the new front fades in";
    UntilPlayable();
    EXPECT_FALSE(game->IsItemsOnPlaces());
    SolveIteration();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 200));
    EXPECT_FALSE(trigger->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(game->InputOpen());
    Step(200);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The drops, one table: onto the item's own place (the drop sound, nothing changes), near a slot
// of another shelf holding a third colour (the wrong sound, the -10/+10 shake, home), far over a
// twin of the same colour (wrong, "Hit UI object: "), far over nothing (the drop sound, home), and
// a misplaced item onto its shelf's slot holding a foreign item (the correct sound, the occupant
// flies to the old place, the lists rebuilt).
TEST_F(ShelvesTest, DropsOnItsPlaceOnAWrongSlotOnATwinOnNothingAndHome)
{
    engine::Random::InitState(8);
    Build();
    Begin();
    UntilPlayable();
    game->autoInstallWhenDragging = false;
    const auto move = NextMove();
    ShelfItem* mover = move.first;
    engine::SceneObject* target = move.second;
    ASSERT_TRUE(mover && target);
    const int moverHome = HomeIndexOf(mover);
    auto* ownSlot = mover->GetInitPositionTransform()->GetSceneObject();
    // A slot of a third shelf (neither the one it stands on nor its home) holding a third colour.
    engine::SceneObject* wrongSlot = nullptr;
    for (std::size_t s = 0; s < game->_shelfs.size() && !wrongSlot; ++s)
        for (const auto& slot : game->_shelfs[s].slots) {
            auto* occupant = game->FindItemOnSlot(slot.Get());
            if (int(s) != moverHome && int(s) != ShelfIndexOfSlot(ownSlot->GetTransform()) && occupant &&
                HomeIndexOf(occupant) != moverHome) {
                wrongSlot = slot.Get();
                break;
            }
        }
    ASSERT_TRUE(wrongSlot);
    // A twin of the mover (another item of its colour) away from every slot.
    ShelfItem* twin = nullptr;
    for (const auto& item : game->_shelfs[std::size_t(moverHome)].spawnedItems)
        if (item.Get() != mover) twin = item.Get();
    ASSERT_TRUE(twin);
    const auto twinHome = twin->GetTransform()->Position();
    twin->GetTransform()->SetPosition({1450, 900, 0});
    struct Case {
        const char* what;
        engine::Vector2 to;
        const engine::AudioClipPtr& sound;
        bool shakes;
        bool logsTwin;
    };
    const std::vector<Case> cases = {
        {"onto its own place", At(ownSlot) + engine::Vector2{10, 0}, sounds->drop, false, false},
        {"near a third colour's slot", At(wrongSlot) + engine::Vector2{20, 0}, sounds->wrong, true, false},
        {"far, over its twin", {1450, 900}, sounds->wrong, true, true},
        {"far, over nothing", {1450, 80}, sounds->drop, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log->Clear();
        engine::SoundManager::StopAllSounds();
        const auto slotsBefore = mover->slotObjects;
        Drag(At(mover->GetSceneObject()), k.to);
        EXPECT_LT(mover->_shadow->Color().a, 0.5f) << "the shadow fades while the item is carried";
        EXPECT_TRUE(Playing(k.sound));
        EXPECT_EQ(log->Contains("Hit UI object: "), k.logsTwin);
        if (k.shakes) {
            EXPECT_TRUE(StepUntil([&] { return std::abs(mover->GetTransform()->LocalEulerAngles().z - 350.0f) < 0.5f; }, 15))
                << "turned to -10 degrees";
        }
        ASSERT_TRUE(StepUntil([&] { return mover->IsInstalled(); }, 200)) << "home and installed";
        EXPECT_EQ(mover->GetInitPositionTransform()->GetSceneObject(), ownSlot);
        EXPECT_NEAR((mover->GetTransform()->Position() - ownSlot->GetTransform()->Position()).Magnitude(), 0.0f, 1.0f);
        EXPECT_EQ(mover->slotObjects, slotsBefore) << "the slot lists are not rebuilt";
        Step(20);
        EXPECT_NEAR(mover->_shadow->Color().a, 1.0f, 1e-3f) << "back in place";
    }
    twin->GetTransform()->SetPosition(twinHome);
    // Home: the occupant flies to the mover's old place.
    auto* occupant = game->FindItemOnSlot(target);
    engine::SoundManager::StopAllSounds();
    Drag(At(mover->GetSceneObject()), At(target));
    EXPECT_TRUE(Playing(sounds->correct));
    EXPECT_EQ(mover->GetInitPositionTransform()->GetSceneObject(), target);
    EXPECT_EQ(occupant->GetInitPositionTransform()->GetSceneObject(), ownSlot) << "decided at once";
    ASSERT_TRUE(StepUntil([&] { return occupant->IsInstalled(); }, 200));
    EXPECT_NEAR((occupant->GetTransform()->Position() - ownSlot->GetTransform()->Position()).Magnitude(), 0.0f, 1.0f);
    EXPECT_EQ(occupant->allSlots.front().Get(), ownSlot) << "its own place first";
}

// While dragging, a misplaced item within a tenth of a slot's width of a home-shelf slot holding a
// foreign item is swapped in before the finger lifts.
TEST_F(ShelvesTest, AMisplacedItemSnapsHomeWhileDragged)
{
    engine::Random::InitState(8);
    Build();
    Begin();
    UntilPlayable();
    auto [mover, target] = NextMove();
    ASSERT_TRUE(mover && target);
    const auto from = At(mover->GetSceneObject());
    engine::InputSimulator::TouchDown(0, from);
    Step();
    for (int i = 1; i <= 8; ++i) {
        engine::InputSimulator::TouchMove(0, from + (At(target) + engine::Vector2{5, 0} - from) * (float(i) / 8));
        Step();
    }
    EXPECT_EQ(mover->GetInitPositionTransform()->GetSceneObject(), target) << "before the release";
    EXPECT_FALSE(game->touchedObject);
    engine::InputSimulator::TouchUp(0);
    Step();
}

// The shuffle's limits: two shelves with two swaps each, one shelf, a shelf with fewer slots than
// swaps: said once, the draws made among what is allowed, and the game still ends once. Two
// one-slot shelves always swap back home: shuffled again a few times, then the iteration counts
// as won as it stands.
TEST_F(ShelvesTest, ShufflesTheShelvesCannotGiveEndAndStillFinishOnce)
{
    struct Case {
        const char* what;
        int shelves, slots, swaps;
        bool warned;
    };
    for (const Case& k : {Case{"two shelves, two swaps", 2, 3, 2, true}, Case{"one shelf", 1, 3, 1, true},
                          Case{"one slot, two swaps", 3, 1, 2, true}, Case{"two one-slot shelves", 2, 1, 1, false}}) {
        SCOPED_TRACE(k.what);
        engine::Random::InitState(2);
        Build(k.shelves, k.slots, 3, k.swaps);
        Begin();
        ASSERT_TRUE(StepUntil(
            [&] {
                if (game->InputOpen() && !game->IsItemsOnPlaces()) SolveIteration();
                return hub->Count("finish") > 0;
            },
            6000));
        EXPECT_EQ(log->Contains("cannot give"), k.warned);
        if (k.shelves == 2 && k.slots == 1) { EXPECT_TRUE(log->Contains("shuffling again")); }
        Step(100);
        EXPECT_EQ(hub->Count("finish"), 1);
        TearDown();
        SetUp();
    }
}

// The repeat press: nothing while the intro speaks; afterwards the task with the megaphone. The
// hand: 8 s after the last touch it moves from the misplaced item to the foreign item on its
// shelf; a press while every item is home is refused.
TEST_F(ShelvesTest, RepeatSpeaksTheTaskAndTheHandPointsFromTheMisplacedItem)
{
    engine::Random::InitState(6);
    Build();
    Begin();
    Step(5);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(sounds->IsTaskPlaying());
    UntilPlayable();
    Step(60);
    ASSERT_FALSE(sounds->IsTaskPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(sounds->IsTaskPlaying());
    EXPECT_EQ(hub->Events().back(), "hideRepeat");
    const auto directions = game->GetHintDicrections();
    engine::Transform* from = directions.first;
    engine::Transform* to = directions.second;
    ASSERT_TRUE(from && to);
    ASSERT_TRUE(StepUntil([&] { return hand->IsBusy(); }, 8 * 60 + 10));
    Step();
    EXPECT_NEAR((hand->GetTransform()->Position() - from->Position()).Magnitude(), 0.0f, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return (hand->GetTransform()->Position() - to->Position()).Magnitude() < 1.0f; }, 200));
}

} // namespace
} // namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9::test
