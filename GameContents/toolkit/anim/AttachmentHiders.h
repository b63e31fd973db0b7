/*
 * Declares components that show or hide named attachments of an interface skeleton. The base class
 * keeps the pairs and offers the public calls, and its three subclasses supply the two hooks that
 * change a single pair. SkeletonAttachmentHider stands apart from that hierarchy: it repeats the
 * public calls and selects its behaviour through flags instead of overrides.
 */
#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"

#include <string>
#include <vector>

namespace GameContents::Toolkit {

// Both parts are names, so a pair is matched against a skeleton by text.
struct SlotAttachment {
    std::string slot;
    std::string attachment;

    // The keys are written out as strings, so renaming a member does not change the key its value
    // goes by.
    template <class V>
    void Fields(V& v)
    {
        v("slot", slot)("attachment", attachment);
    }
};

// Shows and hides (slot, attachment) pairs of the interface skeleton on the same object, all
// of them or one by index; the way of hiding is the derived component's.
class BaseAttachmentController : public ToolkitBehaviour {
public:
    std::vector<SlotAttachment> slotAttachments;
    bool hasEnable = true;
    bool hideOnEnable = true;

    template <class V>
    void Fields(V& v)
    {
        v("slotAttachments", slotAttachments)("hasEnable", hasEnable)("hideOnEnable", hideOnEnable);
    }

    // Returns a reference to the component's own list, so it must not be kept longer than the
    // component.
    const std::vector<SlotAttachment>& SlotAttachments() const { return slotAttachments; }
    void Show();
    void Hide();
    // Nothing for an index outside the pairs.
    void Show(int i);
    void Hide(int i);

protected:
    void OnEnable() override;
    // Both hooks are pure, so the base cannot be used as a component by itself.
    virtual void SetValueHide(const std::string& slotName, const std::string& attachmentName) = 0;
    virtual void SetValueShow(const std::string& slotName, const std::string& attachmentName) = 0;
    // False without a built skeleton or without such a slot.
    bool GetSlot(engine::Slot*& slot, const std::string& slotName) const;
    engine::Skeleton* SkeletonOf() const;

    // Not listed in Fields, so it is not among the values passed to a visitor.
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
};

// Adds no fields of its own, so the base's Fields serves it unchanged.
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
        // This Fields hides the base's version, so the call is needed; without it the pairs and
        // both enable flags would be left out.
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
class SkeletonAttachmentHider : public ToolkitBehaviour {
public:
    bool hideAttachment = true;
    bool nullOnHide = false;
    bool animate = false;
    float timeForAnimation = 0.5f;
    std::vector<SlotAttachment> slotAttachments;

    template <class V>
    void Fields(V& v)
    {
        v("hideAttachment", hideAttachment)("nullOnHide", nullOnHide)("animate", animate)(
            "timeForAnimation", timeForAnimation)("slotAttachments", slotAttachments);
    }

    const std::vector<SlotAttachment>& SlotAttachments() const { return slotAttachments; }
    void Show();
    void Hide();
    void Show(int i);
    void Hide(int i);

protected:
    void OnEnable() override;

private:
    // One function serves both directions, with the alpha telling them apart, where the base class
    // has two hooks.
    void SetValue(const SlotAttachment& pair, float alpha);
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
};

} // namespace GameContents::Toolkit
