#pragma once
// The kit's sounds as the engine plays them, with the names of the clips played, in order
// (a looped play marked "(looped)").
#include "GameContents/kits/toolkit/core/SoundBackend.h"

#include <algorithm>
#include <string>
#include <vector>

namespace GameContents::Toolkit::test {

class RecordingSound final : public SoundBackend {
public:
    std::vector<std::string> played;
    int lastId = -1; // of the last play
    int Play(const engine::AudioClipPtr& clip, bool looped) override
    {
        if (clip) played.push_back(clip->Name() + (looped ? "(looped)" : ""));
        lastId = _inner.Play(clip, looped);
        return lastId;
    }
    bool IsPlaying(int id) const override { return _inner.IsPlaying(id); }
    void Stop(int id) override { _inner.Stop(id); }
    bool IsClipPlaying(const engine::AudioClipPtr& clip) const override { return _inner.IsClipPlaying(clip); }
    void StopClip(const engine::AudioClipPtr& clip) override { _inner.StopClip(clip); }
    int Count(const std::string& name) const { return int(std::count(played.begin(), played.end(), name)); }

private:
    SoundManagerBackend _inner;
};

} // namespace GameContents::Toolkit::test
