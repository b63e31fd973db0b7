/*
 * Fires bursts from a looping routine at random places, and stops that routine as soon as a
 * pointer event arrives. Both paths end in PlayAnimation, which tests the spot, takes a copy from
 * the pool, plays it once and deactivates it for reuse. The clock tiemr is shared: PlaySalute
 * zeroes it, Update counts it up to 3 and then restarts the routine, and drags read it as their
 * rate limit.
 */
#include "GameContents/games/tap/LantorixManagement_tap_27e092f6/Fireworks.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::LantorixManagement_tap_27e092f6 {

namespace {

// The phases of the show of its own: bursts, and the wait after each.
struct Phase {
    int bursts;
    float wait;
};
// One round is 37 bursts in about 10.35 s: 6 x 0.8 + 10 x 0.03 + 6 x 0.8 + 15 x 0.03.
constexpr Phase kPhases[] = {{6, 0.8f}, {10, 0.03f}, {6, 0.8f}, {15, 0.03f}};

} // namespace

void FireworkAnimationHandler::Start()
{
    if (skeletons.empty()) engine::Log::Warning("[FireworkAnimationHandler] no firework templates: no burst is seen");
    pool = std::make_unique<LantorixKit::Pool<engine::SkeletonGraphic>>(skeletons, 4, GetTransform());
    StartShow();
}

void FireworkAnimationHandler::StartShow()
{
    isAutoSalute = true;
    cotask = StartRoutine(Salute());
}

engine::Routine FireworkAnimationHandler::Salute()
{
    isAutoSalute = true;
    // The four phases again and again until a touch stops the show.
    while (true)
        for (const auto& phase : kPhases)
            for (int i = 0; i < phase.bursts; ++i) {
                PlayAnimation(RandomPositionInScreen());
                co_await engine::WaitForSeconds{phase.wait};
            }
}

engine::Vector3 FireworkAnimationHandler::RandomPositionInScreen() const
{
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // On a 1920 by 1080 screen this gives x from 576 to 1344 and y from 216 to 864.
    return {engine::Random::Range(0.3f * w, 0.7f * w), engine::Random::Range(0.2f * h, 0.8f * h), 0};
}

bool FireworkAnimationHandler::IsUI(engine::Vector3 position) const
{
    auto* events = engine::EventSystem::Current();
    if (!events) return false;
    engine::PointerEventData pointer(events);
    pointer.position = {position.x, position.y};
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(pointer, hits);
    const std::string& own = GetSceneObject()->Name();
    // The toy's own graphic is skipped by name and the backgrounds by their marker. Any other hit
    // blocks the burst, even a child of the toy.
    for (const auto& hit : hits) {
        auto* obj = hit.sceneObject.Get();
        if (obj && obj->Name() != own && !obj->GetComponent<BackgroundTarget>()) return true;
    }
    return false;
}

void FireworkAnimationHandler::PlayAudio()
{
    if (audioClips.empty()) return;
    const auto& clip = audioClips[std::size_t(engine::Random::Range(0, int(audioClips.size())))];
    // Bursts never talk over each other.
    if (auto* source = audioSource.Get(); source && clip && !source->IsPlaying()) source->PlayOneShot(clip);
}

void FireworkAnimationHandler::PlayAnimation(engine::Vector3 position)
{
    // The hit test comes first, so a blocked spot makes no sound, takes no copy and is not
    // counted.
    if (IsUI(position)) return;
    PlayAudio();
    auto* burst = pool ? pool->GetFreeElement() : nullptr;
    if (!burst) return;
    ++_bursts;
    if (!colors.empty()) burst->SetColor(colors[std::size_t(engine::Random::Range(0, int(colors.size())))]);
    burst->GetTransform()->SetPosition({position.x, position.y, 0});
    auto* state = burst->GetAnimationState();
    auto entry = state ? state->SetAnimation(0, animation, false) : nullptr;
    engine::Ref<engine::SkeletonGraphic> held = burst;
    // Without an entry no completion would ever come, and the copy would stay active and lost to
    // the pool, so it is given back here.
    if (!entry) {
        burst->GetSceneObject()->SetActive(false);
        return;
    }
    entry->OnComplete().Add([held](engine::TrackEntry*) {
        if (auto* b = held.Get()) b->GetSceneObject()->SetActive(false);
    });
}

void FireworkAnimationHandler::PlaySalute(engine::PointerEventData& eventData)
{
    PlayAnimation({eventData.position.x, eventData.position.y, 0});
    // This runs even when the burst was blocked: a touch on an element of the interface ends the
    // show too.
    if (cotask) StopRoutine(cotask);
    cotask = {};
    tiemr = 0;
    isAutoSalute = false;
}

void FireworkAnimationHandler::OnPointerDown(engine::PointerEventData& eventData) { PlaySalute(eventData); }

void FireworkAnimationHandler::OnPointerMove(engine::PointerEventData& eventData)
{
    if (tiemr >= 0.1f) PlaySalute(eventData);
}

void FireworkAnimationHandler::Update()
{
    // The clock stays at 3 until the next PlaySalute, and isAutoSalute then keeps a second routine
    // from starting beside the running one.
    if (tiemr < 3.0f) {
        tiemr += engine::Time::DeltaTime();
        return;
    }
    if (!isAutoSalute) StartShow();
}

} // namespace GameContents::LantorixManagement_tap_27e092f6
