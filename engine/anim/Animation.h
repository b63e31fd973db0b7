#pragma once
#include "engine/anim/AnimationClipState.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PlayMode { StopSameLayer, StopAll };

// The legacy clip player: named clips, one playing at a time. Play of a clip that already plays
// lets it go on (no rewind). A clip that plays Once (the default) stops at its end, keeping its
// last pose; Loop and PingPong play until stopped; ClampForever holds the end and stays playing.
class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    // The default clip (also added under its own name).
    const AnimationClipPtr& Clip() const { return _defaultClip; }
    void SetClip(AnimationClipPtr clip);
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }
    // For clips whose own wrap mode is Default.
    WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

    void AddClip(AnimationClipPtr clip, const std::string& name);
    void AddClip(AnimationClipPtr clip);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return int(_states.size()); }
    AnimationClipState* GetState(const std::string& name);
    AnimationClipState* operator[](const std::string& name) { return GetState(name); }
    std::vector<AnimationClipState*> States();

    // False (with a log line) when there is no such clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play(const AnimationClipPtr& clip);
    // Without blending here: the same as Play.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);

    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    // Applies the playing clips at their current times.
    void Sample();

    // Advances the playing clips (the animation system calls it every frame).
    void Step(float dt);

    const char* TypeName() const override { return "Animation"; }
    template <class V>
    void Fields(V& v)
    {
        v("clip", _defaultClip)("clips", _clips)("playAutomatically", _playAutomatically);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    WrapMode ModeOf(const AnimationClipState& s) const;
    void SyncClips();

    AnimationClipPtr _defaultClip;
    std::vector<AnimationClipPtr> _clips; // the editor list; synced into states
    std::vector<std::unique_ptr<AnimationClipState>> _states;
    bool _playAutomatically = true;
    WrapMode _wrapMode = WrapMode::Default;
    size_t _syncedClips = 0;
};

} // namespace engine
