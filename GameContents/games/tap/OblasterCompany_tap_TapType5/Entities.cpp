/*
 * Runs the animation cycle of the items that pop up, on top of a small wrapper for playing named
 * skeleton animations. Each step starts an animation through PlayThen and names the method that
 * follows when it completes, so ShowUp leads to Idle, and Tap or Hide leads to Wait, which raises
 * OnHide for the controller. A shared registration counter makes callbacks of interrupted
 * animations harmless. The letter ship replaces the tap step with a longer chain that runs its
 * bubble on a second track.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType5/Entities.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::OblasterCompany_tap_TapType5 {

RigboneEntity::RigboneEntity(engine::SceneObject* view) : Entity(view)
{
    // Off from the start, so a cover does not catch touches; items switch it on only while they
    // are up.
    if (auto* graphic = Graphic()) graphic->SetRaycastTarget(false);
}

engine::SkeletonGraphic* RigboneEntity::Graphic() const
{
    auto* view = View();
    return view ? view->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
}

// Returns null when the animation cannot be played, which PlayThen relies on to move on without
// it.
engine::TrackEntryPtr RigboneEntity::PlayOnce(const std::string& animation, int track, bool loop)
{
    auto* graphic = Graphic();
    if (!graphic || !graphic->GetAnimationState() || !graphic->GetSkeletonData() ||
        !graphic->GetSkeletonData()->FindAnimation(animation)) {
        engine::Log::Warning("[Entity] " + (View() ? View()->Name() : std::string("?")) + " has no animation \"" + animation + "\"");
        return nullptr;
    }
    return graphic->GetAnimationState()->SetAnimation(track, animation, loop);
}

Item::Item(engine::SceneObject* view, RigboneEntity* cover) : RigboneEntity(view), _cover(cover) {}

void Item::Deploy(engine::Vector3 position, engine::Transform* parent)
{
    DeployUnder(position, parent);
    _animation = Graphic();
    auto* graphic = _animation.Get();
    if (!graphic) return;
    if (!graphic->IsValid()) graphic->Initialize();
    auto* skeleton = graphic->GetSkeleton();
    const auto* data = graphic->GetSkeletonData();
    if (skeleton && data && !data->Skins().empty()) {
        // The first skin shows only when it is the only one.
        const int n = int(data->Skins().size());
        // The upper bound is exclusive: with 4 skins the index is 1, 2 or 3. A reused item draws a
        // new skin at each Deploy.
        const int index = n == 1 ? 0 : engine::Random::Range(1, n);
        skeleton->SetSkin(data->Skins()[size_t(index)].get());
        // Resets the slots after the skin change, so that they show the new skin's attachments.
        skeleton->SetSlotsToSetupPose();
    }
    PlayOnce("wait");
    graphic->ApplyState();
}

void Item::Destroy()
{
    _animation = nullptr;
    _currentTrack.reset();
    Entity::Destroy();
}

void Item::SetInput(bool on)
{
    if (auto* graphic = Graphic()) graphic->SetRaycastTarget(on);
}

void Item::PlayThen(const std::string& animation, int track, void (Item::*next)())
{
    // The handler remembers its number and acts only while it is the latest. If Hide interrupts
    // "up" registered as 1, Unregister makes the counter 2 and "down" registers as 3, so a late
    // completion of "up" no longer leads to Idle.
    const int registration = ++_registration;
    _currentTrack = PlayOnce(animation, track);
    // Without the animation the next step runs at once; an item whose skeleton lacks "down" still
    // reaches Wait and raises OnHide.
    if (!_currentTrack) {
        (this->*next)();
        return;
    }
    _currentTrack->OnComplete().Add([this, registration, next](engine::TrackEntry*) {
        if (registration == _registration) (this->*next)();
    });
}

void Item::ShowUp(int index)
{
    isSpawned = true;
    SetInput(true);
    if (auto* view = View()) view->GetTransform()->SetSiblingIndex(index);
    PlayThen("up", 0, &Item::Idle);
}

void Item::Idle()
{
    Unregister();
    PlayOnce("idle", 0, true);
    _currentTrack.reset();
}

void Item::Tap()
{
    // Cleared before PlayThen, which may call Wait directly; Wait returns early while the flag is
    // set.
    isSpawned = false;
    SetInput(false);
    Unregister();
    PlayThen("tap", 0, &Item::Wait);
}

void Item::Hide()
{
    isSpawned = false;
    SetInput(false);
    Unregister();
    PlayThen("down", 0, &Item::Wait);
}

void Item::Wait()
{
    Unregister();
    // Popped up again meanwhile: it stays up.
    if (isSpawned) return;
    _currentTrack.reset();
    PlayOnce("wait");
    // Raised last, since the handler may give the item back for reuse.
    OnHide.Raise(this);
}

std::string Item::Animation(int track) const
{
    auto* graphic = Graphic();
    auto entry = graphic && graphic->GetAnimationState() ? graphic->GetAnimationState()->GetCurrent(track) : nullptr;
    return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
}

void CharItem::Tap()
{
    SetInput(false);
    Unregister();
    auto* graphic = Graphic();
    auto* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (skeleton) {
        skeleton->SetAttachment("ship-cap2", "");
        skeleton->SetAttachment("ship-cap3", "");
    }
    static const std::string letters = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z";
    std::vector<std::string> split;
    // Cuts the list at its commas; after the last one, find gives npos and substr takes the rest,
    // "z". The result has 26 entries.
    for (size_t start = 0;;) {
        const size_t comma = letters.find(',', start);
        split.push_back(letters.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // One index picks both the picture and the clip: 2 shows "c" and plays LetterSounds[2], so the
    // clips must be in alphabetical order.
    _letter = engine::Random::Range(0, int(split.size()));
    if (skeleton) skeleton->SetAttachment("item", split[size_t(_letter)]);
    if (size_t(_letter) < LetterSounds.size() && LetterSounds[size_t(_letter)])
        engine::SoundManager::PlaySound(LetterSounds[size_t(_letter)]);
    else
        engine::Log::Warning("[CharItem] no clip for letter " + split[size_t(_letter)] + "; nothing is played");
    // "tap" runs on track 0 without a callback; the bubble on track 1 decides when the ship goes
    // back. The cast is needed because ShowBubble is not a member of Item.
    PlayOnce("tap");
    PlayThen("bubble_in", 1, static_cast<void (Item::*)()>(&CharItem::ShowBubble));
}

void CharItem::ShowBubble()
{
    Unregister();
    PlayThen("bubble_out", 1, &Item::Wait);
}

// Does not look at isSpawned, unlike the base version, because this class's Tap leaves the flag
// set.
void CharItem::Wait()
{
    Unregister();
    _currentTrack.reset();
    if (auto* skeleton = Graphic() ? Graphic()->GetSkeleton() : nullptr) {
        skeleton->SetAttachment("ship-cap2", "ship-cap3");
        skeleton->SetAttachment("ship-cap3", "ship-cap2");
    }
    PlayOnce("wait");
    OnHide.Raise(this);
}

} // namespace GameContents::OblasterCompany_tap_TapType5
