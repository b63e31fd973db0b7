/*
 * Feeds candies to a pumpkin that grows, bursts and gives way to the next one. A tap on a candy
 * passes through OnAddCandy to Pumpkin::AddCandy, which counts it and flies it to the mouth with
 * Candy::GoTo. On landing, OnCandyFree lets CandysFactory refill the empty place, while the last
 * candy makes the pumpkin explode. That event travels through PumpkinFactory to GameMng, which
 * either finishes the game or brings the next pumpkin and then a new set of candies. The pumpkin
 * must be current before candies are laid out, because PutOnPlace ties each candy to it.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Candies.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/Lerper.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <memory>

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_30 {

using TappableKit::AudioMng;

namespace {
void PlayEffect(const engine::AudioClipPtr& clip)
{
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(clip, 1);
}

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item)
{
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}
} // namespace

// Candy ------------------------------------------------------------------------------------

float Candy::Scale()
{
    // The canvas is looked up once and kept; without one, distances and speeds stay unscaled.
    if (!canvas) canvas = GetSceneObject()->GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void Candy::OnPointerDown(engine::PointerEventData&)
{
    if (!isActive) return;
    OnCandyTap.Raise();
    StartRoutine(Pop());
}

engine::Routine Candy::Show()
{
    if (anim && showClip) anim->Play(showClip);
    if (image) image->SetEnabled(true);
    PlayEffect(showSound);
    isActive = true;
    timer = lifeTimer;
    co_yield nullptr;
}

engine::Routine Candy::Pop()
{
    // The candy does not fly by itself: the subscribed pumpkin numbers it and starts GoTo, which
    // also clears `isActive`.
    StartRoutine(OnAddCandy.Invoke(this));
    co_yield nullptr;
}

engine::Routine Candy::Hide()
{
    if (image) image->SetEnabled(false);
    co_yield nullptr;
}

engine::Routine Candy::Explode(engine::Vector2) { co_yield nullptr; }

engine::Routine Candy::GoTo(engine::Vector3 jarPos, engine::Vector3 finalPos)
{
    isActive = false;
    PlayEffect(jumpSound);
    const float scale = Scale();
    const float hop = scale * kHopSpeed;
    auto* t = GetTransform();
    const engine::Vector2 jar = Flat(jarPos);
    // Time for the straight way at hop speed, used only to read the curve. The swing below changes
    // the path, so the flight may take a different time and the ratio can pass 1.
    const float dur = (Flat(t->Position()) - jar).Magnitude() / hop;
    float elapsed = 0;
    while ((Flat(t->Position()) - jar).Magnitude() > kArrival) {
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        engine::Vector2 at = Flat(t->Position());
        const engine::Vector2 to = jar - at;
        const float left = to.Magnitude();
        // The step is capped at the distance left so it cannot overshoot the mouth, and a distance
        // of zero is skipped to avoid dividing by it.
        if (left > 0) at = at + to * (std::min(hop * dt, left) / left);
        const float c = curve.Evaluate(dur > 0 ? elapsed / dur : 1.0f);
        if (jar.y > at.y + 10) {
            // Below the mouth the candy swings out sideways and up, over the pumpkin's rim.
            at.x += (at.x > jar.x ? 1.0f : -1.0f) * c * 10 * scale;
            at.y += c * 50 * scale;
        } else {
            at.y += c * 10 * scale;
        }
        t->SetPosition({at.x, at.y, 0});
        co_yield nullptr;
    }
    const float distance = (Flat(t->Position()) - Flat(finalPos)).Magnitude();
    // The time grows with the distance and shrinks with the canvas scale: 250 units at scale 1 and
    // 500 at scale 2 both give 0.5, so the drop looks alike on either screen.
    co_await TappableKit::Lerper::LerpPos(t, Flat(finalPos), 0.002f * distance / scale);
    // Raised only after the landing, so the replacement candy comes once this one has left the
    // air.
    OnCandyFree.Raise(this);
}

// Pumpkin ----------------------------------------------------------------------------------

void Pumpkin::Start()
{
    if (candysPos.size() < 4)
        engine::Log::Warning("[Pumpkin] " + GetSceneObject()->Name() + " has " + std::to_string(candysPos.size()) +
                             " places on top, not 4; candies without a place go inside");
}

void Pumpkin::SetBoth(const std::string& animation, bool loop)
{
    // A rig that lacks the animation is passed over and keeps playing what it had, so body and hat
    // need not share every animation.
    for (auto* rig : {body.Get(), hat.Get()})
        if (rig && rig->GetAnimationState() && rig->GetSkeletonData() && rig->GetSkeletonData()->FindAnimation(animation))
            rig->GetAnimationState()->SetAnimation(0, animation, loop);
}

namespace {
// Waits until the current entry of `rig`'s track 0 has completed (at once without one).
engine::Routine HatComplete(engine::Ref<engine::SkeletonGraphic> rig)
{
    if (!rig || !rig->GetAnimationState()) co_return;
    auto entry = rig->GetAnimationState()->GetCurrent(0);
    if (!entry) co_return;
    // Interruption counts as the end, and the loop also stops when the rig is gone, so a replaced
    // animation or a removed hat cannot hold up the pumpkin. The flag is shared because the
    // handlers may outlive this routine.
    auto done = std::make_shared<bool>(false);
    entry->OnComplete().Add([done](engine::TrackEntry*) { *done = true; });
    entry->OnInterrupt().Add([done](engine::TrackEntry*) { *done = true; });
    while (!*done && rig) co_yield nullptr;
}
} // namespace

engine::Routine Pumpkin::Appear()
{
    busy = true;
    // Pumpkins come round again, so the count restarts here; a leftover count would skip the
    // growth steps and the explosion.
    currentCandys = 0;
    SetBoth("idle_small", true);
    PlayEffect(appear);
    if (anim && appearAnim) anim->Play(appearAnim);
    if (animHat && appearAnim) animHat->Play(appearAnim);
    currentState = 0;
    co_await engine::WaitForSeconds{0.5f};
    busy = false;
    if (cursor) cursor->Enable(true);
}

engine::Routine Pumpkin::Grow(const char* animation, const char* idle, int state)
{
    busy = true;
    PlayEffect(grow);
    SetBoth(animation, false);
    // Must follow SetBoth, since the wait takes whatever entry is on the hat's track at that
    // moment. Only then may the looping idle replace the growth.
    co_await HatComplete(hat);
    SetBoth(idle, true);
    currentState = state;
    busy = false;
}

// Passing plain character pointers into the routine works because these are literals, which live
// as long as the program.
engine::Routine Pumpkin::GrowMid() { return Grow("scale_01", "idle_medium", 1); }

engine::Routine Pumpkin::GrowBig() { return Grow("scale_02", "idle_big", 2); }

engine::Routine Pumpkin::Explode()
{
    if (cursor) cursor->Enable(false);
    // Stays set after the explosion, until this pumpkin's next Appear has finished.
    busy = true;
    PlayEffect(blow);
    SetBoth("finish", false);
    if (anim && explodeAnim) anim->Play(explodeAnim);
    co_await HatComplete(hat);
    if (anim && disappearAnim) anim->Play(disappearAnim);
    if (animHat && disappearAnim) animHat->Play(disappearAnim);
    SetBoth("idle_small", true);
    // Comes last, after the finish animation has played, because it leads to the next pumpkin's
    // entry or the end of the game.
    StartRoutine(OnPumpkinExplode.Invoke());
}

engine::Routine Pumpkin::AddCandy(Candy* candy)
{
    // Each candy keeps its own number from the tap on, so several can be in flight while the count
    // moves ahead. Candy 1 speaks `count[0]`; numbers past the list are silent.
    const int n = ++currentCandys;
    if (int(count.size()) >= n)
        if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(count[size_t(n - 1)], 1));
    // The growth starts with the tap, while the candy is still in flight.
    if (n == kGrowMid) StartRoutine(GrowMid());
    if (n == kGrowBig) StartRoutine(GrowBig());
    if (candy) candy->StartRoutine(Feed(candy, n));
    co_yield nullptr;
}

engine::Routine Pumpkin::Feed(engine::Ref<Candy> candy, int n)
{
    const engine::Vector3 mouth = jar ? jar->Position() : GetTransform()->Position();
    // Candy number `kFirstOnTop` gets place 0 and the three after it places 1 to 3. Earlier
    // candies give a negative index and, like those without a place, drop inside and are hidden.
    const int top = n - kFirstOnTop;
    engine::Transform* place = top >= 0 && top < 4 && size_t(top) < candysPos.size() ? candysPos[size_t(top)].Get() : nullptr;
    if (!place) {
        co_await candy->GoTo(mouth, GetTransform()->Position());
        if (candy) candy->StartRoutine(candy->Hide());
    } else {
        co_await candy->GoTo(mouth, place->Position());
        // The candy may have been destroyed during the flight, so the reference is checked again.
        // As a child of the place it then moves with the pumpkin.
        if (candy) candy->GetTransform()->SetParent(place, true);
    }
    // Checked after the landing, not at the tap, so the pumpkin bursts only when the last candy
    // has arrived. Equality lets just one candy of the round set it off.
    if (n == kFull) {
        isFull.Raise();
        StartRoutine(Explode());
    }
}

// PumpkinFactory ---------------------------------------------------------------------------

void PumpkinFactory::Start()
{
    if (pumpkins.empty()) engine::Log::Warning("[PumpkinFactory] no pumpkins; none will come");
    for (auto& p : pumpkins)
        if (p) {
            p->OnPumpkinExplode.Add(this, &PumpkinFactory::PumpkinExplode);
            p->isFull.Add(this, &PumpkinFactory::Pause);
        }
}

void PumpkinFactory::OnDestroy()
{
    for (auto& p : pumpkins)
        if (p) {
            p->OnPumpkinExplode.Remove(this, &PumpkinFactory::PumpkinExplode);
            p->isFull.Remove(this, &PumpkinFactory::Pause);
        }
}

Pumpkin* PumpkinFactory::GetPumpkin() const
{
    // `currentPumpkin` counts from 1: with three pumpkins, 1 to 3 map to indexes 0 to 2, and
    // anything outside gives null.
    if (currentPumpkin < 1 || size_t(currentPumpkin) > pumpkins.size()) return nullptr;
    return pumpkins[size_t(currentPumpkin - 1)].Get();
}

engine::Routine PumpkinFactory::PumpkinExplode()
{
    StartRoutine(OnPumpkinRelease.Invoke());
    co_yield nullptr;
}

engine::Routine PumpkinFactory::StartPumpking()
{
    if (pumpkins.empty()) co_return;
    // Wraps to the first after the last, so three pumpkins come as 1, 2, 3, 1.
    if (++currentPumpkin > int(pumpkins.size())) currentPumpkin = 1;
    if (auto* pumpkin = GetPumpkin()) co_await pumpkin->Appear();
}

// CandysFactory ----------------------------------------------------------------------------

void CandysFactory::Start()
{
    if (candysBlueprints.size() < positions.size())
        engine::Log::Warning("[CandysFactory] " + std::to_string(candysBlueprints.size()) + " candy templates for " +
                             std::to_string(positions.size()) + " places; the places past the templates stay empty");
}

// A place needs both a position and a template: five positions with three templates give three
// places.
size_t CandysFactory::Places() const { return std::min(positions.size(), candysBlueprints.size()); }

Candy* CandysFactory::TakeCandy()
{
    if (currentCandy < 0 || size_t(currentCandy) >= candysBlueprints.size()) return nullptr;
    // Once as many candies have been used as there are templates, the old objects come back in the
    // order they were first used up. Until then a new copy is made from the template.
    if (usedCandys.size() == candysBlueprints.size()) return usedCandys[size_t(currentCandy)].Get();
    auto* blueprint = candysBlueprints[size_t(currentCandy)].Get();
    if (!blueprint) return nullptr;
    return TappableKit::ActiveCopyOf<Candy>(blueprint, GetTransform(),
                                            "[CandysFactory] a candy template has no candy; no candy made");
}

void CandysFactory::PutOnPlace(Candy* candy, int place, Pumpkin* pumpkin)
{
    if (!Holds(screenCandys, candy)) screenCandys.push_back(candy);
    // A reused candy may still hang under a pumpkin's place, so it is brought back under the
    // factory before it is positioned.
    candy->GetTransform()->SetParent(GetTransform(), true);
    if (size_t(place) < positions.size() && positions[size_t(place)])
        candy->GetTransform()->SetPosition(positions[size_t(place)]->Position());
    candy->id = place;
    // These subscriptions last for one stay on screen. AddCandy removes them, so a reused candy
    // does not report twice or feed an earlier pumpkin.
    candy->OnCandyFree.Add(this, &CandysFactory::AddCandy);
    candy->OnCandyTap.Add(this, &TappableFactory::ResetCursor);
    if (pumpkin) candy->OnAddCandy.Add(pumpkin, &Pumpkin::AddCandy);
}

void CandysFactory::PointAtLast()
{
    if (screenCandys.empty()) return;
    auto* hint = cursor.Get();
    auto* last = screenCandys.back().Get();
    if (hint && last) hint->SetCurrentHint(last->GetTransform()->Position());
}

engine::Routine CandysFactory::Spawn()
{
    auto* pumpkin = pumpkinFactory ? pumpkinFactory->GetPumpkin() : nullptr;
    currentCandy = 0;
    const size_t places = Places();
    for (size_t i = 0; i < places; ++i) {
        if (auto* candy = TakeCandy()) {
            PutOnPlace(candy, int(i), pumpkin);
            // Counted apart from the place `i`, because AddCandy can also advance it during the
            // wait below. The other branch counts too, so a missing template is skipped instead of
            // being tried for every remaining place.
            ++currentCandy;
            candy->StartRoutine(candy->Show());
            PointAtLast();
        } else {
            ++currentCandy;
        }
        co_await engine::WaitForSeconds{kLayOutEvery};
    }
}

void CandysFactory::AddCandy(Candy* candy)
{
    auto* pumpkin = pumpkinFactory ? pumpkinFactory->GetPumpkin() : nullptr;
    // Listed before TakeCandy runs, since that decides between a copy and an old candy by the size
    // of this list.
    if (!Holds(usedCandys, candy)) usedCandys.push_back(candy);
    std::erase_if(screenCandys, [candy](const engine::Ref<Candy>& c) { return c.Get() == candy; });
    candy->OnCandyFree.Remove(this, &CandysFactory::AddCandy);
    candy->OnCandyTap.Remove(this, &TappableFactory::ResetCursor);
    if (pumpkin) candy->OnAddCandy.Remove(pumpkin, &Pumpkin::AddCandy);
    // With eight templates and three places laid out untouched, the first candy eaten is replaced
    // from index 3. From 8 on nothing is left, and places stay empty until the next Spawn resets
    // the index.
    if (size_t(currentCandy) < candysBlueprints.size()) {
        if (auto* next = TakeCandy()) {
            // The new candy inherits the place of the one just eaten through its `id`.
            PutOnPlace(next, candy->id, pumpkin);
            next->StartRoutine(next->Show());
        }
    }
    PointAtLast();
    ++currentCandy;
}

// GameMng ----------------------------------------------------------------------------------

GameMng::GameMng() : TappableKit::RepeatVoiced(this, [this] { return intro; }) {}

void GameMng::Start() { StartRoutine(Run()); }

void GameMng::OnDestroy()
{
    _repeat.Leave();
    if (auto* pumpkins = pumpkinFactory.Get()) pumpkins->OnPumpkinRelease.Remove(this, &GameMng::PumpkinDone);
}

engine::Routine GameMng::Run()
{
    _repeat.Join();
    if (auto* pumpkins = pumpkinFactory.Get()) {
        // Subscribed before the first pumpkin appears, so its explosion cannot be missed.
        pumpkins->OnPumpkinRelease.Add(this, &GameMng::PumpkinDone);
        // Awaited so that a current pumpkin exists when Spawn asks for it; otherwise the candies
        // would have nothing to feed.
        co_await pumpkins->StartPumpking();
    }
    if (auto* candies = candysFactory.Get()) StartRoutine(candies->Spawn());
    // Not awaited: the intro is spoken while the candies are being laid out.
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(intro, 1));
}

engine::Routine GameMng::PumpkinDone()
{
    ++currPumpkin;
    // A limit below 1 means an endless game. With 3, two explosions bring new pumpkins and the
    // third finishes.
    if (maxPumpkins >= 1 && currPumpkin >= maxPumpkins) {
        GameEventManager::TriggerFinish();
        co_return;
    }
    if (auto* pumpkins = pumpkinFactory.Get()) co_await pumpkins->StartPumpking();
    // Started after the new pumpkin has appeared, so the fresh candies are tied to it and not to
    // the one that burst.
    if (auto* candies = candysFactory.Get()) StartRoutine(candies->Spawn());
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_30
