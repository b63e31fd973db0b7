// The pool of scene components: copies made at the start, handed out while free, grown when all
// are busy, freed by deactivation, drawn among several templates, and cleared.
#include "GameContents/kits/lantorix_kit/Pool.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Random.h"

#include <set>

namespace GameContents::LantorixKit::test {
namespace {

// Checks a pool of component copies through what a caller can see: the pool's list, the copies'
// active flags, their parent and the log. The tests build pools from template pieces whose kind
// number tells them apart, take copies and free them by deactivating their scene objects. Two
// tests seed the engine's shared random source first, because every draw moves its state on for
// whoever draws next.
class Piece : public engine::Behaviour {
public:
    int kind = 0;
    template <class V>
    void Fields(V& v)
    {
        v("kind", kind);
    }
};

class PoolTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        engine->GetRegistry().RegisterComponent<Piece>("PoolTest.Piece");
        parent = Node("Parent", {0, 0, 0})->GetTransform();
    }
    Piece* Template(int kind)
    {
        auto* obj = Node("Template" + std::to_string(kind), {0, 0, 0});
        auto* piece = static_cast<Piece*>(engine->GetRegistry().CreateComponent("PoolTest.Piece", *obj));
        piece->kind = kind;
        return piece;
    }
    engine::Transform* parent = nullptr;
};

TEST_F(PoolTest, MakesItsCopiesInactiveHandsOutTheFirstFreeAndGrowsWhenAllAreBusy)
{
    Pool<Piece> pool(Template(1), 4, parent);
    ASSERT_EQ(pool.PoolList().size(), 4u);
    for (auto& copy : pool.PoolList()) {
        EXPECT_FALSE(copy->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(copy->GetTransform()->Parent(), parent);
    }
    std::vector<Piece*> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.GetFreeElement());
    EXPECT_EQ(out[0], pool.PoolList()[0].Get()) << "in order of making";
    EXPECT_EQ(pool.PoolList().size(), 4u);
    // Starts non-null, so the null found after the call shows that HasFreeElement overwrites its
    // argument even when it returns false.
    Piece* none = out[0];
    EXPECT_FALSE(pool.HasFreeElement(none));
    EXPECT_EQ(none, nullptr);
    auto* fifth = pool.GetFreeElement();
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(fifth->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(pool.PoolList().size(), 5u) << "a new copy when all are busy";
    // With five copies active, this makes out[2] the only free one, so the next call has a single
    // right answer.
    out[2]->GetSceneObject()->SetActive(false);
    EXPECT_EQ(pool.GetFreeElement(), out[2]) << "a deactivated copy is free again";
    EXPECT_EQ(pool.PoolList().size(), 5u) << "and the pool keeps its size";
}

TEST_F(PoolTest, DrawsEachCopysTemplateAmongSeveralAndClearDestroysEveryCopy)
{
    // A fixed seed repeats the same draws on each run, so finding both kinds among 20 copies does
    // not depend on luck.
    engine::Random::InitState(11);
    Pool<Piece> pool(std::vector<engine::Ref<Piece>>{Template(1), Template(2)}, 20, parent);
    std::set<int> kinds;
    for (auto& copy : pool.PoolList()) kinds.insert(copy->kind);
    EXPECT_EQ(kinds, (std::set<int>{1, 2}));
    // Holds references from before Clear, which empties the list. After the next step each must
    // test false.
    std::vector<engine::Ref<Piece>> copies = pool.PoolList();
    pool.Clear();
    EXPECT_TRUE(pool.PoolList().empty());
    Step();
    for (auto& copy : copies) EXPECT_FALSE(copy) << "destroyed";
}

TEST_F(PoolTest, TheOneTemplateFormLeavesTheRandomSourceAlone)
{
    engine::Random::InitState(5);
    const int expected = engine::Random::Range(0, 1000);
    // Seeds with 5 again, so the next draw should give the expected number. A draw made while the
    // pool fills, hands out or refills would move the sequence on.
    engine::Random::InitState(5);
    Pool<Piece> pool(Template(1), 3, parent);
    pool.GetFreeElement();
    pool.Clear();
    pool.CreatePool(2);
    EXPECT_EQ(pool.PoolList().size(), 2u) << "Clear leaves the pool ready to be filled again";
    EXPECT_EQ(engine::Random::Range(0, 1000), expected) << "no draw was made for the copies";
}

TEST_F(PoolTest, WithoutATemplateNothingIsMadeAndTheGapIsLogged)
{
    Pool<Piece> pool(std::vector<engine::Ref<Piece>>{}, 2, parent);
    EXPECT_TRUE(pool.PoolList().empty());
    EXPECT_EQ(pool.GetFreeElement(), nullptr);
    EXPECT_TRUE(log->Contains("[Pool] no template to copy"));
}

} // namespace
} // namespace GameContents::LantorixKit::test
