/*
 * Shows and hides skeleton attachments by slot name, on enabling or on request. SlotAttachmentList
 * walks the pairs and hands each to the derived component; the BaseAttachmentController kinds
 * differ in how they change a slot, while SkeletonAttachmentHider picks among the same techniques
 * by flags. A change first resolves the skeleton, building it if needed, then finds the slot, and
 * a miss at either step leaves that pair as it was. Profile switches alter when this happens and
 * on which skeleton.
 */
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/glide/GlideExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace GameContents::Toolkit {

namespace {
// Writes back the whole colour with only alpha replaced, so the slot's tint survives.
void SetAlpha(engine::Slot* slot, float alpha)
{
    engine::Color c = slot->Color();
    c.a = alpha;
    slot->SetColor(c);
}

// Initializes a graphic that has a data asset but is not valid yet, so a lookup can come before
// the graphic's own set-up. The result may be null, and callers test for it.
template <class S>
engine::Skeleton* Built(const engine::Ref<S>& graphic)
{
    if (!graphic) return nullptr;
    if (!graphic->IsValid() && graphic->SkeletonDataAsset()) graphic->Initialize();
    return graphic->GetSkeleton();
}

} // namespace

void BaseAttachmentController::Awake()
{
    if (Context().Profile().helpers.attachmentsShareSlotList && !slotAttachments.empty()) {
        // The loop reaches this controller too, where the copy changes nothing. An empty list is
        // not spread, so a controller without pairs cannot wipe its siblings' lists.
        for (auto* other : GetSceneObject()->GetComponents<BaseAttachmentController>())
            other->slotAttachments = slotAttachments;
    }
    // With this switch the work runs here and again in OnEnable.
    if (Context().Profile().helpers.attachmentActsAtCreation) Act();
}

void BaseAttachmentController::OnEnable() { Act(); }

void BaseAttachmentController::Act()
{
    _rigVisual = GetComponent<engine::SkeletonGraphic>();
    // A controller without pairs has no first one to show.
    if (Context().Profile().helpers.attachmentShowsFirstOnEnable && !slotAttachments.empty())
        SetValueShow(slotAttachments[0].slot, slotAttachments[0].attachment);
    if (Context().Profile().helpers.attachmentLogLine)
        engine::Log::Info(_rigVisual ? _rigVisual->Name() : std::string("no skeleton"));
    if (!hasEnable) return;
    // With the first-pair switch and hideOnEnable both on, the first pair is shown above and then
    // hidden here.
    if (hideOnEnable) Hide();
    else Show();
}

engine::Skeleton* BaseAttachmentController::SkeletonOf() const { return Built(_rigVisual); }

bool BaseAttachmentController::GetSlot(engine::Slot*& slot, const std::string& slotName)
{
    // After a true return SkeletonOf() is non-null, which lets the SetValue methods dereference it
    // unchecked.
    slot = nullptr;
    if (!_rigVisual && Context().Profile().helpers.attachmentFindsSkeleton)
        _rigVisual = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
    engine::Skeleton* skeleton = SkeletonOf();
    if (!skeleton) return false;
    slot = skeleton->FindSlot(slotName);
    return slot != nullptr;
}

void SlotAttachmentList::Show()
{
    for (auto& p : slotAttachments) ShowPair(p);
}
void SlotAttachmentList::Hide()
{
    for (auto& p : slotAttachments) HidePair(p);
}
void SlotAttachmentList::Show(int i)
{
    if (i >= 0 && i < int(slotAttachments.size())) ShowPair(slotAttachments[size_t(i)]);
}
void SlotAttachmentList::Hide(int i)
{
    if (i >= 0 && i < int(slotAttachments.size())) HidePair(slotAttachments[size_t(i)]);
}

void AttachmentHiderStandart::SetValueHide(const std::string& slotName, const std::string& attachmentName)
{
    engine::Slot* slot;
    if (!GetSlot(slot, slotName)) return;
    // The attachment is set even when hiding, so the slot holds the named one at zero alpha rather
    // than whatever it had before.
    SkeletonOf()->SetAttachment(slotName, attachmentName);
    SetAlpha(slot, 0);
}
void AttachmentHiderStandart::SetValueShow(const std::string& slotName, const std::string& attachmentName)
{
    engine::Slot* slot;
    if (!GetSlot(slot, slotName)) return;
    SkeletonOf()->SetAttachment(slotName, attachmentName);
    SetAlpha(slot, 1);
}

void AttachmentHiderWithFade::SetValueHide(const std::string& slotName, const std::string& attachmentName)
{
    engine::Slot* slot;
    if (!GetSlot(slot, slotName)) return;
    SkeletonOf()->SetAttachment(slotName, attachmentName);
    GlideExtension::DOFade(slot, 0, timeForAnimation);
}
void AttachmentHiderWithFade::SetValueShow(const std::string& slotName, const std::string& attachmentName)
{
    engine::Slot* slot;
    if (!GetSlot(slot, slotName)) return;
    SkeletonOf()->SetAttachment(slotName, attachmentName);
    GlideExtension::DOFade(slot, 1, timeForAnimation);
}

void AttachmentHiderWithNull::SetValueHide(const std::string& slotName, const std::string&)
{
    engine::Slot* slot;
    if (!GetSlot(slot, slotName)) return;
    slot->SetAttachment(nullptr);
    // Clearing alone keeps the slot's colour; this switch also drops any tint or alpha left on it.
    if (Context().Profile().helpers.nullHiderResetsColour) slot->SetColor(engine::Color::White());
}
void AttachmentHiderWithNull::SetValueShow(const std::string& slotName, const std::string& attachmentName)
{
    engine::Slot* slot;
    if (!GetSlot(slot, slotName)) return;
    SkeletonOf()->SetAttachment(slotName, attachmentName);
    if (Context().Profile().helpers.nullHiderResetsColour) slot->SetColor(engine::Color::White());
}

void SkeletonAttachmentHider::OnEnable()
{
    if (Context().Profile().helpers.hiderOnWorldSkeleton) {
        _worldSkeleton = GetComponent<engine::SkeletonAnimation>();
        if (!_worldSkeleton) _worldSkeleton = GetSceneObject()->AddComponent<engine::SkeletonAnimation>();
    } else {
        _rigVisual = GetComponent<engine::SkeletonGraphic>();
    }
    if (hideAttachment) Hide();
    else Show();
}

void SkeletonAttachmentHider::SetValue(const SlotAttachment& pair, float alpha)
{
    engine::Skeleton* skeleton = _worldSkeleton ? Built(_worldSkeleton) : Built(_rigVisual);
    engine::Slot* slot = skeleton ? skeleton->FindSlot(pair.slot) : nullptr;
    if (!slot) return;
    // HidePair passes 0 and ShowPair 1, so only hiding falls under the 0.01 threshold. Clearing is
    // immediate, even with animate on, and hidersNeverClear overrides nullOnHide, leaving the
    // alpha route below.
    if (std::fabs(alpha) < 0.01f && nullOnHide && !Context().Profile().helpers.hidersNeverClear) {
        slot->SetAttachment(nullptr);
        return;
    }
    skeleton->SetAttachment(pair.slot, pair.attachment);
    if (animate) GlideExtension::DOFade(slot, alpha, timeForAnimation);
    else SetAlpha(slot, alpha);
}

} // namespace GameContents::Toolkit
