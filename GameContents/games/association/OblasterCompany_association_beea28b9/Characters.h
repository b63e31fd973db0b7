#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>

namespace engine {
struct SkeletonEvent;
class TrackEntry;
} // namespace engine

namespace GameContents::OblasterCompany_association_beea28b9 {

// A tappable character: a tap hands it to the live game controller; its skeleton's "sound"
// events play its sound.
class Character : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;
    virtual engine::SkeletonAnimation* Skeleton() const = 0;
    virtual const engine::AudioClipPtr& EventSound() const = 0;

private:
    void OnSkeletonEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& event);
    engine::Ref<engine::SkeletonAnimation> _subscribed;
};

class PickAnimal : public Character {
public:
    engine::AudioClipPtr rigboneSound;
    engine::Ref<engine::SkeletonAnimation> rigbone;

    template <class V>
    void Fields(V& v)
    {
        v("rigboneSound", rigboneSound)("rigbone", rigbone);
    }

    // "action" once, then "idle" looping.
    void ActivateRightAction();

protected:
    engine::SkeletonAnimation* Skeleton() const override { return rigbone.Get(); }
    const engine::AudioClipPtr& EventSound() const override { return rigboneSound; }
};

class PickWorker : public Character {
public:
    engine::AudioClipPtr _rigboneSound;
    engine::Ref<engine::SkeletonAnimation> _rigbone;
    std::string _idleAnim, _correctAnim, _wrongAnim;
    std::string _attachmentSlot, _attachment, _attachmentEmpty;

    template <class V>
    void Fields(V& v)
    {
        v("_rigboneSound", _rigboneSound)("_rigbone", _rigbone)("_idleAnim", _idleAnim)("_correctAnim", _correctAnim)(
            "_wrongAnim", _wrongAnim)("_attachmentSlot", _attachmentSlot)("_attachment", _attachment)(
            "_attachmentEmpty", _attachmentEmpty);
    }

    // The right animation, then idle; the tool shows in its slot.
    void ActivateRightAction();
    void ActivateWrongAction();
    // Where the tool's slot bone stands in the world (the worker's own position without it).
    engine::Vector3 GetAttachmentSlotPosition() const;

protected:
    void Start() override;
    engine::SkeletonAnimation* Skeleton() const override { return _rigbone.Get(); }
    const engine::AudioClipPtr& EventSound() const override { return _rigboneSound; }

private:
    void Play(const std::string& once);
    void ShowInSlot(const std::string& attachment);
};

} // namespace GameContents::OblasterCompany_association_beea28b9
