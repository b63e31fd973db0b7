/*
 * Creates tweens and controls them in bulk through the engine's TweenManager. New tweens pass
 * through Launch, which copies the manager's defaults into the core and then registers it. Bulk
 * calls walk a snapshot of the manager's tweens and act on those the filter matches; an empty
 * filter matches everything. With no manager, creation yields a null core, bulk calls and counts
 * give 0 or an empty result, and the setters do nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <string>

namespace engine {

std::shared_ptr<detail::TweenCore> detail::Launch(std::shared_ptr<TweenCore> core)
{
    auto* manager = TweenManager::Instance();
    if (!manager) {
        Log::Error("Tween: no engine is running; the tween was not made");
        return nullptr;
    }
    // The defaults are copied at creation, so changing them later affects only tweens launched
    // afterwards. They also overwrite whatever the caller put in these fields, so a caller's own
    // values must be set after Launch.
    const TweenDefaults& d = manager->defaults;
    // A sequence keeps the Linear ease from its constructor. Its ease bends the whole timeline, so
    // a default such as OutQuad would distort the timing of every child.
    if (!core->isSequence) {
        core->ease = d.ease;
        core->easeParam = d.easeParam;
        core->easePeriod = d.easePeriod;
    }
    core->autoKill = d.autoKill;
    core->loopType = d.loopType;
    core->updateType = d.updateType;
    core->unscaled = d.unscaled;
    // The manager can refuse the core; callers then get null and must check before touching it.
    if (!manager->Add(core)) return nullptr;
    return core;
}

void detail::WarnNullTarget(const char* what) { Log::Warning(std::string(what) + ": the target is null"); }

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale)
{
    auto core = std::make_shared<detail::CallCore>();
    core->call = std::move(callback);
    // The wait is the tween's duration, not a start delay. A negative delay becomes 0.
    core->duration = std::max(0.0f, delay);
    auto launched = detail::Launch(std::move(core));
    if (launched) {
        // Set after Launch because Launch has just written the default ease and time mode over
        // these two fields.
        launched->ease = Ease::Linear;
        launched->unscaled = ignoreTimeScale;
    }
    return Tween(std::move(launched));
}

engine::Sequence Tweens::Sequence()
{
    return engine::Sequence(detail::Launch(std::make_shared<detail::SequenceCore>()));
}

namespace {
// The matching tweens, copied first: the actions run callbacks that may add or kill tweens.
template <class F>
int ForEach(const detail::TweenFilter& filter, F&& action)
{
    auto* manager = TweenManager::Instance();
    if (!manager) return 0;
    int n = 0;
    for (auto& core : manager->Snapshot()) {
        // Tested again for each tween, since an action on an earlier one may have run a callback
        // that killed this one. Tweens skipped here are left out of the returned count.
        if (!core->alive || !filter.Matches(*core)) continue;
        action(*core);
        ++n;
    }
    return n;
}
} // namespace

int Tweens::Kill(const detail::TweenFilter& filter, bool complete)
{
    return ForEach(filter, [&](detail::TweenCore& c) { c.Kill(complete); });
}

int Tweens::Complete(const detail::TweenFilter& filter, bool withCallbacks)
{
    int n = 0;
    ForEach(filter, [&](detail::TweenCore& c) {
        // Read before Complete changes the state. A matching tween that is complete already still
        // gets the call but is not counted: with three matches, one of them complete, the result
        // is 2.
        if (!c.complete) ++n;
        c.Complete(withCallbacks);
    });
    return n;
}

int Tweens::Pause(const detail::TweenFilter& filter)
{
    return ForEach(filter, [](detail::TweenCore& c) { c.Pause(); });
}

int Tweens::Play(const detail::TweenFilter& filter)
{
    return ForEach(filter, [](detail::TweenCore& c) { c.Play(); });
}

int Tweens::Restart(const detail::TweenFilter& filter)
{
    return ForEach(filter, [](detail::TweenCore& c) { c.Restart(true, -1); });
}

int Tweens::Rewind(const detail::TweenFilter& filter)
{
    return ForEach(filter, [](detail::TweenCore& c) { c.Rewind(true); });
}

bool Tweens::IsTweening(const detail::TweenFilter& filter, bool playingOnly)
{
    auto* manager = TweenManager::Instance();
    if (!manager) return false;
    for (auto& core : manager->Snapshot()) {
        if (!filter.Matches(*core)) continue;
        // Without playingOnly a paused or completed match is enough; with it, the tween must be
        // playing and not yet at its end.
        if (!playingOnly || (core->playing && !core->complete)) return true;
    }
    return false;
}

std::vector<Tween> Tweens::Find(const detail::TweenFilter& filter, bool playingOnly)
{
    std::vector<Tween> out;
    auto* manager = TweenManager::Instance();
    if (!manager) return out;
    for (auto& core : manager->Snapshot()) {
        if (!filter.Matches(*core)) continue;
        if (playingOnly && !(core->playing && !core->complete)) continue;
        out.emplace_back(core);
    }
    return out;
}

int Tweens::TotalActiveTweens()
{
    auto* manager = TweenManager::Instance();
    return manager ? manager->ActiveCount() : 0;
}

int Tweens::TotalPlayingTweens()
{
    auto* manager = TweenManager::Instance();
    return manager ? manager->PlayingCount() : 0;
}

void Tweens::ManualUpdate(float dt, float unscaledDt)
{
    if (auto* manager = TweenManager::Instance()) manager->Step(UpdateType::Manual, dt, unscaledDt);
}

void Tweens::SetDefaultEase(Ease ease, float overshootOrAmplitude, float period)
{
    if (auto* manager = TweenManager::Instance()) {
        // Unset and Custom name no usable curve for a default, so both fall back to OutQuad. The
        // two parameters are stored as given in either case.
        manager->defaults.ease = ease == Ease::Unset || ease == Ease::Custom ? Ease::OutQuad : ease;
        manager->defaults.easeParam = overshootOrAmplitude;
        manager->defaults.easePeriod = period;
    }
}

Ease Tweens::DefaultEase() { return detail::DefaultEase(); }

void Tweens::SetDefaultAutoKill(bool autoKill)
{
    if (auto* manager = TweenManager::Instance()) manager->defaults.autoKill = autoKill;
}

void Tweens::SetDefaultLoopType(LoopType type)
{
    if (auto* manager = TweenManager::Instance()) manager->defaults.loopType = type;
}

void Tweens::SetDefaultUpdate(UpdateType type, bool ignoreTimeScale)
{
    if (auto* manager = TweenManager::Instance()) {
        manager->defaults.updateType = type;
        manager->defaults.unscaled = ignoreTimeScale;
    }
}

void Tweens::SetTimeScale(float scale)
{
    // Negative scales are stored as 0, so a scale of -2 reads back as 0 from TimeScale.
    if (auto* manager = TweenManager::Instance()) manager->timeScale = std::max(0.0f, scale);
}

float Tweens::TimeScale()
{
    auto* manager = TweenManager::Instance();
    return manager ? manager->timeScale : 1.0f;
}

} // namespace engine
