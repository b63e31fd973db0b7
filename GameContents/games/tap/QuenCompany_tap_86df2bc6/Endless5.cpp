/*
 * Runs a loop between the bees, their mover and the chameleon. FlyDropIn sends the bees to their
 * slots, then switches their colliders on and arms one hint hand. A tap on a ready bee stops the
 * hands, gives the bee's colour name to the chameleon and starts the bee's flight away, which ends
 * with FlyDropIn bringing it back. The attack arms the next hand at once, while the chameleon's
 * new colour and its voice wait for the skeleton's "end" event.
 */
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless5.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuenCompany_tap_86df2bc6::Endless5 {

using LessonTemplate::VoiceOver;

namespace {

// Null when the reference is empty or the graphic has no state yet, so callers test the result
// before using a track.
engine::AnimationState* StateOf(const engine::Ref<engine::SkeletonGraphic>& graphic)
{
    auto* g = graphic.Get();
    return g ? g->GetAnimationState() : nullptr;
}

} // namespace

// --- the bees' entry and return -----------------------------------------------------------------

engine::Ref<FlyDropIn>& FlyDropIn::Instance()
{
    // One reference shared by the whole program; Awake overwrites it, so the latest to wake is the
    // one a caught bee returns through.
    static engine::Ref<FlyDropIn> instance;
    return instance;
}

void FlyDropIn::Awake() { Instance() = this; }

void FlyDropIn::Start()
{
    // The three lists run in parallel, so the shortest sets the limit: 3 bees, 3 slots and 2 names
    // let 2 bees fly. Entry and BeeAt index by this count, so it must be set before the routine
    // starts.
    _count = int(std::min({bees.size(), slot.size(), animName.size()}));
    if (_count < int(bees.size()))
        engine::Log::Warning("[FlyDropIn] " + std::to_string(bees.size()) + " bees but " +
                             std::to_string(slot.size()) + " slots and " + std::to_string(animName.size()) +
                             " colour names; only the first " + std::to_string(_count) + " fly in");
    StartRoutine(Entry());
}

// Takes a place counted from 0. Before Start has run `_count` is 0, so any index gives null.
BeeAnimation* FlyDropIn::BeeAt(int i) const
{
    if (i < 0 || i >= _count) return nullptr;
    auto* obj = bees[std::size_t(i)].Get();
    return obj ? obj->GetComponent<BeeAnimation>() : nullptr;
}

engine::Routine FlyDropIn::Entry()
{
    for (int i = 0; i < _count; ++i) {
        auto* obj = bees[std::size_t(i)].Get();
        auto* place = slot[std::size_t(i)].Get();
        if (obj && place) engine::DOMove(obj->GetTransform(), place->Position(), time);
        if (auto* b = BeeAt(i)) {
            b->PlayEventTrack(0, "fly_idle", true);
            b->PlayEventTrack(1, "fly_wing_idle", true);
            // The colour goes last: PlayEventTrack stores each name in `nameAnimation`, and the
            // chameleon later reads that as the bee's colour.
            b->PlayEventTrack(2, animName[std::size_t(i)], true);
            b->Play(0, true);
        }
        // With 3 bees the starts fall at 0, 0.3 and 0.6 s, this loop ends at 0.9 s, and the bees
        // take taps from 1.9 s.
        co_await engine::WaitForSeconds{0.3f};
    }
    co_await engine::WaitForSeconds{1.0f};
    for (int i = 0; i < _count; ++i)
        if (auto* b = BeeAt(i)) b->SetTappable(true);
    _entered = true;
    PlayRandomHelper();
}

void FlyDropIn::PlayRandomHelper()
{
    // Keeps the random pick from running on an empty range.
    if (_count == 0) return;
    const int r = engine::Random::Range(0, _count);
    if (auto* b = BeeAt(r))
        if (auto* hand = b->EndlessHelper.Get()) hand->StartCount();
}

void FlyDropIn::ResetHelper()
{
    for (int i = 0; i < _count; ++i)
        if (auto* b = BeeAt(i))
            if (auto* hand = b->EndlessHelper.Get()) hand->DontNeedShowHelp();
}

void FlyDropIn::DropBee(int index)
{
    // `index` counts from 1, so 0 becomes -1 and BeeAt turns it down. A bee found here also proves
    // that slot[index - 1] exists.
    auto* b = BeeAt(index - 1);
    if (!b) {
        engine::Log::Warning("[FlyDropIn] no bee number " + std::to_string(index));
        return;
    }
    if (auto* place = slot[std::size_t(index - 1)].Get()) engine::DOMove(b->GetTransform(), place->Position(), time);
    b->isQuicked = false;
    // Drawn from all the names, so the bee may come back in the colour it had.
    const int r = engine::Random::Range(0, int(animName.size()));
    b->PlayEventTrack(2, animName[std::size_t(r)], true);
    // Track 3 still holds "fly_out"; emptying it with no mix time lets the lower tracks show again
    // at once.
    if (auto* state = StateOf(b->bee)) state->SetEmptyAnimation(3, 0);
    b->SetTappable(true);
}

// --- one bee --------------------------------------------------------------------------------

void BeeAnimation::PlayEventTrack(int track, const std::string& animationName, bool loop)
{
    if (auto* state = StateOf(bee)) state->SetAnimation(track, animationName, loop);
    nameAnimation = animationName;
}

void BeeAnimation::Play(int clip, bool loop)
{
    auto* s = source.Get();
    // A missing source or clip, or a number out of range, leaves whatever is playing untouched.
    if (!s || clip < 0 || clip >= int(audioClip.size()) || !audioClip[std::size_t(clip)]) return;
    s->SetClip(audioClip[std::size_t(clip)]);
    s->SetLoop(loop);
    s->Play();
}

void BeeAnimation::SetTappable(bool on)
{
    if (auto* collider = GetSceneObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

bool BeeAnimation::Tappable() const
{
    auto* collider = GetSceneObject()->GetComponent<engine::Collider2D>();
    return collider && collider->Enabled();
}

void BeeAnimation::OnPointerDown(engine::PointerEventData&)
{
    // Presses reach a bee through its collider: none before the entry has switched it on.
    if (!Tappable() && !isQuicked) return;
    // Comes before the `isQuicked` test, so that a press on a bee that is away still stops the
    // hands. It must also come before the attack, which arms a new hand that this call would stop.
    if (auto* drop = _flyDropIn.Get()) drop->ResetHelper();
    if (isQuicked) return;
    isQuicked = true;
    if (auto* c = chameleon.Get()) c->timer = 0;
    // The collider and `isQuicked` change together here, and DropBee turns both back.
    SetTappable(false);
    if (auto* c = chameleon.Get()) c->ChameleonAttack(index, nameAnimation);
    StartRoutine(Caught());
}

engine::Routine BeeAnimation::Caught()
{
    co_await engine::WaitForSeconds{0.5f};
    // Set on the state directly and not through PlayEventTrack, which would overwrite the colour
    // name with "fly_out".
    if (auto* state = StateOf(bee)) state->SetAnimation(3, "fly_out", false);
    co_await engine::WaitForSeconds{0.2f};
    if (auto* away = spawnPoint.Get()) engine::DOMove(GetTransform(), away->Position(), 1.0f);
    // Outlasts the 1 s flight by 0.1 s, so the way back starts after the way out has ended. From
    // tap to return it takes 0.5 + 0.2 + 1.1 = 1.8 s.
    co_await engine::WaitForSeconds{1.1f};
    if (auto* drop = FlyDropIn::Instance().Get()) drop->DropBee(index);
}

// --- the chameleon ----------------------------------------------------------------------------

void Chameleon::Start()
{
    if (auto* state = StateOf(chameleon)) state->SetAnimation(0, "cham_idle", true);
    if (chamColours.size() < beeColours.size() || sayColors.size() < beeColours.size())
        engine::Log::Warning("[Chameleon] " + std::to_string(beeColours.size()) + " bee colours but " +
                             std::to_string(chamColours.size()) + " own colours and " +
                             std::to_string(sayColors.size()) + " colour voices; a colour without one is skipped");
}

void Chameleon::OnDestroy()
{
    // Removes the handler only if an attack added it, so the skeleton's event keeps no pointer to
    // a destroyed chameleon.
    if (auto* state = StateOf(chameleon); state && _listening) state->OnEvent().Remove(this, &Chameleon::PlaySound);
    _listening = false;
}

void Chameleon::ChameleonAttack(int index, const std::string& name)
{
    if (auto* state = StateOf(chameleon)) {
        // Bee 3 gives "cham_attack03"; the fixed "0" suits numbers of one digit.
        state->SetAnimation(1, "cham_attack0" + std::to_string(index), false);
        state->SetAnimation(2, name, false);
        // Heard once however many attacks come: every "end" names one colour.
        if (!_listening) state->OnEvent().Add(this, &Chameleon::PlaySound);
        _listening = true;
    }
    // A copy, because the bee may be back in another colour, with its own name changed, before the
    // "end" event arrives.
    nameAnimation = name;
    if (auto* s = _audioSource.Get(); s && _audioClip) s->PlayOneShot(_audioClip);
    if (auto* drop = _flyDropIn.Get()) drop->PlayRandomHelper();
}

void Chameleon::PlaySound(engine::TrackEntry*, const engine::SkeletonEvent& e)
{
    // Any skeleton event cuts the attack sound; only "end" goes on to the colour.
    if (auto* s = _audioSource.Get()) s->Stop();
    engine::Log::Info(e.Name());
    if (e.Name() != "end") return;
    AnimationColor(nameAnimation);
    // One index serves both lists, so it must fit both. A colour without its own animation or
    // voice is passed over here.
    if (_index < 0 || _index >= int(chamColours.size()) || _index >= int(sayColors.size())) return;
    if (auto* state = StateOf(chameleon)) state->SetAnimation(3, chamColours[std::size_t(_index)], false);
    if (auto* voice = VoiceOver::Inst()) {
        voice->ShowHintButtonAfterMegaphone = true;
        voice->PlayInterruptableSound(sayColors[std::size_t(_index)], true, false, false, nullptr);
    }
}

void Chameleon::AnimationColor(const std::string& name)
{
    // A name not in the list leaves `_index` at the last colour; of two equal names the later one
    // wins.
    for (int i = 0; i < int(beeColours.size()); ++i)
        if (beeColours[std::size_t(i)] == name) _index = i;
}

// --- the task voice -------------------------------------------------------------------------

void MenuManager::Awake()
{
    _repeat.Subscribe();
}

void MenuManager::OnDestroy()
{
    // The subscription was built with `this`, so it has to end before the object does.
    _repeat.Unsubscribe();
}

void MenuManager::Start()
{
    auto* voice = VoiceOver::Inst();
    if (!voice) {
        engine::Log::Warning("[MenuManager] no voice helper in the scene; the task voice is not played");
        return;
    }
    voice->ShowHintButtonAfterMegaphone = true;
    voice->PlayInterruptableSound(clip, true, false, false, nullptr);
}

void MenuManager::RepetitionButtonHandler()
{
    auto* voice = VoiceOver::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    // Set before the replay starts, so a further press is dropped until the flag is cleared; this
    // class does not clear it.
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(clip, false, true, false, nullptr);
}

} // namespace GameContents::QuenCompany_tap_86df2bc6::Endless5
