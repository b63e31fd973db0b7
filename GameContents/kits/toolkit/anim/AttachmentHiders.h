#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"

#include <string>
#include <vector>

namespace GameContents::Toolkit {

struct SlotAttachment {
    std::string slot;
    std::string attachment;

    template <class V>
    void Fields(V& v)
    {
        v("slot", slot)("attachment", attachment);
    }
};

// (slot, attachment) pairs of the interface skeleton on the same object, shown or hidden all
// together or one by index; how one pair is shown or hidden is the derived component's.
class SlotAttachmentList : public ToolkitBehaviour {
public:
    std::vector<SlotAttachment> slotAttachments;

    const std::vector<SlotAttachment>& SlotAttachments() const { return slotAttachments; }
    void Show();
    void Hide();
    // Nothing for an index outside the pairs.
    void Show(int i);
    void Hide(int i);

protected:
    virtual void ShowPair(const SlotAttachment& pair) = 0;
    virtual void HidePair(const SlotAttachment& pair) = 0;
};

class BaseAttachmentController : public SlotAttachmentList {
public:
    bool hasEnable = true;
    bool hideOnEnable = true;

    template <class V>
    void Fields(V& v)
    {
        v("slotAttachments", slotAttachments)("hasEnable", hasEnable)("hideOnEnable", hideOnEnable);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void ShowPair(const SlotAttachment& p) override { SetValueShow(p.slot, p.attachment); }
    void HidePair(const SlotAttachment& p) override { SetValueHide(p.slot, p.attachment); }
    virtual void SetValueHide(const std::string& slotName, const std::string& attachmentName) = 0;
    virtual void SetValueShow(const std::string& slotName, const std::string& attachmentName) = 0;
    // Takes the object's skeleton and shows or hides as its flags say.
    void Act();
    // False without a built skeleton or without such a slot. Where the module's profile says so,
    // a controller without a skeleton looks for its object's first.
    bool GetSlot(engine::Slot*& slot, const std::string& slotName);
    engine::Skeleton* SkeletonOf() const;

    engine::Ref<engine::SkeletonGraphic> _rigVisual;
};

class AttachmentHiderStandart : public BaseAttachmentController {
protected:
    void SetValueHide(const std::string& slotName, const std::string& attachmentName) override;
    void SetValueShow(const std::string& slotName, const std::string& attachmentName) override;
};

class AttachmentHiderWithFade : public BaseAttachmentController {
public:
    float timeForAnimation = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        BaseAttachmentController::Fields(v);
        v("timeForAnimation", timeForAnimation);
    }

protected:
    void SetValueHide(const std::string& slotName, const std::string& attachmentName) override;
    void SetValueShow(const std::string& slotName, const std::string& attachmentName) override;
};

class AttachmentHiderWithNull : public BaseAttachmentController {
protected:
    void SetValueHide(const std::string& slotName, const std::string& attachmentName) override;
    void SetValueShow(const std::string& slotName, const std::string& attachmentName) override;
};

// The same in one component, the way of hiding chosen by flags.
class SkeletonAttachmentHider : public SlotAttachmentList {
public:
    bool hideAttachment = true;
    bool nullOnHide = false;
    bool animate = false;
    float timeForAnimation = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        v("hideAttachment", hideAttachment)("nullOnHide", nullOnHide)("animate", animate)(
            "timeForAnimation", timeForAnimation)("slotAttachments", slotAttachments);
    }

protected:
    void OnEnable() override;
    void ShowPair(const SlotAttachment& p) override { SetValue(p, 1); }
    void HidePair(const SlotAttachment& p) override { SetValue(p, 0); }

private:
    void SetValue(const SlotAttachment& pair, float alpha);
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    engine::Ref<engine::SkeletonAnimation> _worldSkeleton;
};

} // namespace GameContents::Toolkit
