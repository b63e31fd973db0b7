/*
 * Checks the shortcuts that tween a property of a target, and the ways to find, end or lose tweens
 * by target, id or link. Small fakes offer just the getters and setters a shortcut looks for, and
 * keep their state in plain fields that the tests read after stepping half way or to the end. The
 * later tests kill, pause and complete tweens in groups and destroy targets while tweens on them
 * are running; there the returned counts and the callback counters tell what happened.
 */
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <memory>
#include <string>

namespace engine {
namespace {

// Stand-ins with the accessor shapes of the interface, render and audio types.
struct FakeImage : Component {
    engine::Color color = engine::Color::White();
    float fill = 1;
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color c) { color = c; }
    float FillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
};
struct FakeText : Component { // the other spelling of a colour property
    // The method named Color hides the type of that name inside this struct, so the type has to be
    // written as engine::Color.
    engine::Color color = engine::Color::Black();
    engine::Color Color() const { return color; }
    void SetColor(engine::Color c) { color = c; }
};
// Has no colour, only an alpha, so a fade on it has to go through Alpha and SetAlpha.
struct FakeCanvasGroup : Component {
    float alpha = 1;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};
// Has neither a colour nor an alpha: a fade on it moves the volume.
struct FakeAudioSource : Component {
    float volume = 1, pitch = 1;
    float Volume() const { return volume; }
    void SetVolume(float v) { volume = v; }
    float Pitch() const { return pitch; }
    void SetPitch(float p) { pitch = p; }
};
struct FakeRect : Component {
    Vector2 anchored, size{100, 50};
    Vector2 AnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vector2 p) { anchored = p; }
    Vector2 SizeDelta() const { return size; }
    void SetSizeDelta(Vector2 s) { size = s; }
};
struct FakeScroll : Component {
    Vector2 normalized{0, 1};
    Vector2 NormalizedPosition() const { return normalized; }
    void SetNormalizedPosition(Vector2 p) { normalized = p; }
};
// Offers no plain setter for its position or rotation, only the two move methods, and counts the
// position moves so that a test can see how often a tween used them.
struct FakeBody : Component {
    Vector2 position;
    float rotation = 0;
    int moves = 0;
    Vector2 Position() const { return position; }
    void MovePosition(Vector2 p)
    {
        position = p;
        ++moves;
    }
    float Rotation() const { return rotation; }
    void MoveRotation(float r) { rotation = r; }
};
struct FakeLayout : Component {
    float pw = 10, ph = 10, mw = 0, mh = 0, fw = 0, fh = 0;
    float PreferredWidth() const { return pw; }
    float PreferredHeight() const { return ph; }
    float MinWidth() const { return mw; }
    float MinHeight() const { return mh; }
    float FlexibleWidth() const { return fw; }
    float FlexibleHeight() const { return fh; }
    void SetPreferredWidth(float v) { pw = v; }
    void SetPreferredHeight(float v) { ph = v; }
    void SetMinWidth(float v) { mw = v; }
    void SetMinHeight(float v) { mh = v; }
    void SetFlexibleWidth(float v) { fw = v; }
    void SetFlexibleHeight(float v) { fh = v; }
};
struct FakeMaterial { // not an engine object: held by shared_ptr
    engine::Color tint = engine::Color::White();
    float glow = 0;
    // Only _Color is known here: another name reads as clear and a write to it is dropped, so a
    // tween given a wrong name would leave the tint alone. The float accessors below use one value
    // for every name.
    engine::Color GetColor(const std::string& name) const { return name == "_Color" ? tint : engine::Color::Clear(); }
    void SetColor(const std::string& name, engine::Color c)
    {
        if (name == "_Color") tint = c;
    }
    float GetFloat(const std::string&) const { return glow; }
    void SetFloat(const std::string&, float v) { glow = v; }
};

class TargetTest : public test::EngineTest {
protected:
    template <class T>
    T* Make(const char* name = "Item")
    {
        return SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(TargetTest, ColourAndFadeShortcutsOnAnyColourTarget)
{
    auto* image = Make<FakeImage>();
    auto* text = Make<FakeText>();
    auto* group = Make<FakeCanvasGroup>();
    auto* source = Make<FakeAudioSource>();
    DOFade(image, 0, 1).SetEase(Ease::Linear);
    DOColor(text, Color::Red(), 1).SetEase(Ease::Linear);
    DOFade(Ref<FakeCanvasGroup>(group), 0, 1).SetEase(Ease::Linear); // Refs work too
    DOFade(source, 0.5f, 1).SetEase(Ease::Linear);
    DOPitch(source, 2, 1).SetEase(Ease::Linear);
    DOFillAmount(image, 0, 1).SetEase(Ease::Linear);
    Step(5, 0.1f);
    EXPECT_EQ(image->color, Color(1, 1, 1, 0.5f)); // only the alpha moves
    // Half way from opaque black to opaque red. In the same way the volume is half way from 1 to
    // 0.5, which is 0.75.
    EXPECT_EQ(text->color, Color(0.5f, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(source->volume, 0.75f);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_FLOAT_EQ(image->fill, 0.5f);

}

TEST_F(TargetTest, InterfaceAudioBodyAndMaterialShortcuts)
{
    auto* rect = Make<FakeRect>();
    auto* scroll = Make<FakeScroll>();
    auto* body = Make<FakeBody>();
    auto* layout = Make<FakeLayout>();
    auto material = std::make_shared<FakeMaterial>();
    DOAnchorPosX(rect, -200, 0.3f).SetEase(Ease::OutSine);
    DOSizeDelta(rect, Vector2(50, 25), 0.3f);
    DOVerticalNormalizedPos(scroll, 0, 0.3f);
    DOMove(body, Vector2(3, 4), 0.3f);
    DORotate(body, 90, 0.3f);
    DOPreferredSize(layout, Vector2(20, 30), 0.3f);
    DOColor(material, Color::Blue(), "_Color", 0.3f);
    DOFloat(material, 2, "_Glow", 0.3f);
    // The weak pointer watches the material without owning it. After the reset only the tweens can
    // hold it, so its expiry after the third step shows that ended tweens let go of their target.
    std::weak_ptr<FakeMaterial> weak = material;
    material.reset(); // its tweens keep it alive until they end
    Step(3, 0.1f);
    EXPECT_EQ(rect->anchored, Vector2(-200, 0));
    EXPECT_EQ(rect->size, Vector2(50, 25));
    EXPECT_EQ(scroll->normalized, Vector2(0, 0));
    EXPECT_EQ(body->position, Vector2(3, 4));
    EXPECT_EQ(body->moves, 3); // moved through the body, not set
    EXPECT_FLOAT_EQ(body->rotation, 90);
    EXPECT_EQ(Vector2(layout->pw, layout->ph), Vector2(20, 30));
    EXPECT_TRUE(weak.expired());

    auto* jumper = Make<FakeBody>();
    DOJump(jumper, Vector2(4, 0), 2, 1, 1).SetEase(Ease::Linear);
    Step(5, 0.1f);
    EXPECT_NEAR(jumper->position.y, 2.0f, 1e-4f); // the top of the hop
    Step(5, 0.1f);
    EXPECT_EQ(jumper->position, Vector2(4, 0));
}

TEST_F(TargetTest, KillByTargetWithAndWithoutCompleting)
{
    Transform* a = SceneObject::Create("A")->GetTransform();
    Transform* b = SceneObject::Create("B")->GetTransform();
    int aDone = 0, bDone = 0, aKilled = 0;
    // Two tweens act on a, but only this one has an OnKill, so killing by target returns 2 and
    // counts a single kill.
    DOMoveX(a, 10, 1).OnComplete([&] { ++aDone; }).OnKill([&] { ++aKilled; });
    DOScale(a, 2, 1).OnComplete([&] { ++aDone; });
    DOMoveX(b, 10, 1).OnComplete([&] { ++bDone; });
    Step(3, 0.1f);
    float stoppedAt = a->Position().x;

    EXPECT_TRUE(Tweens::IsTweeningTarget(a));
    EXPECT_EQ(Tweens::TweensOfTarget(a).size(), 2u);
    EXPECT_EQ(DOKill(a), 2);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(aKilled, 1);
    EXPECT_FALSE(Tweens::IsTweeningTarget(a));
    // With the three steps before, this makes 1.3 s: enough for the tween on b to finish, and for
    // one left over on a to give itself away by moving.
    Step(10, 0.1f);
    EXPECT_EQ(a->Position().x, stoppedAt); // stopped where it was
    EXPECT_EQ(bDone, 1);                   // other targets go on

    DOMoveX(a, 5, 1).OnComplete([&] { ++aDone; });
    DOMoveX(b, 0, 1).OnComplete([&] { ++bDone; });
    Step(2, 0.1f);
    // With true the tween is completed before it is removed, so OnComplete runs and x arrives at 5
    // without another step.
    EXPECT_EQ(DOKill(a, true), 1);
    EXPECT_EQ(aDone, 1);
    EXPECT_FLOAT_EQ(a->Position().x, 5.0f); // completed first
    EXPECT_EQ(DOComplete(b), 1);
    EXPECT_EQ(b->Position().x, 0.0f);
    EXPECT_EQ(bDone, 2);
}

TEST_F(TargetTest, ByIdAndByUserTarget)
{
    float x = 0, y = 0;
    int marker = 0;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1, 1).SetId("bounce");
    // An id can be a number or text, and the two do not match each other: 7 is found below, but
    // the text "7" is not. The target is the address of a local that the tween itself does not
    // change; it serves only to find the tween.
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1, 1).SetId(7).SetTarget(&marker);
    Step(2, 0.1f);
    EXPECT_TRUE(Tweens::IsTweeningId("bounce"));
    EXPECT_TRUE(Tweens::IsTweeningId(7));
    EXPECT_FALSE(Tweens::IsTweeningId("7"));
    EXPECT_EQ(Tweens::PauseId(7), 1);
    // The second argument asks for playing tweens only, so the paused one no longer counts, though
    // it can still be completed by its target below.
    EXPECT_FALSE(Tweens::IsTweeningId(7, true));
    EXPECT_EQ(Tweens::KillId("bounce", true), 1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(Tweens::CompleteTarget(&marker), 1);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 0, 1);
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 0, 1);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 2);
    EXPECT_EQ(Tweens::KillAll(), 2);
}

TEST_F(TargetTest, DestroyedTargetsNeverCrash)
{
    // Destroyed between frames, destroyed in a callback, inside a sequence, a generic target
    // and a link: none of them is touched again, and nothing is called back.
    SceneObject* mover = SceneObject::Create("Mover");
    Transform* t = mover->GetTransform();
    int callbacks = 0;
    // Both callbacks share one counter, so the 0 expected at the end covers completion and kill
    // alike.
    Tween move = DOMove(t, Vector3(5, 5, 0), 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    auto* image = SceneObject::Create("Image")->AddComponent<FakeImage>();
    Tween fade = DOFade(image, 0, 1);
    SceneObject* seqTarget = SceneObject::Create("InSequence");
    float after = 0;
    Sequence seq = Tweens::Sequence();
    // The first part loses its target before its 0.5 s are over. The 13 steps in all outlast the
    // 0.8 s timeline, so the second part, which does not need that target, has time to finish.
    seq.Append(DOMoveX(seqTarget->GetTransform(), 3, 0.5f))
        .Append(Tweens::To([&] { return after; }, [&](float v) { after = v; }, 1, 0.3f));
    SceneObject* owner = SceneObject::Create("Owner");
    float linked = 0;
    // The tween only writes to a local and has no target, so the link is what ties its life to the
    // owner.
    Tween link = Tweens::To([&] { return linked; }, [&](float v) { linked = v; }, 1, 1).SetLink(owner);
    SceneObject* selfDestroyer = SceneObject::Create("SelfDestroyer");
    // Destroys the target from inside the tween's own step. No handle is kept, so the count of
    // active tweens at the end is what shows that this one is gone.
    DOScale(selfDestroyer->GetTransform(), 3, 1).OnUpdate([selfDestroyer] { Object::DestroyImmediate(selfDestroyer); });

    Step(2, 0.1f);
    // This object is gone at once, between two steps, while the three passed to Destroy are still
    // there when the next frame begins. Both ways have to end the tweens silently.
    Object::DestroyImmediate(mover);
    Object::Destroy(image->GetSceneObject());
    Object::Destroy(seqTarget);
    Object::Destroy(owner);
    Step(1, 0.1f); // destruction happens at the end of this frame
    Step(10, 0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(link.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(after, 1.0f); // the sequence skipped its dead part and went on
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    // A target already gone when the tween is made: an empty handle through a Ref.
    Ref<Transform> gone = SceneObject::Create("Gone")->GetTransform();
    Object::DestroyImmediate(gone->GetSceneObject());
    // The Ref reads as null once its object is destroyed, so the call logs a warning and returns a
    // handle that is not valid.
    Tween none = DOMove(gone, Vector3(1, 1, 1), 1);
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "DOMove: the target transform is null"));
    // Killing by a target that is gone matches nothing, not every tween without a target.
    Tween untargeted = Tweens::To([&] { return after; }, [&](float v) { after = v; }, 0, 1);
    EXPECT_EQ(DOKill(gone), 0);
    EXPECT_TRUE(untargeted.IsActive());
}

} // namespace
} // namespace engine
