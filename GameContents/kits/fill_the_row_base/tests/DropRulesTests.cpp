// The shelf games' drop rules as tables: names, the radius's edge, list order, the magnet and
// the shelf's spots for three, two and one pieces.
#include "GameContents/kits/fill_the_row_base/DropRules.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::FillTheRowBase {
namespace {

using Kind = DropHit::Kind;

// Containment runs one way: the target's name must hold the whole piece name. "Apple_shadow" takes
// the piece "Apple", while the target "Appl" does not, although it is part of the piece's name.
TEST(DropRulesTest, NamesFitByContainmentOrEqualityWithCaseCounting)
{
    struct Case {
        NameRule rule;
        const char* target;
        const char* piece;
        bool fits;
    } cases[] = {
        {NameRule::Contains, "Apple", "Apple", true},
        {NameRule::Contains, "Apple_shadow", "Apple", true},
        {NameRule::Contains, "big Apple 2", "Apple", true},
        {NameRule::Contains, "apple", "Apple", false},
        {NameRule::Contains, "Appl", "Apple", false},
        {NameRule::Equal, "Apple", "Apple", true},
        {NameRule::Equal, "Apple_shadow", "Apple", false},
        {NameRule::Equal, "APPLE", "Apple", false},
    };
    for (const auto& c : cases) {
        // Names the pair in a failure message, since the loop reports the same line for every
        // case.
        SCOPED_TRACE(std::string(c.target) + " / " + c.piece);
        EXPECT_EQ(NameFits(c.rule, c.target, c.piece), c.fits);
    }
}

// DropByDistance knows positions only, no names. It walks the list in order and stops at the first
// target whose planar distance is below the radius, so the order of the list is part of the rule
// and a nearer target further on is never chosen.
TEST(DropRulesTest, TheFirstTargetStrictlyInsideTheRadiusDecides)
{
    // The first stands exactly at the radius of 1.5 and is refused; the second, at 0.2, then
    // decides, which gives index 1.
    const std::vector<engine::Vector3> two{{1.5f, 0, 0}, {0.2f, 0, 0}};
    // An empty list (NoTargets) and a list with nothing in reach (Away) are separate outcomes. The
    // diagonal case is a distance of exactly the radius: 0.9 squared plus 1.2 squared is 2.25,
    // whose root is 1.5. In the depth case the points are 53 apart in z but only 1 in the plane,
    // so it is a hit.
    struct Case {
        const char* what;
        std::vector<engine::Vector3> targets;
        engine::Vector3 at;
        float radius;
        Kind kind;
        size_t index;
    } cases[] = {
        {"no targets", {}, {0, 0, 0}, 1.5f, Kind::NoTargets, 0},
        {"exactly at the radius is away", {{1.5f, 0, 0}}, {0, 0, 0}, 1.5f, Kind::Away, 0},
        {"just inside", {{1.4999f, 0, 0}}, {0, 0, 0}, 1.5f, Kind::Target, 0},
        {"depth is left out", {{1, 0, 50}}, {0, 0, -3}, 1.5f, Kind::Target, 0},
        {"diagonal at the radius", {{0.9f, 1.2f, 0}}, {0, 0, 0}, 1.5f, Kind::Away, 0},
        {"the earlier in the list wins over a nearer later one", {{1.4f, 0, 0}, {0.1f, 0, 0}}, {0, 0, 0}, 1.5f,
         Kind::Target, 0},
        {"an earlier one at the edge lets the later decide", two, {0, 0, 0}, 1.5f, Kind::Target, 1},
        {"all far", {{3, 0, 0}, {0, -3, 0}}, {0, 0, 0}, 1.5f, Kind::Away, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DropHit hit = DropByDistance(c.targets, c.at, c.radius);
        EXPECT_EQ(hit.kind, c.kind);
        // The index is compared only for a hit; the 0 in the other rows is a filler, not an
        // expectation.
        if (c.kind == Kind::Target) { EXPECT_EQ(hit.index, c.index); }
    }
}

using TargetList = std::vector<engine::Ref<engine::SceneObject>>;

// A case of a search by name: the targets in list order, the rule, and the target it gives.
struct NameSearchCase {
    const char* what;
    TargetList targets;
    NameRule rule;
    // Null where the search must find nothing.
    engine::SceneObject* expected;
};

// The searches by name work on live scene objects, so unlike the plain table tests these run
// inside the engine fixture.
class MagnetTest : public engine::test::EngineTest {
protected:
    static engine::SceneObject* Make(const char* name, engine::Vector3 at)
    {
        auto* o = engine::SceneObject::Create(name);
        o->GetTransform()->SetPosition(at);
        return o;
    }
};

// MagnetTarget asks for name and nearness together: a target failing either is skipped and the
// search goes on. With a radius of 0.6 around the origin, the dog at 0.1 is nearest but has the
// wrong name, so the cat at 0.3 is pulled to.
TEST_F(MagnetTest, OnlyANearTargetOfTheSameNamePullsAndListOrderCounts)
{
    auto* piece = Make("Cat", {0, 0, 0});
    auto* dog = Make("Dog", {0.1f, 0, 0});
    auto* catFar = Make("Cat", {0.6f, 0, 0});
    auto* catNear = Make("Cat", {0.3f, 0, 0});
    auto* catShadow = Make("Cat shadow", {0.2f, 0, 0});
    // The order inside the braces matters: catNear at 0.3 wins over catShadow at 0.2 because it is
    // listed first. catFar stands exactly at 0.6, which is already out of reach.
    const NameSearchCase cases[] = {
        {"another name near by does not pull nor stop the search", {dog, catNear}, NameRule::Equal, catNear},
        {"at the radius nothing pulls", {catFar}, NameRule::Equal, nullptr},
        {"the first fitting in list order", {catNear, catShadow}, NameRule::Contains, catNear},
        {"containment takes the longer name", {dog, catShadow}, NameRule::Contains, catShadow},
        {"equality does not", {dog, catShadow}, NameRule::Equal, nullptr},
        {"none", {}, NameRule::Equal, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MagnetTarget(c.targets, piece, 0.6f, c.rule), c.expected);
    }
    // Without a piece there is no name or place to compare, so the answer is none even with a
    // target given.
    EXPECT_EQ(MagnetTarget({catNear}, nullptr, 0.6f, NameRule::Equal), nullptr);
    // A destroyed target is passed over.
    TargetList withGone{dog, catNear};
    // This comes last because the cases above still use catNear. The list was filled while the
    // object lived, so it now holds a reference to a destroyed one; that target fitted before, so
    // a null answer shows it was skipped.
    engine::SceneObject::DestroyImmediate(catNear);
    EXPECT_EQ(MagnetTarget(withGone, piece, 0.6f, NameRule::Equal), nullptr);
}

// FirstFit takes no radius: the name and the list order alone decide. The cat 9 units away is
// therefore found, and under containment the shadow listed before it wins.
TEST_F(MagnetTest, TheHintsTargetIsTheFirstFittingByNameWhereverItStands)
{
    auto* piece = Make("Cat", {0, 0, 0});
    auto* dog = Make("Dog", {0.1f, 0, 0});
    auto* catFar = Make("Cat", {9, 0, 0});
    auto* catShadow = Make("Cat shadow", {0.2f, 0, 0});
    const NameSearchCase cases[] = {
        {"far away counts", {dog, catFar, catShadow}, NameRule::Equal, catFar},
        {"list order, not distance", {dog, catShadow, catFar}, NameRule::Contains, catShadow},
        {"no fitting name", {dog, catShadow}, NameRule::Equal, nullptr},
        {"none", {}, NameRule::Contains, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstFit(c.targets, piece, c.rule), c.expected);
    }
    EXPECT_EQ(FirstFit({catFar}, nullptr, NameRule::Equal), nullptr);
}

// JudgeDrop settles the distance first and the name second, the reverse of a magnet that passes
// over wrong names. With the dog at 1 and the cat at 0.5, both inside 1.5, the dog listed first
// makes the drop wrong although a fitting target is nearer.
TEST_F(MagnetTest, AReleaseIsJudgedByTheFirstNearTargetAndLogged)
{
    auto* piece = Make("Cat", {0, 0, 0});
    auto* dog = Make("Dog", {1, 0, 0});
    auto* cat = Make("Cat shadow", {0.5f, 0, 0});
    auto* far = Make("Cat", {5, 0, 0});
    using Kind = DropVerdict::Kind;
    struct Case {
        const char* what;
        std::vector<engine::Ref<engine::SceneObject>> targets;
        NameRule rule;
        Kind kind;
        // A wrong drop names its target as well; only Nothing and Away leave it null.
        engine::SceneObject* target;
        // Null means that the judgement must log nothing.
        const char* logged;
    } cases[] = {
        {"nothing to meet", {}, NameRule::Contains, Kind::Nothing, nullptr, nullptr},
        {"all far", {far}, NameRule::Equal, Kind::Away, nullptr, "Move Back"},
        {"the first near one fits", {cat, dog}, NameRule::Contains, Kind::Fits, cat, "Put"},
        {"the first near one does not", {dog, cat}, NameRule::Contains, Kind::Wrong, dog, "Wrong"},
        {"equality refuses the longer name", {cat}, NameRule::Equal, Kind::Wrong, cat, "Wrong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole list of lines is compared below, so lines left by an earlier case have to go
        // first.
        log->Clear();
        const DropVerdict verdict = JudgeDrop(c.targets, piece, 1.5f, c.rule);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.target, c.target);
        EXPECT_EQ(log->Lines(), c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
    }
}

// Spot takes the number of pieces and the entry's index. Two pieces and one piece have layouts of
// their own; for three or more, the entry's place is used, and an index past the last place takes
// the last one, so entry 4 of 5 stands at x 9 like entry 3.
TEST(DropRulesTest, TheShelfStandsThreeTwoAndOnePieces)
{
    const std::vector<engine::Vector3> places{{-4, 3, 0}, {0, 3, 0}, {4, 3, 0}, {9, 3, 0}};
    // With the default settings a pair stands above and below the second place, at 3 + 1.5 = 4.5
    // and 3 - 2 = 1, and a single piece stands on that place.
    ShelfLayout around;
    around.places = places;
    // Here a pair uses pairPlaces instead, and a single piece keeps the first place's x of -4 but
    // drops to y 0.
    ShelfLayout own;
    own.places = places;
    own.pair = ShelfLayout::Pair::OwnSlots;
    own.single = ShelfLayout::Single::FirstSlotAtCentre;
    own.pairPlaces = {{-2, 1, 0}, {2, 1, 0}};
    struct Case {
        const ShelfLayout* layout;
        size_t count, i;
        engine::Vector3 spot;
    } cases[] = {
        {&around, 5, 0, {-4, 3, 0}}, {&around, 5, 2, {4, 3, 0}},  {&around, 5, 3, {9, 3, 0}},
        {&around, 5, 4, {9, 3, 0}},  {&around, 3, 1, {0, 3, 0}},  {&around, 2, 0, {0, 4.5f, 0}},
        {&around, 2, 1, {0, 1, 0}},  {&around, 1, 0, {0, 3, 0}},  {&own, 2, 0, {-2, 1, 0}},
        {&own, 2, 1, {2, 1, 0}},     {&own, 1, 0, {-4, 0, 0}},    {&own, 4, 3, {9, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " pieces, entry " + std::to_string(c.i));
        const engine::Vector3 got = c.layout->Spot(c.count, c.i);
        EXPECT_FLOAT_EQ(got.x, c.spot.x);
        EXPECT_FLOAT_EQ(got.y, c.spot.y);
        EXPECT_FLOAT_EQ(got.z, c.spot.z);
    }
    // Places the scene does not give fall to the origin.
    ShelfLayout none{};
    // The pair's offset still applies to the origin that stands in for the absent place, hence 0 +
    // 1.5.
    EXPECT_FLOAT_EQ(none.Spot(3, 2).x, 0);
    EXPECT_FLOAT_EQ(none.Spot(2, 0).y, 1.5f);
}

} // namespace
} // namespace GameContents::FillTheRowBase
