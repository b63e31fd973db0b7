#pragma once
#include "engine/audio/AudioClip.h"

namespace GameContents::Toolkit {

// Where the kit's 2D sounds go. The default is the engine's sound manager; a module that plays
// through another player supplies its own. Every play returns an id (never -1) that the
// lookups accept; unknown ids read as not playing.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual int Play(const engine::AudioClipPtr& clip, bool looped) = 0;
    virtual bool IsPlaying(int id) const = 0;
    virtual void Stop(int id) = 0;
    // Stops the sound with that id whatever its state (a paused one too).
    virtual void StopAny(int id) { Stop(id); }
    // The sound that plays `clip` (a playing one first); false / nothing when there is none.
    virtual bool IsClipPlaying(const engine::AudioClipPtr& clip) const = 0;
    virtual void StopClip(const engine::AudioClipPtr& clip) = 0;
    // A play without a clip still goes to the player (which answers a code that never plays)
    // and empties the module's last clip; when false it plays nothing and answers -1.
    virtual bool PlaysWithoutClip() const { return false; }
};

class SoundManagerBackend final : public SoundBackend {
public:
    int Play(const engine::AudioClipPtr& clip, bool looped) override;
    bool IsPlaying(int id) const override;
    void Stop(int id) override;
    void StopAny(int id) override;
    bool IsClipPlaying(const engine::AudioClipPtr& clip) const override;
    void StopClip(const engine::AudioClipPtr& clip) override;
};

} // namespace GameContents::Toolkit
