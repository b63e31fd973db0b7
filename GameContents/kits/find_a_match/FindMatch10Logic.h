#pragma once
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/tap/SingleTapLogicElement.h"
#include "GameContents/kits/toolkit/tap/StandardSingleTapAction.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::FindAMatch {

// A picture of the endless picture-set game: found, it flies above the others to a fixed point
// and back into its place.
class FindMatch10TapAction : public Toolkit::StandardSingleTapAction {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Transform> endPoint;
    engine::Ref<engine::Transform> zOrder;
    engine::Ref<engine::Transform> parent; // where it lies before its flight

    template <class V>
    void Fields(V& v)
    {
        v("image", image)("endPoint", endPoint)("zOrder", zOrder)("parent", parent);
    }

    // A new turn's picture: tappable again, no id yet, at its place.
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // In the form whose character answers a wrong tap, a wrong tap makes it react.
    bool CheckTap() override;

protected:
    void TapAction(Toolkit::Callback unblocking, Toolkit::Callback end, Toolkit::Callback hideSingle) override;
};

// Where the picture-set game's modules differ.
struct FindMatch10Settings {
    // The task voice holds the queue and the help's blocker until it ends.
    bool taskWaits = false;
    // The scene's `blocker` covers the items from a right tap until 1 s after the next turn's set-up.
    bool roundBlocker = false;
    // A wrong tap makes the character react (Wrong: entry 7, then 5 queued).
    bool wrongReaction = false;
};

struct SpriteArray {
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;

    template <class V>
    void Fields(V& v)
    {
        v("Sprites", Sprites);
    }
};

// The endless picture-set game: each turn a character rises showing an object, the pictures of
// a drawn set fade in at shuffled places, and the child taps the one that matches (item 0); the
// character sinks and a new turn begins. The step never ends; the game is left by the back button.
class FindMatch10Logic : public Toolkit::SingleTapLogicElement<FindMatch10TapAction> {
public:
    static constexpr int kSets = 6;
    static constexpr int kItems = 3;

    engine::Ref<Toolkit::BaseAttachmentController> attachmentController;
    engine::Ref<engine::SkeletonGraphic> currentSkeleton;
    engine::Ref<Toolkit::DynamicAnimationController> animationController;
    std::vector<engine::Ref<engine::SkeletonGraphic>> graphics;
    engine::Ref<engine::SceneObject> blocker;
    std::vector<SpriteArray> spriteArrays;
    int random = 0;

    template <class V>
    void Fields(V& v)
    {
        SingleTapLogicElement::Fields(v);
        v("attachmentController", attachmentController)("currentSkeleton", currentSkeleton)(
            "animationController", animationController)("graphics", graphics)("blocker", blocker)(
            "spriteArrays", spriteArrays)(
            "random", random);
    }

    engine::Routine Init() override;
    void Next() override;
    engine::Routine HideSingle() override;
    engine::Routine LoadSingle() override;
    // The character's answer to a wrong tap: entry 7, then 5 queued.
    void Wrong();

private:
    const FindMatch10Settings& Settings();
    void SetBlocker(bool active);
    // Why the scene cannot be played; empty when it can.
    std::string CheckData() const;
    engine::Routine Fade(float value);
    int Attachment() const;
};

} // namespace GameContents::FindAMatch
