/*
 * Groups the prefabs and audio clips the game plays with, so the controller can reach them through
 * one shared object. Each struct offers its members to a visitor through Fields and to game code
 * through const getters. The getters return references into the config, so copy the shared pointer
 * if it must outlive the config.
 */
#pragma once
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace GameContents::OblasterCompany_tracing_0457a44a {

// One stage's voices: its task and its praise.
struct IterationData {
    engine::AudioClipPtr _task;
    engine::AudioClipPtr _compliment;

    const engine::AudioClipPtr& Task() const { return _task; }
    const engine::AudioClipPtr& Compliment() const { return _compliment; }

    template <class V>
    void Fields(V& v)
    {
        // The vector in the config holds these structs, so each stage describes its own members
        // here under its own keys.
        v("_task", _task)("_compliment", _compliment);
    }
};

// The arrow game's assets and voices; `_itData` holds the path stage, then the target stage.
struct MiniGameConfig {
    std::shared_ptr<engine::Prefab> _target;
    std::shared_ptr<engine::Prefab> _blast;
    engine::AudioClipPtr _intro;
    engine::AudioClipPtr _fire;
    engine::AudioClipPtr _siren;
    std::vector<engine::AudioClipPtr> _tap;
    engine::AudioClipPtr _endSound;
    engine::AudioClipPtr _flySound;
    engine::AudioClipPtr _appearSound;
    engine::AudioClipPtr _getSound;
    // Order carries the meaning: index 0 is the path stage and index 1 the target stage. Check the
    // size before indexing, as the vector starts empty.
    std::vector<IterationData> _itData;

    const std::shared_ptr<engine::Prefab>& Target() const { return _target; }
    const std::shared_ptr<engine::Prefab>& Blast() const { return _blast; }
    const engine::AudioClipPtr& Intro() const { return _intro; }
    const engine::AudioClipPtr& Fire() const { return _fire; }
    const engine::AudioClipPtr& Siren() const { return _siren; }
    const engine::AudioClipPtr& EndSound() const { return _endSound; }
    const engine::AudioClipPtr& FlySound() const { return _flySound; }
    const engine::AudioClipPtr& appearSound() const { return _appearSound; }
    const engine::AudioClipPtr& GetSound() const { return _getSound; }
    const std::vector<IterationData>& ItData() const { return _itData; }
    // One tap clip at random; null without any.
    engine::AudioClipPtr GetTapSound() const;

    template <class V>
    void Fields(V& v)
    {
        // A new member must be added to this chain as well, or the visitor never sees it and it
        // keeps its default, which is null for a clip or prefab.
        v("_target", _target)("_blast", _blast)("_intro", _intro)("_fire", _fire)("_siren", _siren)("_tap", _tap)(
            "_endSound", _endSound)("_flySound", _flySound)("_appearSound", _appearSound)("_getSound", _getSound)(
            "_itData", _itData);
    }
};

} // namespace GameContents::OblasterCompany_tracing_0457a44a
