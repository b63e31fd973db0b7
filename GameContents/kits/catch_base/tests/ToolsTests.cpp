// The catch kit's tools: the pool, the random and collection operations, the fill bar, the
// skeleton driver, the one voice and the hint hand that follows its item.
#include "GameContents/kits/catch_base/tests/CatchTest.h"

#include "GameContents/kits/catch_base/AnimationTweenController.h"
#include "GameContents/kits/catch_base/CollectionTools.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/catch_base/Root.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <map>
#include <set>

namespace GameContents::CatchBase::test {
namespace {

// A skeleton with two animations of half a second each.
engine::SkeletonDataPtr Rig(const std::string& a = "idle", const std::string& b = "s")
{
    const std::string turn = R"({"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":0.5,"angle":10}]}}})";
    const std::string json = R"({"skeleton":{"version":"3.8"},"bones":[{"name":"root"}],"slots":[],"animations":{")" + a +
                             "\":" + turn + ",\"" + b + "\":" + turn + "}}";
    auto data = engine::SkeletonData::FromJson(json, "rig");
    EXPECT_TRUE(data);
    return data;
}

class ToolsTest : public CatchTest {
protected:
    // A voice of 1 s on `first`, then one on `second` at once: the second is not held back
    // (its task still runs) and the megaphone has been shown `shown` times; both play out.
    void ExpectBothVoicesStart(std::shared_ptr<CatchModule> first, std::shared_ptr<CatchModule> second, int shown)
    {
        auto a = Root::PlayClip(std::move(first), Clip("a", 1), true);
        auto b = Root::PlayClip(std::move(second), Clip("b", 1), true);
        EXPECT_FALSE(b.IsCompleted());
        EXPECT_EQ(hub->Count("showMegafone"), shown);
        Step(Frames(1) + 2);
    }
    // The hint's hand template under `canvas`, inactive: the tap hand on a rig with "tap" and
    // "release".
    engine::SceneObject* TapHandTemplate(engine::Transform* canvas)
    {
        auto* blueprint = engine::SceneObject::CreateWith<engine::RectTransform>("Hand", canvas);
        auto* graphic = blueprint->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(Rig("tap", "release"));
        auto* hand = blueprint->AddComponent<CountingKit::HintTap>();
        hand->rigVisual = graphic;
        hand->tapAnimation = "tap";
        hand->releaseAnimation = "release";
        blueprint->SetActive(false);
        return blueprint;
    }
};

class Marker : public engine::Behaviour {};

// Handing out reuses the last freed object first, at local position zero, reset when asked;
// taking back what was never handed out, or twice, does nothing; all three come back at once.
TEST_F(ToolsTest, PoolHandsOutTheLastFreedFirstAndNeverDestroys)
{
    auto* blueprint = engine::SceneObject::Create("Blueprint");
    blueprint->AddComponent<Marker>();
    auto* parent = engine::SceneObject::Create("Parent")->GetTransform();
    auto* other = engine::SceneObject::Create("Other")->GetTransform();
    other->SetPosition({50, 60, 0});
    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<Pool>();
    pool->blueprint = blueprint;
    SetPool& set = pool->SetPool();
    EXPECT_EQ(&set, &pool->SetPool());

    engine::SceneObject* first = set.Spawn(parent, false, true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, blueprint);
    EXPECT_EQ(first->GetTransform()->Parent(), parent);
    first->GetTransform()->SetLocalPosition({7, 8, 0});
    first->GetTransform()->SetLocalScale({3, 3, 3});
    set.DeSpawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(set.FreeCount(), 1u);
    set.DeSpawn(first);
    set.DeSpawn(blueprint);
    EXPECT_EQ(set.FreeCount(), 1u);

    struct Case {
        bool reset;
        float scale;
    };
    for (Case c : {Case{false, 3}, Case{true, 1}}) {
        SCOPED_TRACE(c.reset);
        first->GetTransform()->SetLocalScale({3, 3, 3});
        engine::SceneObject* again = set.Spawn(other, false, c.reset);
        EXPECT_EQ(again, first);
        EXPECT_TRUE(again->ActiveSelf());
        EXPECT_EQ(again->GetTransform()->Parent(), other);
        EXPECT_EQ(again->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
        EXPECT_FLOAT_EQ(again->GetTransform()->LocalScale().x, c.scale);
        set.DeSpawn(again);
    }

    std::set<engine::SceneObject*> three;
    for (int i = 0; i < 3; ++i) three.insert(set.Spawn(parent, false, true));
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(set.SetActiveObjects().size(), 3u);
    set.DeSpawnAll();
    EXPECT_TRUE(set.SetActiveObjects().empty());
    EXPECT_EQ(set.FreeCount(), 3u);
    for (auto* object : three) EXPECT_FALSE(object->ActiveSelf());
}

// A template without the component asked for gives null and keeps the object free; adopted
// objects go to the free stack or the handed-out set; one destroyed elsewhere is not handed out.
TEST_F(ToolsTest, PoolTypedSpawnAttachAndDestroyedObjects)
{
    auto* blueprint = engine::SceneObject::Create("Blueprint");
    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<Pool>();
    pool->blueprint = blueprint;
    SetPool& set = pool->SetPool();
    EXPECT_EQ(set.Spawn<Marker>(nullptr, false, true), nullptr);
    EXPECT_EQ(set.FreeCount(), 1u);
    EXPECT_TRUE(set.SetActiveObjects().empty());

    auto* made = engine::SceneObject::Create("Made");
    set.Attach(made, false);
    EXPECT_TRUE(set.SetActiveObjects().count(made));
    auto* freed = engine::SceneObject::Create("Freed");
    set.Attach(freed, true);
    EXPECT_FALSE(freed->ActiveSelf());
    EXPECT_EQ(set.FreeCount(), 2u);
    EXPECT_EQ(set.Spawn(nullptr, false, true), freed);

    engine::Object::DestroyImmediate(freed);
    set.DeSpawnAll();
    EXPECT_EQ(set.FreeCount(), 2u);
    EXPECT_EQ(set.Spawn(nullptr, false, true), made);
}

// A pool that names its typed spawns counts every one of them, a spawn without the component
// too; clearing forgets every object without touching it, so the next spawn is a new copy.
TEST_F(ToolsTest, PoolNamesItsSpawnsAndClearForgetsWithoutTouching)
{
    auto* blueprint = engine::SceneObject::Create("Blueprint");
    blueprint->AddComponent<engine::Image>();
    auto* bare = engine::SceneObject::Create("Bare");
    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<Pool>();
    pool->namesSpawns = true;
    pool->blueprint = blueprint;
    SetPool& set = pool->SetPool();
    auto* a = set.Spawn<engine::Image>(nullptr, false, true);
    auto* b = set.Spawn<engine::Image>(nullptr, false, true);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetSceneObject()->Name(), "0");
    EXPECT_EQ(b->GetSceneObject()->Name(), "1");
    set.DeSpawn(b->GetSceneObject());
    EXPECT_EQ(set.Spawn<engine::Image>(nullptr, false, true), b) << "a reused one takes the next number";
    EXPECT_EQ(b->GetSceneObject()->Name(), "2");
    EXPECT_EQ(set.Spawn(nullptr, false, true)->Name(), "Blueprint(Clone)") << "the untyped spawn keeps its name";

    SetPool plain(bare);
    EXPECT_EQ(plain.Spawn<engine::Image>(nullptr, false, true), nullptr);
    EXPECT_EQ(plain.Spawn(nullptr, false, true)->Name(), "Bare(Clone)") << "names only where asked";

    set.DeSpawn(a->GetSceneObject());
    set.Clear();
    EXPECT_TRUE(set.SetActiveObjects().empty());
    EXPECT_EQ(set.FreeCount(), 0u);
    EXPECT_FALSE(a->GetSceneObject()->ActiveSelf()) << "left as it was";
    EXPECT_TRUE(b->GetSceneObject()->ActiveSelf()) << "left as it was";
    auto* c = set.Spawn<engine::Image>(nullptr, false, true);
    EXPECT_TRUE(c && c != a && c != b);
}

// The sorting games' recipes: a growth from nothing and a shrink to nothing in 0.3 s, and a
// jump that blocks input while it flies unless its caller takes over its completion.
TEST_F(ToolsTest, ScaleAndJumpRecipes)
{
    auto* t = engine::SceneObject::Create("Piece")->GetTransform();
    t->SetLocalScale({2, 2, 2});
    AnimationTweenController::ScaleTransform(t);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0);
    Step(Frames(0.3f) + 1);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
    AnimationTweenController::ScaleTransformReverse(t);
    Step(Frames(0.3f) + 1);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0);

    std::vector<bool> blocks;
    auto block = [&blocks](bool on) { blocks.push_back(on); };
    AnimationTweenController::JumpMoveTransform(t, {100, 0, 0}, 0.3f, block);
    EXPECT_EQ(blocks, std::vector<bool>{true});
    Step(Frames(0.4f));
    EXPECT_LT(t->Position().x, 100) << "1.5 x its duration";
    Step(Frames(0.05f) + 2);
    EXPECT_FLOAT_EQ(t->Position().x, 100);
    EXPECT_EQ(blocks, (std::vector<bool>{true, false}));
    int landed = 0;
    AnimationTweenController::JumpMoveTransform(t, {0, 0, 0}, 0.3f, block).OnComplete([&landed] { ++landed; });
    Step(Frames(0.45f) + 2);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(blocks, (std::vector<bool>{true, false, true})) << "the caller's completion took the release's place";
}

TEST_F(ToolsTest, RandomPicksAsTables)
{
    engine::Random::InitState(5);
    RandomCollectionExtension::Reseed();
    const std::vector<int> none;
    const std::vector<int> one{7};
    const std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_EQ(RandomCollectionExtension::GetRandom(none), 0);
    EXPECT_EQ(RandomCollectionExtension::GetRandom(one), 7);
    const int array[] = {4, 4, 4};
    EXPECT_EQ(RandomCollectionExtension::GetRandom(array), 4);

    EXPECT_EQ(RandomCollectionExtension::GetRandoms(one, 4).Enumerate(), std::vector<int>(4, 7));
    EXPECT_TRUE(RandomCollectionExtension::GetRandoms(none, 4).Enumerate().empty());

    struct Case {
        int count;
        std::size_t size;
    };
    for (Case c : {Case{3, 3}, Case{5, 5}, Case{9, 5}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.count);
        auto picks = RandomCollectionExtension::GetUniqueRandoms(five, c.count).Enumerate();
        EXPECT_EQ(picks.size(), c.size);
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), c.size);
    }
    // Each enumeration draws new keys: the same triple comes out in other orders.
    auto triple = RandomCollectionExtension::GetUniqueRandoms(five, 3);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 20; ++i) seen.insert(triple.Enumerate());
    EXPECT_GT(seen.size(), 1u);
    auto all = RandomCollectionExtension::GetUniqueRandoms(five).Enumerate();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, five);

    // The same engine seed replays the same picks.
    auto draw = [&] {
        engine::Random::InitState(11);
        RandomCollectionExtension::Reseed();
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(RandomCollectionExtension::GetRandom(five));
        return out;
    };
    EXPECT_EQ(draw(), draw());
}

TEST_F(ToolsTest, CollectionToolsAsTables)
{
    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty;
    const std::vector<int> full{1};
    EXPECT_TRUE(CollectionTools::IsNullOrEmpty(missing));
    EXPECT_TRUE(CollectionTools::IsNullOrEmpty(empty));
    EXPECT_FALSE(CollectionTools::IsNullOrEmpty(full));

    const std::map<std::string, int> table{{"a", 3}};
    EXPECT_EQ(CollectionTools::GetValueOrDefault(table, "a"), 3);
    EXPECT_EQ(CollectionTools::GetValueOrDefault(table, "b"), 0);
    EXPECT_EQ(CollectionTools::GetValueOrDefault(table, "b", 9), 9);

    const std::vector<std::vector<int>> grid(3, std::vector<int>(2));
    struct Case {
        int x, y;
        bool inside;
    };
    for (Case c : {Case{2, 1, true}, Case{0, 0, true}, Case{3, 0, false}, Case{0, 2, false}, Case{-1, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(CollectionTools::InRange(grid, c.x, c.y), c.inside);
        EXPECT_EQ(CollectionTools::InRange(grid, engine::Vector2Int{c.x, c.y}), c.inside);
    }
}

// The bar shows value ÷ Max; an endless (negative) Max and a zero Max show it empty.
TEST_F(ToolsTest, ProgressFillsByValueOverMax)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Bar", MakeCanvas());
    auto* bar = obj->AddComponent<Progress>();
    bar->filler = obj->AddComponent<engine::Image>();
    struct Case {
        float max, value, fill;
    };
    for (Case c : {Case{25, 5, 0.2f}, Case{25, 30, 1}, Case{-1, 3, 0}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.max);
        bar->Max = c.max;
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(bar->Value(), c.value);
        EXPECT_FLOAT_EQ(bar->filler->FillAmount(), c.fill);
    }
}

// Names match exactly; an unknown name plays nothing, and waiting on it goes on at once.
TEST_F(ToolsTest, RigboneProviderPlaysByExactName)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Transport", MakeCanvas());
    auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(Rig());
    auto* rig = obj->AddComponent<RigboneProvider>();
    rig->rigVisual = graphic;
    rig->animations = {"Idle", "s"};
    EXPECT_EQ(rig->StartAnimation("idle", true), nullptr);
    EXPECT_NE(rig->StartAnimation("s", false), nullptr);

    auto waited = rig->WaitAnimation("s", false);
    EXPECT_FALSE(waited.IsCompleted());
    Step(Frames(0.5f) + 2);
    EXPECT_TRUE(waited.IsCompleted());
    auto unknown = rig->WaitAnimation("jump", false);
    Step();
    EXPECT_TRUE(unknown.IsCompleted());
    EXPECT_TRUE(log->Contains("no animation \"jump\""));
}

// One voice at a time: a second call while the first plays completes at once and raises
// nothing; the megaphone hides after the first clip's length, and never when not asked.
TEST_F(ToolsTest, PlayClipLetsOneVoicePlayAtATime)
{
    auto first = Root::PlayClip(module, Clip("task", 1), true);
    auto second = Root::PlayClip(module, Clip("other", 1), true);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_NE(module->id, CatchModule::kNoVoice);
    Step(Frames(1) + 2);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(module->id, CatchModule::kNoVoice);
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    EXPECT_EQ(hub->Count("hideMegafone"), 1);

    EXPECT_TRUE(Root::PlayClip(module, nullptr, true).IsCompleted());
    auto kept = Root::PlayClip(module, Clip("kept", 0.5f), false);
    Step(Frames(0.5f) + 2);
    EXPECT_TRUE(kept.IsCompleted());
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    EXPECT_EQ(hub->Count("hideMegafone"), 1);

    // A module whose voices may overlap starts the second at once.
    module->form.unguardedPlayClip = true;
    ExpectBothVoicesStart(module, module, 4);
}

// Each module keeps its own voice: another module's voice does not hold this one back.
TEST_F(ToolsTest, EachModuleHasItsOwnVoice)
{
    auto otherKit = engine->GetRegistry().ForModule("Other");
    auto other = RegisterKit(otherKit, StageForm{});
    ExpectBothVoicesStart(module, other, 2);
}

// The hand made for a moving item keeps to it until it has faded, then calls back once and goes;
// the moving hand travels to its point in half a second while it releases.
TEST_F(ToolsTest, HintHandFollowsItsTargetOrMoves)
{
    auto* canvas = MakeCanvas();
    auto* controller = engine::SceneObject::CreateWith<engine::RectTransform>("Hints", canvas)->AddComponent<HintController>();
    controller->hintBlueprints = TapHandTemplate(canvas);

    auto* item = engine::SceneObject::CreateWith<engine::RectTransform>("Item", canvas)->GetTransform();
    item->SetPosition({1000, 500, 0});
    int calls = 0;
    controller->StartHint(item, [&] { ++calls; });
    ASSERT_EQ(controller->GetTransform()->ChildCount(), 1);
    engine::Transform* shown = controller->GetTransform()->GetChild(0);
    EXPECT_EQ(shown->Position(), item->Position());
    // Tap, release and fade: 1.2 s.
    for (int i = 0; i < Frames(1.1f); ++i) {
        item->SetPosition(item->Position() - engine::Vector3{2, 0, 0});
        Step();
        ASSERT_EQ(shown->Position(), item->Position()) << i;
    }
    EXPECT_EQ(calls, 0);
    Step(Frames(0.1f) + 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(controller->GetTransform()->ChildCount(), 0);

    controller->MoveHint({100, 100, 0}, {400, 100, 0}, [&] { ++calls; });
    ASSERT_EQ(controller->GetTransform()->ChildCount(), 1);
    shown = controller->GetTransform()->GetChild(0);
    Step(Frames(0.5f) - 2);
    EXPECT_FLOAT_EQ(shown->Position().x, 100);
    Step(Frames(0.25f) + 3);
    EXPECT_GT(shown->Position().x, 100);
    EXPECT_LT(shown->Position().x, 400);
    Step(Frames(0.25f));
    EXPECT_FLOAT_EQ(shown->Position().x, 400);
    EXPECT_EQ(calls, 1);
    Step(Frames(0.2f) + 3);
    EXPECT_EQ(calls, 2);
}

// The form whose hand releases only once its move is over: tap, move, release, fade.
TEST_F(ToolsTest, HintHandMayReleaseOnlyAfterItsMove)
{
    auto* canvas = MakeCanvas();
    auto* controller = engine::SceneObject::CreateWith<engine::RectTransform>("Hints", canvas)->AddComponent<HintController>();
    controller->releaseAfterMove = true;
    controller->hintBlueprints = TapHandTemplate(canvas);
    int calls = 0;
    controller->MoveHint({100, 100, 0}, {400, 100, 0}, [&] { ++calls; });
    engine::Transform* shown = controller->GetTransform()->GetChild(0);
    Step(Frames(1.0f) + 2);
    EXPECT_FLOAT_EQ(shown->Position().x, 400);
    Step(Frames(0.5f));
    EXPECT_EQ(calls, 0) << "the release plays after the move";
    Step(Frames(0.2f) + 3);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace GameContents::CatchBase::test
