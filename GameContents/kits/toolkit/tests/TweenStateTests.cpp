/*
 * Checks how tween elements and the tween cores they start act on a transform, by stepping frames
 * and reading the transform back. An element's target, end values and act flags are set first,
 * then a call such as DoEnd or DoEndTweenCore starts the motion, and the frames stepped after it
 * decide how far it gets. Sixty frames make about one second of real time.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/tween/TweenTransform.h"
#include "GameContents/kits/toolkit/tween/TweeningElement.h"

#include "engine/core/Quaternion.h"

namespace GameContents::Toolkit::test {
namespace {

class TweenStateTest : public KitTest {
protected:
    // Gives each part an end value unlike a fresh transform's, but leaves the act flags alone, so
    // a test must switch on the parts it wants moved.
    TweeningElement Element(engine::Transform* target)
    {
        TweeningElement e;
        e.target = target;
        e.position.vector3 = {2, 0, 0};
        e.rotation.vector3 = {0, 0, 45};
        e.scale.vector3 = {3, 3, 3};
        return e;
    }
    // The parent is shifted by 10 and turned by 90 degrees so that local and world values differ.
    // World position (2, 0, 0), for instance, is local (0, 8, 0), and a mix-up of the two spaces
    // shows.
    engine::Transform* Child()
    {
        auto* parent = engine::SceneObject::Create("Parent");
        parent->GetTransform()->SetPosition({10, 0, 0});
        parent->GetTransform()->SetEulerAngles({0, 0, 90});
        auto* child = engine::SceneObject::Create("Child", parent->GetTransform());
        child->GetTransform()->SetLocalPosition({0, 0, 0});
        child->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        return child->GetTransform();
    }
};

TEST_F(TweenStateTest, WithNoFlagsNothingMoves)
{
    auto* t = Child();
    auto e = Element(t);
    e.DoEnd();
    Step(30);
    EXPECT_EQ(t->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(t->LocalScale(), engine::Vector3::One());
}

TEST_F(TweenStateTest, WorldPositionsButLocalRotations)
{
    auto* t = Child();
    auto e = Element(t);
    e.actPos = e.actRot = true;
    e.DoEnd();
    Step(30);
    EXPECT_NEAR(t->Position().x, 2.0f, 1e-3f) << "a world position when localPos is cleared";
    EXPECT_NEAR(t->LocalEulerAngles().z, 45.0f, 1e-2f) << "the rotation is always local";
    e.Set(false);
    EXPECT_NEAR(t->LocalPosition().x, 2.0f, 1e-4f) << "Set writes the vector as a local position";
}

TEST_F(TweenStateTest, SavedRotationsAreNormalisedAndMultiplyShrinksTheStartScale)
{
    auto* obj = engine::SceneObject::Create("Piece");
    obj->GetTransform()->SetEulerAngles({0, 0, -90});
    auto e = Element(obj->GetTransform());
    e.scale.start = engine::Vector3::One();
    e.SaveEnd();
    // The -90 set above is read back as 270, so saved angles have to be compared in the 0 to 360
    // range.
    EXPECT_NEAR(e.rotation.vector3.z, 270.0f, 1e-3f);
    e.scale.start = engine::Vector3::One();
    e.Multiply();
    EXPECT_EQ(e.scale.start, engine::Vector3(0.8f, 0.8f, 0.8f));
    // Element() put 3 here, so a value of one shows that the end scale was replaced, while the 0.8
    // factor touched the start alone.
    EXPECT_EQ(e.scale.vector3, engine::Vector3::One());
}

TEST_F(TweenStateTest, TheCoreAwaiterLastsTheDurationInRealTime)
{
    // At double speed 16 frames are about 0.53 s of game time but 0.27 s of real time, so the 0.5
    // s scale tween is over while the awaiter still runs. The scale is global and must be set back
    // at the end.
    engine::Time::SetTimeScale(2);
    auto* obj = engine::SceneObject::Create("Piece");
    auto e = Element(obj->GetTransform());
    e.actScale = true;
    e.duration = 0.5f;
    auto core = e.DoEndTweenCore(TransformTweenerCore::standart());
    Step(16); // a quarter second of real time, half a second of game time
    EXPECT_FALSE(core.scale.IsActive());
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 3.0f, 1e-3f);
    EXPECT_TRUE(core.awaiter.IsActive());
    Step(16);
    EXPECT_FALSE(core.awaiter.IsActive());
    engine::Time::SetTimeScale(1);
}

TEST_F(TweenStateTest, KillStopsWhereItStandsAndEmptiesTheCore)
{
    auto* obj = engine::SceneObject::Create("Piece");
    TweenTransform tt;
    tt.target = obj->GetTransform();
    tt.duration = 1.0f;
    tt.ease = engine::Ease::Linear;
    tt.position = {true, {4, 0, 0}};
    auto core = tt.DriftCore(TransformTweenerCore::standart());
    EXPECT_FALSE(core.rotation.IsActive()) << "an unused part starts nothing";
    Step(30);
    // The returned core has to replace the old one, since its handles are the ones checked as
    // inactive below.
    core = tt.KillTweenCore(core);
    const float x = obj->GetTransform()->LocalPosition().x;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 4.0f);
    // Sixty more frames would cover the rest of the one-second tween, so an unchanged x proves it
    // was really stopped.
    Step(60);
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalPosition().x, x);
    EXPECT_FALSE(core.position.IsActive() || core.awaiter.IsActive());
    core = core.DoKill(); // an empty core stays empty
    EXPECT_FALSE(core.awaiter.IsActive());
}

} // namespace
} // namespace GameContents::Toolkit::test
