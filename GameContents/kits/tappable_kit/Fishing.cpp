/*
 * Runs a pond in which a tap on a fish sets off a chain of events and routines. The factory's
 * Awake gives the fish their bounds, bucket and listeners. A tapped fish invokes OnHooked, which
 * runs the fisher's CatchFish; that stops the fish, pulls it in, lets it jump and invokes
 * OnCatched, which runs the factory's ReplaceFish to bring in another. Listeners taken off during
 * a catch are put back by Prepare when the fish returns. The fisher's busy flag, first cleared by
 * StartFishing, lets one catch run at a time.
 */
#include "GameContents/kits/tappable_kit/Fishing.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/Lerper.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace GameContents::TappableKit {

namespace {
engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

void PlayEffect(const engine::AudioClipPtr& clip)
{
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(clip, 1);
}

// Sets `animation` on track 0 (when the rig has it); the entry, or null.
engine::TrackEntry* SetTrack(engine::SkeletonGraphic* rig, const std::string& animation, bool loop)
{
    // Callers must expect null and must not wait on an animation that did not begin.
    if (!rig || !rig->GetAnimationState() || !rig->GetSkeletonData() || !rig->GetSkeletonData()->FindAnimation(animation))
        return nullptr;
    return rig->GetAnimationState()->SetAnimation(0, animation, loop).get();
}

constexpr float kRadToDeg = 57.29577951308232f;
} // namespace

FishingForm FishingForm::Bar()
{
    FishingForm f;
    f.boundsFromTransforms = true;
    f.aimPast = 1000;
    f.minSpeed = 100;
    f.maxSpeed = 170;
    f.handFollowsFish = true;
    f.tellsGame = true;
    return f;
}

// HintChecker ------------------------------------------------------------------------------

void HintChecker::StartHintCheck()
{
    if (auto* hint = cursor.Get()) {
        hint->SetCurrentHint(GetTransform()->Position());
        hint->Enable(true);
    }
}

void HintChecker::ResetCursor()
{
    if (auto* hint = cursor.Get()) hint->Reset();
}

// Fish -------------------------------------------------------------------------------------

bool Fish::Turned() const { return std::abs(std::abs(GetTransform()->LocalEulerAngles().y) - 180.0f) < 1.0f; }

void Fish::DrawSpeed()
{
    // Without a range the speed field stays as it was set: minSpeed and maxSpeed both 0 make
    // DrawsSpeed false.
    if (form.DrawsSpeed()) speed = float(engine::Random::Range(form.minSpeed, form.maxSpeed));
}

void Fish::FlipLeft(bool left)
{
    DrawSpeed();
    GetTransform()->SetLocalEulerAngles({0, left ? 0.0f : 180.0f, 0});
}

// Reads form, so form has to be set before Awake for the first speed to come from its range.
void Fish::Awake() { DrawSpeed(); }

// The target is set here and at the turns only: a fish brought back keeps the one it had.
void Fish::Start()
{
    // Needs the bounds from the factory's Awake. With lines at 100 and 900 and aimPast 1000, a
    // turned fish aims at -900, any other at 1900.
    dir = {Turned() ? minX - form.aimPast : maxX + form.aimPast, GetTransform()->Position().y, 0};
}

void Fish::Update()
{
    if (!moving) return;
    auto* t = GetTransform();
    const auto p = t->Position();
    // With aimPast 0 the target is the line itself and the step below stops exactly on it, so a
    // plain > would leave the fish resting there.
    if (p.x >= maxX) {
        FlipLeft(false);
        dir = {minX - form.aimPast, p.y, 0};
    }
    if (p.x <= minX) {
        FlipLeft(true);
        dir = {maxX + form.aimPast, p.y, 0};
    }
    const engine::Vector3 to = dir - p;
    const float left = to.Magnitude();
    const float step = speed * engine::Time::DeltaTime();
    // Landing on dir within one step prevents overshoot and a division by zero. Speed 166 over
    // 0.02 s is a step of 3.32, so with 10 left the fish covers 0.332 of the way.
    t->SetPosition(left <= step ? dir : p + to * (step / left));
}

void Fish::OnPointerDown(engine::PointerEventData&)
{
    if (!moving) return;
    // Raised even while the fisher is busy: the tap still restarts the hint, but CatchFish returns
    // at once and the fish swims on.
    OnFishTap.Raise();
    StartRoutine(OnHooked.Invoke(this));
}

void Fish::Reset()
{
    moving = true;
    SetTrack(skeleton.Get(), "idle", true);
    if (anim && appear) anim->Play(appear);
}

engine::Routine Fish::Catch()
{
    // Stops Update and further taps until Reset, as swimming would work against the pull of the
    // line.
    moving = false;
    SetTrack(skeleton.Get(), "to_hook", false);
    co_yield nullptr;
}

engine::Routine Fish::JumpBuscket()
{
    if (anim && disappear) anim->Play(disappear);
    auto* t = GetTransform();
    float elapsed = 0;
    const float startY = t->Position().y;
    // Five times the jump point's height above the start: from y 100 with the point at 120 this is
    // 100, so a curve value of 0.5 puts the fish at 150.
    const float height = jump ? (jump->Position().y - startY) * 5 : 0.0f;
    // The speed that covers the straight distance in jumpTime: 80 units in 0.4 s is 200 a second.
    // The curve moves y too, so the flight can last longer.
    const float jumpSpeed = jumpTime > 0 ? (Flat(t->Position()) - bucket).Magnitude() / jumpTime : 0.0f;
    while ((Flat(t->Position()) - bucket).Magnitude() > 0.5f) {
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        engine::Vector2 at = Flat(t->Position());
        const engine::Vector2 to = bucket - at;
        const float left = to.Magnitude();
        // Without a jump time the fish lands at once.
        const float step = jumpSpeed > 0 ? std::min(jumpSpeed * dt, left) : left;
        at = at + to * (left > 0 ? step / left : 0.0f);
        // Once jumpTime is over the curve lets go of y and the straight step takes the fish to the
        // bucket, which the loop needs in order to end.
        if (jumpTime > 0 && elapsed / jumpTime < 1) at.y = startY + curve.Evaluate(elapsed / jumpTime) * height;
        t->SetPosition({at.x, at.y, 0});
        co_yield nullptr;
    }
}

// Fisher -----------------------------------------------------------------------------------

void Fisher::Start()
{
    // Keeps the rest pose, which CatchFish restores after aiming and stretching the line.
    if (rod) {
        rodAngle = rod->LocalEulerAngles();
        const auto size = rod->SizeDelta();
        rodSize = {size.x, size.y, 0};
    }
    if (hook) {
        hookAngle = hook->LocalEulerAngles();
        hookPos = hook->Position();
    }
}

IFishingGame* Fisher::Game() const
{
    return form.tellsGame ? dynamic_cast<IFishingGame*>(_gameMng.Get()) : nullptr;
}

void Fisher::Loop(const std::string& animation) { SetTrack(skeleton.Get(), animation, true); }

engine::Routine Fisher::PlayOnce(const std::string& animation)
{
    auto* entry = SetTrack(skeleton.Get(), animation, false);
    if (!entry) co_return;
    // Shared with the callbacks, which may outlive this routine. An interruption counts as an end
    // too, or a replaced animation would leave the catch waiting.
    auto done = std::make_shared<bool>(false);
    entry->OnComplete().Add([done](engine::TrackEntry*) { *done = true; });
    entry->OnInterrupt().Add([done](engine::TrackEntry*) { *done = true; });
    while (!*done) co_yield nullptr;
}

engine::Routine Fisher::CatchFish(Fish* caught)
{
    if (!canvas) {
        if (auto* c = GetSceneObject()->GetComponentInParent<engine::Canvas>())
            canvas = dynamic_cast<engine::RectTransform*>(c->GetTransform());
    }
    if (busy || !caught) co_return;
    if (auto* game = Game()) game->CatchBegins();
    busy = true;
    // A Ref, because the fish may be destroyed during the waits below; it is tested again after
    // them.
    engine::Ref<Fish> fish(caught);
    fish->OnHooked.Remove(this, &Fisher::CatchFish);
    fish->StartRoutine(fish->Catch());

    engine::Vector3 pullIn = hook ? hook->Position() : engine::Vector3{};
    float length = 0;
    if (rod && hook) {
        const engine::Vector3 fishAt = fish->GetTransform()->Position();
        // Points from fish to rod. Rod at (0, 100) and fish at (100, 0) give about (-0.71, 0.71):
        // the rod turns to 135° and the hook to 45°. Closer than kAimEpsilon, both angles are 0.
        engine::Vector3 d = rod->Position() - fishAt;
        const float m = d.Magnitude();
        d = m < kAimEpsilon ? engine::Vector3{} : d * (1 / m);
        rod->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kRadToDeg});
        hook->SetLocalEulerAngles({0, 0, -std::atan2(d.x, d.y) * kRadToDeg});
        // Read again because turning the rod can carry the hook along; the line returns to this
        // aimed point.
        pullIn = hook->Position();
        float scale = canvas ? canvas->LocalScale().x : 1.0f;
        if (scale == 0) {
            engine::Log::Warning("[Fisher] the canvas's x scale is 0; the line takes the distance unscaled");
            scale = 1;
        }
        // Turns the distance into the rod's own size units: 300 at a canvas scale of 0.5 needs a
        // length of 600.
        length = (Flat(fishAt) - Flat(rod->Position())).Magnitude() / scale;
    }
    PlayEffect(catchSound);
    co_await PlayOnce("catch_start");
    Loop("catch_roll");
    if (rod && hook && fish) {
        // The stretch runs beside the awaited hook move for the same moveDur, so line and hook
        // travel together. The way back pairs them likewise and adds the fish.
        StartRoutine(Lerper::LerpSize(rod.Get(), {length, rod->SizeDelta().y}, moveDur));
        co_await Lerper::LerpPos(hook.Get(), Flat(fish->GetTransform()->Position()), moveDur);
        StartRoutine(Lerper::LerpSize(rod.Get(), {rodSize.x, rodSize.y}, moveDur));
        if (fish) StartRoutine(Lerper::LerpPos(fish->GetTransform(), Flat(pullIn), moveDur));
        co_await Lerper::LerpPos(hook.Get(), Flat(pullIn), moveDur);
        rod->SetLocalEulerAngles(rodAngle);
        hook->SetLocalEulerAngles(hookAngle);
        hook->SetPosition(hookPos);
    }
    // Not awaited: it plays while the fish jumps, and idle replaces it after the landing.
    SetTrack(skeleton.Get(), "catch_finish", false);
    if (fish) co_await fish->JumpBuscket();
    if (splashParticles) splashParticles->Play();
    // Started without waiting, so bringing in the next fish does not hold up the fisher.
    if (fish) StartRoutine(OnCatched.Invoke(fish.Get()));
    Loop("idle");
    busy = false;
    if (auto* game = Game()) game->AddPoints();
}

void Fisher::OnPointerDown(engine::PointerEventData&)
{
    if (busy || animated) return;
    animated = true;
    PlayEffect(tapSound);
    auto* entry = SetTrack(skeleton.Get(), "tap", false);
    if (!entry) {
        animated = false;
        return;
    }
    // The callback may come after the fisher is gone, so it holds a Ref rather than this.
    engine::Ref<Fisher> self(this);
    entry->OnComplete().Add([self](engine::TrackEntry*) {
        if (self) self->animated = false;
    });
    if (auto* state = skeleton->GetAnimationState(); state && skeleton->GetSkeletonData()->FindAnimation("idle"))
        state->AddAnimation(0, "idle", true, 0);
}

// FishFactory ------------------------------------------------------------------------------

void FishFactory::Prepare(Fish* fish)
{
    auto* area = rect.Get();
    const float x = GetTransform()->Position().x;
    const float half = area ? area->GetRect().width / 2 : 0.0f;
    // The position counts as the middle: x 500 and width 800 give lines at 100 and 900. Below,
    // each transform replaces its own line alone.
    float max = x + half, min = x - half;
    if (form.boundsFromTransforms) {
        if (maxTransform) max = maxTransform->Position().x;
        if (minTransform) min = minTransform->Position().x;
    }
    fish->SetBounds(max, min);
    if (bucket) fish->SetBucket(Flat(bucket->Position()));
    // CatchFish removes this listener and ReplaceFish the tap listener, so a fish needs both
    // removals before it is prepared again.
    if (rod) fish->OnHooked.Add(rod.Get(), &Fisher::CatchFish);
    if (form.handFollowsFish) fish->OnFishTap.Add(this, &FishFactory::HandTapped);
    else if (hintChecker) fish->OnFishTap.Add(hintChecker.Get(), &HintChecker::ResetCursor);
}

void FishFactory::HandTapped()
{
    if (form.resetHand && hand) form.resetHand(hand.Get());
}

void FishFactory::PickHelperFish()
{
    if (fishes.empty()) return;
    // The upper end is left out, so the index stays in range. A missing fish may be drawn; Update
    // then leaves the hand where it is.
    currentHelperFish = fishes[size_t(engine::Random::Range(0, int(fishes.size())))];
}

void FishFactory::Update()
{
    if (!form.handFollowsFish || !hand || !currentHelperFish) return;
    hand->GetTransform()->SetPosition(currentHelperFish->GetTransform()->Position());
}

void FishFactory::Awake()
{
    // Has to precede Prepare, which takes the turning lines from rect.
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (rod) rod->OnCatched.Add(this, &FishFactory::ReplaceFish);
    if (fishes.empty()) engine::Log::Warning("[FishFactory] no fish; no fish will be brought in after a catch");
    if (spawns.empty()) engine::Log::Warning("[FishFactory] no spawn areas; new fish come in at the factory");
    const auto missing = std::count_if(fishes.begin(), fishes.end(), [](const engine::Ref<Fish>& f) { return !f; });
    if (missing > 0)
        engine::Log::Warning("[FishFactory] " + std::to_string(missing) + " of the scene's fish are missing; they are skipped");
    const auto lost =
        std::count_if(spawns.begin(), spawns.end(), [](const engine::Ref<engine::RectTransform>& r) { return !r; });
    if (lost > 0)
        engine::Log::Warning("[FishFactory] " + std::to_string(lost) +
                             " spawn areas are missing; a fish drawn to one comes in at the factory");
    if (form.boundsFromTransforms && (!maxTransform || !minTransform))
        engine::Log::Warning("[FishFactory] a turning line's transform is missing; its line is the factory's edge");
    for (auto& fish : fishes)
        if (fish) Prepare(fish.Get());
    if (form.handFollowsFish) PickHelperFish();
}

void FishFactory::OnDestroy()
{
    if (rod) rod->OnCatched.Remove(this, &FishFactory::ReplaceFish);
}

engine::Routine FishFactory::ReplaceFish(Fish* caught)
{
    // Mirrors the choice made in Prepare, so form and hintChecker must not change in between.
    if (caught && form.handFollowsFish) caught->OnFishTap.Remove(this, &FishFactory::HandTapped);
    else if (caught && hintChecker) caught->OnFishTap.Remove(hintChecker.Get(), &HintChecker::ResetCursor);
    Fish* next = nullptr;
    // The first catch finds no free fish and copies a template; caught fish A is then stored. The
    // second catch takes A and stores B. Copies do not join fishes, which stays the list of
    // templates.
    if (freefishes.empty()) {
        std::vector<Fish*> templates;
        for (auto& f : fishes)
            if (f) templates.push_back(f.Get());
        if (!templates.empty()) {
            auto* original = templates[size_t(engine::Random::Range(0, int(templates.size())))];
            auto* copy = engine::Instantiate(original->GetSceneObject(), GetTransform());
            copy->SetActive(true);
            next = copy->GetComponent<Fish>();
        }
    } else {
        // Drawn before the caught fish is stored, so the one just landed does not come straight
        // back.
        const size_t i = size_t(engine::Random::Range(0, int(freefishes.size())));
        next = freefishes[i].Get();
        freefishes.erase(freefishes.begin() + long(i));
    }
    // The caught fish stays in the bucket until it is picked.
    if (caught) freefishes.push_back(caught);
    if (!next) co_return;
    engine::Vector3 at = GetTransform()->Position();
    if (!spawns.empty()) {
        if (auto* area = spawns[size_t(engine::Random::Range(0, int(spawns.size())))].Get()) {
            // The height is random within the area, x is its centre: centre y 300 and height 200
            // give 200 to 400.
            const float h = area->GetRect().height;
            const auto centre = area->Position();
            at = {centre.x, engine::Random::Range(centre.y - h / 2, centre.y + h / 2), 0};
        }
    }
    next->GetTransform()->SetPosition({at.x, at.y, 0});
    // Bounds, bucket and listeners are in place before Reset lets the fish swim and take taps
    // again.
    Prepare(next);
    next->Reset();
    if (form.handFollowsFish) PickHelperFish();
    co_yield nullptr;
}

} // namespace GameContents::TappableKit
