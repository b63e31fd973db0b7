/*
 * Declares the interchangeable parts of a drag, one family for each question: is the piece over
 * its slot, what is moved and pulsed, what moves along with it, how it follows the finger, and how
 * a right or wrong drop plays out. Each family has an abstract base, so the caller works without
 * knowing the chosen member. Comparers and moved objects need their Init before use, as it sets
 * the tolerances and the saved size. The right and wrong drops are coroutines that take a
 * callback, and the members differ in when they call it.
 */
#pragma once
#include "GameContents/kits/toolkit/animation/AnimationUtility.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"
#include "GameContents/kits/toolkit/drag/TagComponent.h"
#include "GameContents/kits/toolkit/tween/TweeningElement.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
// A declaration is enough for the references below; code that uses the class's members belongs in
// the source file.
class RectTransform;
}

namespace GameContents::Toolkit {

// Base of every drag strategy. A piece carries one member of each family; the dragger finds
// them when it is initialised. The tables name the member of each authoring choice (the
// registered type name without the module's prefix); nothing reads them at run time.
class AbstractDraggerSetting : public ToolkitBehaviour {
public:
    // The numbers are fixed explicitly, so inserting a new choice between existing ones does not
    // shift the others.
    enum class WrongAnimationType { None = 0, Rotate = 1 };
    enum class RightAnimationType { None = 0, Jump = 1 };
    enum class MovingAnimationType { Close = 0, Behind = 1 };
    enum class ComparerType { Distance = 0, Tag = 1, DistanceTag = 2 };
    enum class MultiDragging { Simple = 0, Multiple = 1 };
    enum class DragableObjectType { Transform = 0, RectWithScale = 1, RectWithSizeDelta = 2 };

    static const std::map<WrongAnimationType, std::string>& WrongAnimationTypeDictionary();
    static const std::map<RightAnimationType, std::string>& RightAnimationTypeDictionary();
    static const std::map<MovingAnimationType, std::string>& MovingAnimationTypeDictionary();
    static const std::map<ComparerType, std::string>& ComparerTypeDictionary();
    static const std::map<MultiDragging, std::string>& MultiDraggingDictionary();
    static const std::map<DragableObjectType, std::string>& DragableObjectTypeDictionary();
};

// ---- comparer: v1 is the slot point (slot plus the dragger's offset), v2 the piece.
class AbstractComparer : public AbstractDraggerSetting {
public:
    float error = 0;       // world units, while dragging
    float doubleError = 0; // world units, on release
    // Result of the latest comparison, whichever method made it.
    bool isOverTarget = false;
    // Written only by Compare; the two bool tests leave it alone, so it can still describe an
    // earlier drop.
    bool isWrongSlot = false;

    // Sets both tolerances together: 0.4 gives 0.4 while dragging and 0.8 on release. Until it
    // runs both are 0, and the strict distance test accepts nothing.
    void Init(float errorSize)
    {
        error = errorSize;
        doubleError = 2 * errorSize;
    }
    virtual bool IsOverTarget() { return isOverTarget; }
    virtual bool IsWrongSlot() { return isWrongSlot; }
    // Meant for repeated calls during the drag, with the narrow tolerance. Implementations also
    // store the result in isOverTarget.
    virtual bool CompareContinuous(engine::Vector3 v1, engine::Vector3 v2) = 0;
    virtual bool CompareFinal(engine::Vector3 v1, engine::Vector3 v2) = 0;
    // Returns the tag found at the piece and updates both flags; empty means that no slot was
    // recognised.
    virtual TagComponent::Tag Compare(engine::Vector3 v1, engine::Vector3 v2) = 0;

protected:
    // |dx| + |dy| < tolerance; z is ignored.
    static bool Near(engine::Vector3 v1, engine::Vector3 v2, float tolerance);
};

class DistanceComparer : public AbstractComparer {
public:
    // Distance is measured to the own slot alone, so a foreign slot cannot be detected.
    bool IsWrongSlot() override { return false; }
    bool CompareContinuous(engine::Vector3 v1, engine::Vector3 v2) override;
    bool CompareFinal(engine::Vector3 v1, engine::Vector3 v2) override;
    TagComponent::Tag Compare(engine::Vector3 v1, engine::Vector3 v2) override;
};

// Looks around the piece (not the slot point) for colliders carrying the own slot's tag, into
// a fixed buffer of 8: nothing is allocated per test.
class TagsComparer : public AbstractComparer {
public:
    // The tag of the slot this piece belongs to; other tags found on release make the drop wrong.
    TagComponent::Tag tag = TagComponent::Tag::left;

    template <class V>
    void Fields(V& v)
    {
        // Hands the field to the visitor by reference under a fixed name. The visitor sees the
        // string, not the member, so renaming one does not rename the other.
        v("tag", tag);
    }
    // The slot point goes unused: what counts is which colliders lie around the piece, so a match
    // depends on their tags and not on one particular slot object.
    bool CompareContinuous(engine::Vector3, engine::Vector3 v2) override { return SearchOwn(v2, error); }
    bool CompareFinal(engine::Vector3, engine::Vector3 v2) override { return SearchOwn(v2, doubleError); }
    TagComponent::Tag Compare(engine::Vector3 v1, engine::Vector3 v2) override;

protected:
    bool SearchOwn(engine::Vector3 around, float radius);
    int Query(engine::Vector3 around, float radius);
    // Overwritten by each query and holding plain pointers, so entries are to be read straight
    // after Query, up to its count.
    std::array<engine::Collider2D*, 8> buf{};
};

// Uses distance while dragging and tags on release. The two can disagree: the drag test measures
// to the slot point including the offset, while the release test looks for tagged colliders around
// the piece.
class DistanceTagComparer : public TagsComparer {
public:
    bool CompareContinuous(engine::Vector3 v1, engine::Vector3 v2) override;
};

// ---- moved object
class AbstractDragableObject : public AbstractDraggerSetting {
public:
    virtual void Init(engine::SceneObject* go) = 0;
    // May be null, when Init found no fitting transform or the object is gone; callers have to
    // check.
    virtual engine::Transform* Get() = 0;
    // The size saved by Init, not the current one. Its unit depends on the member: a scale factor
    // for two of them, the size delta for RectDragableObjectWithSizeDelta.
    virtual engine::Vector2 Scale() = 0;
    // Falls back to the origin without an object, which looks the same as a piece that really lies
    // there; check Get() where that matters.
    virtual engine::Vector3 Position() { return Get() ? Get()->Position() : engine::Vector3::Zero(); }
    // The press pulse: 1.05 times the saved size in 0.1 s and back in 0.1 s.
    virtual void DOScale(engine::CancellationToken token, std::function<void()> onComplete) = 0;
};

class TransformDrag : public AbstractDragableObject {
public:
    engine::Ref<engine::Transform> rect;
    // Taken at Init and not refreshed. If the object is rescaled later, the next pulse brings it
    // back to this value.
    engine::Vector3 scale;
    void Init(engine::SceneObject* go) override;
    engine::Transform* Get() override { return rect.Get(); }
    engine::Vector2 Scale() override { return {scale.x, scale.y}; }
    void DOScale(engine::CancellationToken token, std::function<void()> onComplete) override;
};

class RectDragableObjectWithScale : public AbstractDragableObject {
public:
    engine::Ref<engine::RectTransform> rect;
    // Holds x and y only, so the pulse has no saved depth to restore.
    engine::Vector2 scale;
    void Init(engine::SceneObject* go) override;
    engine::Transform* Get() override;
    engine::Vector2 Scale() override { return scale; }
    void DOScale(engine::CancellationToken token, std::function<void()> onComplete) override;
};

class RectDragableObjectWithSizeDelta : public AbstractDragableObject {
public:
    engine::Ref<engine::RectTransform> rect;
    // Pulsing the size delta leaves the local scale untouched, so children are not scaled along as
    // they are with RectDragableObjectWithScale.
    engine::Vector2 scale; // the saved size
    void Init(engine::SceneObject* go) override;
    engine::Transform* Get() override;
    engine::Vector2 Scale() override { return scale; }
    void DOScale(engine::CancellationToken token, std::function<void()> onComplete) override;
};

// ---- companion animations while the piece is held
class AbstractMultiDragging : public AbstractDraggerSetting {
public:
    // The hooks are empty instead of abstract, so a member overrides just the moments it needs and
    // the caller can call them all without a check.
    virtual void InitAnimate() {}
    virtual void DownAnimate() {}
    virtual void StartUpAnimate() {}
    virtual void EndUpAnimate() {}
};

// Stands for no companions: it inherits the empty hooks, so the caller still finds a member of
// this family.
class SimpleMultiDragging : public AbstractMultiDragging {};

class MultipleMultiDragging : public AbstractMultiDragging {
public:
    // Chooses the moment of return on release: true for its start, false for its end.
    bool useAnimOnUp = true;
    // When false, InitAnimate leaves the companions as they are.
    bool useAnimOnEnable = true;
    // Each element is sent to its end state on press and to its start state on release.
    std::vector<TweeningElement> Elements;

    template <class V>
    void Fields(V& v)
    {
        v("useAnimOnUp", useAnimOnUp)("useAnimOnEnable", useAnimOnEnable)("Elements", Elements);
    }
    void InitAnimate() override;
    void DownAnimate() override;
    void StartUpAnimate() override;
    void EndUpAnimate() override;

private:
    void AllToStart();
};

// ---- following the finger
class MovingAnimationSetting : public AbstractDraggerSetting {
public:
    // Takes the target point itself, not a step, so a skipped call does not add up to an error.
    virtual void Move(engine::Transform* obj, engine::Vector3 finalPosition) = 0;
};

class CloseMovingAnimationSetting : public MovingAnimationSetting {
public:
    void Move(engine::Transform* obj, engine::Vector3 finalPosition) override;
};

class BehindMovingAnimationSetting : public MovingAnimationSetting {
public:
    // Seconds needed to reach the point; a larger value makes the piece lag further behind the
    // finger.
    float time = 0;
    engine::Ease ease = engine::Ease::OutQuad;

    template <class V>
    void Fields(V& v)
    {
        v("time", time)("ease", ease);
    }
    void Move(engine::Transform* obj, engine::Vector3 finalPosition) override;
};

// ---- right drop
class RightAnimationSetting : public AbstractDraggerSetting {
public:
    // Lets the piece take on the target's rotation and scale during the move. The base has no
    // Fields, so each derived class has to list this member itself.
    bool useTargetScaleWhenMoveToTarget = false;
    // The action reports the drop. Its moment depends on the member: after the move in
    // NoneRightAnimationSetting, during the jump in JumpRightAnimationSetting. The end of the
    // routine is therefore not a common sign of arrival.
    virtual engine::Routine EndMoving(engine::Transform* obj, engine::Transform* target, engine::Vector3 endPosition,
                                      std::function<void()> action) = 0;

protected:
    void SetToTargetScale(engine::Transform* obj, engine::Transform* target);
};

class NoneRightAnimationSetting : public RightAnimationSetting {
public:
    // Seconds for the whole move, unlike the field of the same name in JumpRightAnimationSetting,
    // where the jump takes twice as long.
    float timeOfMovingToTarget = 0;
    engine::Ease ease = engine::Ease::OutBack;

    template <class V>
    void Fields(V& v)
    {
        v("useTargetScaleWhenMoveToTarget", useTargetScaleWhenMoveToTarget)("timeOfMovingToTarget",
                                                                            timeOfMovingToTarget)("ease", ease);
    }
    engine::Routine EndMoving(engine::Transform* obj, engine::Transform* target, engine::Vector3 endPosition,
                              std::function<void()> action) override;
};

// Jumps for 2 × `timeOfMovingToTarget` and reports the drop a quarter of the way in.
class JumpRightAnimationSetting : public RightAnimationSetting {
public:
    float timeOfMovingToTarget = 1;
    float jumpPower = 2.5f;
    engine::Ease ease = engine::Ease::OutBack;

    template <class V>
    void Fields(V& v)
    {
        v("useTargetScaleWhenMoveToTarget", useTargetScaleWhenMoveToTarget)(
            "timeOfMovingToTarget", timeOfMovingToTarget)("jumpPower", jumpPower)("ease", ease);
    }
    engine::Routine EndMoving(engine::Transform* obj, engine::Transform* target, engine::Vector3 endPosition,
                              std::function<void()> action) override;
};

// ---- wrong drop
class WrongAnimationSetting : public AbstractDraggerSetting {
public:
    // Calls the action when the piece may start back, unless the token has been cancelled by then.
    // The obj may be null: the action still follows.
    virtual engine::Routine Play(engine::Transform* obj, engine::CancellationToken token,
                                 std::function<void()> action) = 0;
    // Tells whether Play shows anything, without having to start it.
    virtual bool HasWrongAnimation() = 0;
};

class NoneWrongAnimationSetting : public WrongAnimationSetting {
public:
    engine::Routine Play(engine::Transform* obj, engine::CancellationToken token, std::function<void()> action) override;
    bool HasWrongAnimation() override { return false; }
};

// Shakes ±`angle` over 2 × `animTime` and starts the way back halfway through.
class RotateWrongAnimationSetting : public WrongAnimationSetting {
public:
    float angle = 12;
    // Also the delay before the action, so a longer shake holds the way back for longer.
    int animTime = 300; // milliseconds

    template <class V>
    void Fields(V& v)
    {
        v("angle", angle)("animTime", animTime);
    }
    engine::Routine Play(engine::Transform* obj, engine::CancellationToken token, std::function<void()> action) override;
    bool HasWrongAnimation() override { return true; }

private:
    // Empty until the first Play; owned here, so it goes when this component goes.
    std::unique_ptr<AnimationUtility> _animationUtility;
};

} // namespace GameContents::Toolkit
