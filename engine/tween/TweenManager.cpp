#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/TweenCore.h"

#include <exception>
#include <string>

namespace engine {
namespace {
TweenManager* g_instance = nullptr;
constexpr size_t kAhead = 8; // tweens fetched ahead of the one stepped
}

TweenManager::TweenManager(Engine& engine) : _engine(engine), _thread(std::this_thread::get_id())
{
    g_instance = this;
    _hooks[0] = engine.AddPhaseCallback(FramePhase::Tweens, [this] {
        Step(UpdateType::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    _hooks[1] = engine.AddPhaseCallback(FramePhase::LateUpdate, [this] {
        Step(UpdateType::Late, Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    _hooks[2] = engine.AddPhaseCallback(FramePhase::FixedUpdate, [this] {
        // Inside a fixed step the scaled delta is the step; its unscaled length is the real
        // time one step stands for.
        const float step = Time::DeltaTime();
        const float scale = Time::TimeScale();
        Step(UpdateType::Fixed, step, scale > 0 ? step / scale : step);
    });
}

TweenManager::~TweenManager()
{
    for (int hook : _hooks) _engine.RemovePhaseCallback(hook);
    // Shutting down: no callbacks into a world that is going away, and no new tweens (a waiter
    // released here may resume code that tries to make one).
    _closing = true;
    ++_depth;
    for (auto& list : _lists) {
        auto tweens = std::move(list);
        list.clear();
        for (auto& t : tweens) {
            t->manager = nullptr;
            t->KillSilently();
        }
    }
    if (g_instance == this) g_instance = nullptr;
}

TweenManager* TweenManager::Instance()
{
    if (g_instance) return g_instance;
    if (!Engine::HasCurrent()) return nullptr;
    return &Engine::Current().Service<TweenManager>();
}

bool TweenManager::Add(const std::shared_ptr<detail::TweenCore>& core)
{
    if (!OnFrameThread()) {
        Log::Error("Tween: tweens are made and controlled on the frame thread only");
        return false;
    }
    if (_closing) return false;
    core->manager = this;
    _lists[int(core->updateType)].push_back(core);
    return true;
}

void TweenManager::Detach(detail::TweenCore* core)
{
    if (core->manager == this) {
        core->manager = nullptr;
        _dirty = true;
    }
}

void TweenManager::Step(UpdateType type, double dt, double unscaledDt)
{
    if (_depth == 0 && _dirty) Compact();
    auto& list = _lists[int(type)];
    dt *= timeScale;
    unscaledDt *= timeScale;
    ++_depth;
    // Tweens added while stepping wait for the next step: the count is taken once.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Tweens lie apart on the heap and a step touches little of each: fetching a few ahead
        // keeps the loop from waiting on memory for every one. A step reads the first 144 bytes
        // of every tween (three lines at most) and the first fields of a value tween's own,
        // just past them: its setter and its two ends.
        if (i + kAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(list[i + kAhead].get());
            const char* own = ahead + sizeof(detail::TweenCore);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
            __builtin_prefetch(own);
            __builtin_prefetch(own + 48);
        }
        detail::TweenCore* core = list[i].get();
        if (!core->alive || core->manager != this || core->updateType != type) {
            _dirty = true;
            continue;
        }
        try {
            core->Update(core->unscaled ? unscaledDt : dt);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a tween; it was killed: ") + e.what());
            core->KillSilently();
        } catch (...) {
            Log::Error("Exception in a tween; it was killed");
            core->KillSilently();
        }
        if (!core->alive) _dirty = true;
    }
    --_depth;
    if (_depth == 0 && _dirty) Compact();
}

void TweenManager::Compact()
{
    _dirty = false;
    std::vector<std::shared_ptr<detail::TweenCore>> moved;
    for (int type = 0; type < 4; ++type) {
        auto& list = _lists[type];
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            auto& core = list[i];
            if (!core->alive || core->manager != this) continue;
            if (int(core->updateType) != type) {
                moved.push_back(std::move(core));
                continue;
            }
            if (out != i) list[out] = std::move(core);
            ++out;
        }
        list.resize(out);
    }
    for (auto& core : moved) _lists[int(core->updateType)].push_back(std::move(core));
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Snapshot() const
{
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    for (const auto& list : _lists)
        for (const auto& core : list)
            if (core->alive && core->manager == this) out.push_back(core);
    return out;
}

int TweenManager::ActiveCount() const
{
    int n = 0;
    for (const auto& list : _lists)
        for (const auto& core : list)
            if (core->alive && core->manager == this) ++n;
    return n;
}

int TweenManager::PlayingCount() const
{
    int n = 0;
    for (const auto& list : _lists)
        for (const auto& core : list)
            if (core->alive && core->manager == this && core->playing) ++n;
    return n;
}

} // namespace engine
