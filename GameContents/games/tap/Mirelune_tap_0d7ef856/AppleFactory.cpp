/*
 * Keeps the play area supplied with apples. Each spawn takes an apple from `freeApples` or builds
 * one from the template, then PlaceApple finds it a spot, dresses it and starts its Show. When the
 * apple is done, its OnAppleFree event brings it to AddApple, which moves it from `activeApples`
 * back to the free list. The hint cursor follows the newest active apple through these changes.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleFactory.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

engine::Routine AppleFactory::Spawn()
{
    StartRoutine(TappableFactory::Spawn());
    StartRoutine(StartSpawn());
    while (spawn) {
        spawnTimer -= engine::Time::DeltaTime();
        if (spawnTimer < 0) {
            Apple* apple = nullptr;
            // Entries whose reference has gone null are dropped on the way; a new apple is made
            // only when the list yields none.
            while (!apple && !freeApples.empty()) {
                apple = freeApples.front().Get();
                freeApples.pop_front();
            }
            if (!apple) apple = CreateApple();
            if (apple) PlaceApple(apple);
            // The timer restarts from the full interval instead of carrying the overshoot, so a
            // slow frame delays the later spawns too.
            spawnTimer = kSpawnEvery;
        }
        co_yield nullptr;
    }
    if (auto* hint = cursor.Get()) hint->Enable(false);
}

engine::Routine AppleFactory::StartSpawn()
{
    for (int i = 0; i < startAmount; ++i)
        if (auto* apple = CreateApple()) PlaceApple(apple);
    PointAtNewest();
    spawnTimer = kSpawnEvery;
    co_yield nullptr;
}

Apple* AppleFactory::CreateApple()
{
    auto* blueprint = appleBlueprint.Get();
    if (!blueprint) {
        engine::Log::Warning("[AppleFactory] no apple template; no apple made");
        return nullptr;
    }
    auto* apple = TappableKit::ActiveCopyOf<Apple>(blueprint, GetTransform(),
                                                   "[AppleFactory] the apple template has no apple; no apple made");
    if (!apple) return nullptr;
    // Subscribed once, when the apple is made, since reuse keeps the same object; subscribing in
    // PlaceApple would count a reused apple twice.
    apple->OnAppleFree.Add(this, &AppleFactory::AddApple);
    apple->OnAppleTap.Add(this, &TappableFactory::ResetCursor);
    apple->OnAppleTap.Add(this, &AppleFactory::CountApple);
    _made.push_back(apple);
    return apple;
}

void AppleFactory::PlaceApple(Apple* apple)
{
    // The place is chosen before the apple joins `activeApples`, or it would be tested against its
    // own old position.
    const engine::Vector2 at = GetRandPos();
    apple->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    if (!skins.empty()) apple->SetSkin(skins[size_t(engine::Random::Range(0, int(skins.size())))]);
    else engine::Log::Warning("[AppleFactory] no apple skins; the apple keeps its look");
    // Show starts the countdown from the life span, so the span is set first.
    apple->SetLifeTimer(tappableLifetime);
    activeApples.push_back(apple);
    PointAtNewest();
    apple->StartRoutine(apple->Show());
}

void AppleFactory::PointAtNewest()
{
    if (activeApples.empty()) return;
    auto* hint = cursor.Get();
    auto* newest = activeApples.back().Get();
    if (hint && newest) hint->SetCurrentHint(newest->GetTransform()->Position());
}

void AppleFactory::AddApple(Apple* apple)
{
    if (auto* zone = saveZone.Get()) apple->GetTransform()->SetPosition(zone->Position());
    auto it = std::find_if(activeApples.begin(), activeApples.end(), [apple](const engine::Ref<Apple>& a) { return a.Get() == apple; });
    // Leaving the active list is what opens the apple's spot to GetRandPos again.
    if (it != activeApples.end()) activeApples.erase(it);
    freeApples.push_back(apple);
    PointAtNewest();
}

engine::Vector2 AppleFactory::GetRandPos()
{
    const engine::Vector2 area = AreaSize();
    const float w = area.x, h = area.y;
    float x = engine::Random::Range(-w / 2, w / 2);
    float y = engine::Random::Range(-h / 2, h / 2);
    // A shifted point can land on an apple tested earlier, so the whole list is checked again
    // until a pass moves nothing. In a crowded area the passes run out and the last point is
    // returned even if covered.
    for (int pass = 0; pass < kPlacePasses; ++pass) {
        bool free = true;
        for (auto& ref : activeApples) {
            auto* apple = ref.Get();
            if (!apple) continue;
            const auto local = apple->GetTransform()->LocalPosition();
            const engine::Vector2 size = apple->GetSize();
            const float sw = size.x, sh = size.y;
            // Only the point is tested, not the new apple's own size, so neighbours may overlap.
            // An apple at x 0 with width 100 blocks 49 but not 50, if y is inside too.
            if (local.x - sw / 2 < x && x < local.x + sw / 2 && local.y - sh / 2 < y && y < local.y + sh / 2) {
                free = false;
                // The step is 0.3 of the apple's size, away from the near edge. With an area 1000
                // wide and an apple 100 wide, 460 moves right to 490, but 480 would reach 510 and
                // goes left to 450.
                if (x + 0.3f * sw < w / 2) x += 0.3f * sw;
                else if (x - 0.3f * sw > -w / 2) x -= 0.3f * sw;
                if (y + 0.3f * sh < h / 2) y += 0.3f * sh;
                else if (y - 0.3f * sh > -h / 2) y -= 0.3f * sh;
            }
        }
        if (free) break;
    }
    return {x, y};
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
