#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class TrackEntry;
}

namespace GameContents::Gravenbolt_musical_instruments_d24ab74e {

// A skeleton that plays one of the numbered moves ("move01" to "move08") and goes back to
// "idle" whenever a move completes.
class MovingSkeleton : public engine::Behaviour {
public:
    static constexpr const char* ANIM_PREFIX = "move0";
    static constexpr const char* ANIM_IDLE = "idle";

    // "move0" followed by the number: move01 for 1.
    static std::string MoveName(int animationNumber) { return ANIM_PREFIX + std::to_string(animationNumber); }

    ~MovingSkeleton() override;

protected:
    // Listens to `skeleton`'s completions; `idleLoops`: whether "idle" loops when it comes back.
    void Listen(engine::SkeletonGraphic* skeleton, bool idleLoops);
    void PlayMove(int animationNumber, bool loop);
    bool Listening() const { return _skeleton.Get() != nullptr; }

private:
    void OnComplete(engine::TrackEntry* entry);
    engine::Ref<engine::SkeletonGraphic> _skeleton;
    bool _idleLoops = true;
};

// One dancer of a character set: it idles, and a dance plays one loop before it idles again.
class Character : public MovingSkeleton {
public:
    static constexpr int DANCE_COUNT = 8;

    engine::Ref<engine::SkeletonGraphic> animation;

    template <class V>
    void Fields(V&)
    {
    }

    // Dance `animationNumber` (1 to 8) on track 0, looping until its first loop completes.
    void playDance(int animationNumber);

protected:
    // Already set up when it moved before it started.
    void Start() override
    {
        if (!Listening()) Setup();
    }

private:
    void Setup();
};

// The lamp under a key: it lights with the move of the dance that key started, then rests.
class Podium : public MovingSkeleton {
public:
    engine::Ref<engine::SkeletonGraphic> lampAnim;

    template <class V>
    void Fields(V& v)
    {
        v("lampAnim", lampAnim);
    }

    void TurnOnLight(int animationIndex);

protected:
    // Already set up when it moved before it started.
    void Start() override
    {
        if (!Listening()) Setup();
    }

private:
    void Setup();
};

} // namespace GameContents::Gravenbolt_musical_instruments_d24ab74e
