/*
 * Runs the life of the falling pills and the loop that drops them. Each second the spawn loop
 * takes a pill, gives it a jar, a waypoint and a life span, then starts Show, which lets it fall.
 * From there either a tap starts Pop or the run-out timer starts Hide. Both clear isActive before
 * their first wait, so only one of them ends a given showing, and both raise OnPillFree, which
 * puts the pill in the queue for reuse.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Pills.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/Lerper.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_57 {

using TappableKit::AudioMng;

float Pill::Scale() const { return canvas ? canvas->ScaleFactor() : 1.0f; }

// Hide clears isActive at once, so the timer starts it a single time. The fall hangs on moving
// instead, so an expired pill goes on falling while its hide clip plays.
void Pill::Update()
{
    if (!canvas) canvas = GetSceneObject()->GetComponentInParent<engine::Canvas>();
    const float dt = engine::Time::DeltaTime();
    if (isActive) {
        timer -= dt;
        if (timer < 0) StartRoutine(Hide());
    }
    if (moving) {
        auto* t = GetTransform();
        // The fall scales with the canvas: speed 100 at a scale factor of 2 moves 200 units down
        // per second.
        t->SetPosition(t->Position() - engine::Vector3{0, speed * Scale() * dt, 0});
    }
}

void Pill::OnPointerDown(engine::PointerEventData&)
{
    if (!isActive) return;
    OnPillTap.Raise();
    StartRoutine(Pop());
}

engine::Routine Pill::Show()
{
    if (anim && showClip) anim->Play(showClip);
    moving = true;
    isActive = true;
    timer = lifeTimer;
    co_yield nullptr;
}

engine::Routine Pill::Hide()
{
    isActive = false;
    if (anim && hideClip) anim->Play(hideClip);
    co_await engine::WaitForSeconds{kHideWait};
    moving = false;
    OnPillFree.Raise(this);
}

engine::Routine Pill::Pop()
{
    isActive = false;
    moving = false;
    if (anim && smallerClip) anim->Play(smallerClip);
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(jumpSound, 1);
    auto* t = GetTransform();
    const float hop = Scale() * kHopSpeed;
    auto flat = [&] {
        const auto p = t->Position();
        return engine::Vector2{p.x, p.y};
    };
    // At scale 1 a pill 750 units away gets 750 / 1500 = 0.5 s, which is also the span over which
    // the curve is read.
    const float moveTime = (flat() - waypoint).Magnitude() / hop;
    float elapsed = 0;
    // The distance is held against moveTime itself, so the hop stops within that many units.
    while ((flat() - waypoint).Magnitude() > moveTime) {
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        const engine::Vector2 at = flat();
        const engine::Vector2 to = waypoint - at;
        const float left = to.Magnitude();
        // Capped at the distance left, so a long frame does not carry the pill past the waypoint.
        const float step = std::min(hop * dt, left);
        engine::Vector2 next = left > 0 ? at + to * (step / left) : at;
        const float lift = curve.Evaluate(moveTime > 0 ? elapsed / moveTime : 1.0f) * kHopHeight * Scale();
        t->SetPosition({next.x, next.y + lift, 0});
        co_yield nullptr;
    }
    const engine::Vector3 start = t->Position();
    const engine::Vector3 jar{jarPos.x, jarPos.y, 0};
    for (float dropped = 0; dropped < kDropTime; dropped += engine::Time::DeltaTime()) {
        t->SetPosition(start + (jar - start) * TappableKit::Lerper::SmoothStep(dropped / kDropTime));
        co_yield nullptr;
    }
    // The loop ends before the fraction reaches 1, so the last stretch to the jar is set here.
    t->SetPosition(jar);
    OnPillFree.Raise(this);
    co_yield nullptr;
}

void PillsFactory::Start()
{
    if (pillsBlueprint.empty()) engine::Log::Warning("[PillsFactory] no pill templates; no pills will fall");
    if (waypoints.size() < jars.size())
        engine::Log::Warning("[PillsFactory] fewer waypoints than jars; a jar without one hops its pills from the origin");
}

Pill* PillsFactory::NextPill()
{
    // Below six waiting pills a new one is made. At six the oldest is taken and five stay queued;
    // if its object is gone, the code falls through and makes a new pill.
    if (freePills.size() >= kReuseFrom) {
        auto pill = freePills.front();
        freePills.pop_front();
        if (pill) return pill.Get();
    }
    if (pillsBlueprint.empty()) return nullptr;
    auto* blueprint = pillsBlueprint[size_t(engine::Random::Range(0, int(pillsBlueprint.size())))].Get();
    if (!blueprint) return nullptr;
    auto* pill = TappableKit::ActiveCopyOf<Pill>(blueprint, GetTransform(),
                                                 "[PillsFactory] a pill template has no pill; no pill made");
    if (!pill) return nullptr;
    // Subscribed only when made: doing it again on reuse would queue the pill twice per showing.
    pill->OnPillFree.Add(this, &PillsFactory::AddPill);
    pill->OnPillTap.Add(this, &TappableFactory::ResetCursor);
    _made.push_back(pill);
    return pill;
}

engine::Routine PillsFactory::Spawn()
{
    StartRoutine(TappableFactory::Spawn());
    if (auto* hint = cursor.Get(); hint && hintPos) hint->SetCurrentHint(hintPos->Position());
    while (spawn) {
        spawnTimer -= engine::Time::DeltaTime();
        if (spawnTimer < 0) {
            const float w = AreaSize().x;
            const float x = engine::Random::Range(-w / 2, w / 2);
            if (auto* pill = NextPill()) {
                pill->GetTransform()->SetLocalPosition({x, 0, 0});
                // The loop runs to the end, so when several jars take the same shape the last one
                // in the list wins. Positions are read at each drop, so later pills follow a jar
                // that has moved.
                for (size_t i = 0; i < jars.size(); ++i) {
                    auto* jar = jars[i].Get();
                    if (!jar || jar->GetPillType() != pill->GetPillType()) continue;
                    engine::Vector2 point{0, 0};
                    if (i < waypoints.size() && waypoints[i]) point = {waypoints[i]->Position().x, waypoints[i]->Position().y};
                    const auto p = jar->GetTransform()->Position();
                    pill->SetJar({p.x, p.y}, point);
                }
                // Must come before Show, which copies the life span into its countdown.
                pill->SetLifeTimer(pillTimer);
                pill->StartRoutine(pill->Show());
            }
            // Reset even when no pill could be made, so a failure is tried again a second later
            // and not every frame.
            spawnTimer = kSpawnEvery;
        }
        co_yield nullptr;
    }
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_57
