/*
 * Declares the mascot, the notes, their spawner and the controller of the note scene, using the
 * kit's catching parts. The controller refers to the spawner, the spawner refers back to the
 * controller and to the mascot, and a note is given its spawner when it is spawned, so a tap can
 * travel from note to controller. The kit's base classes leave the scene's own steps to overrides
 * such as Tapped, Refill, StartSpawning and Finish. Each Fields template hands a visitor the
 * values set from outside, while state that changes during play stays out of it.
 */
#pragma once
#include "GameContents/kits/lantorix_kit/CatchParts.h"

#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/lantorix_kit/StageSounds.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TrackEntry;
}

namespace GameContents::LantorixManagement_alchemy_3ceca9df::Music9 {

// The note's base takes the spawner as a template argument, and the spawner's base takes the
// controller and the note, so these names must be known before the classes are defined.
class NoteSpawner;
class GameScController_Music9;
using Sounds = LantorixKit::StageSounds;

// The mascot: dances on every tap and goes back to idle when the dance ends.
class PelloObject : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string _idleAnimationName = "idle";
    std::vector<std::string> _danceAnimations;
    // Set by Dance and cleared by the next completion; it tells the end of a dance from the end of
    // an idle loop.
    bool _isDancing = false;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("_idleAnimationName", _idleAnimationName)("_danceAnimations", _danceAnimations);
    }

    void Dance(int bugId);
    void SwitchToIdle();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntryComplete(engine::TrackEntry* entry);
    // Bound to this object and its handler here, but it hears nothing until Start calls Listen;
    // OnDestroy stops it on the same rig.
    LantorixKit::CatchParts::RigCompletions<PelloObject> _completions{this, &PelloObject::OnEntryComplete};
};

// One note: flies to its place, is tapped, flies out; a new one comes to its slot.
class NoteObject : public LantorixKit::CatchParts::Flyer<NoteSpawner> {
public:
    // Seconds between the tap and the flight out; the canvas is opened again when they are over.
    float _delay = 0.3f;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Animation> _idleAnimation;
    // Speed given to each state of the idle animation at spawn; 0.7 plays it at 70 percent of its
    // normal pace.
    float _animationSpeed = 0.7f;
    // Set by Spawn from the picture drawn, so it is not among the Fields.
    bool _isSingle = false;

    template <class V>
    void Fields(V& v)
    {
        v("_delay", _delay)("_image", _image)("_idleAnimation", _idleAnimation)("_animationSpeed", _animationSpeed);
    }

    void Spawn(engine::GraphicRaycaster* raycaster, NoteSpawner* spawner, engine::Transform* target,
               engine::Transform* end, int id, std::shared_ptr<engine::Sprite> sprite, bool isSingle);
    engine::Routine MoveToEnd() override;

protected:
    void Tapped() override;
    void Arrived() override;
    void Refill() override;
};

// Makes the notes, drawing their pictures from both sets without repeats.
class NoteSpawner : public LantorixKit::CatchParts::FlyerSpawner<GameScController_Music9, NoteObject> {
public:
    engine::Ref<PelloObject> _pelloObject;
    engine::Ref<NoteObject> noteBlueprint;
    // The third list holds what is left of the current pass. It starts empty, and the first draw
    // fills it from the other two.
    std::vector<std::shared_ptr<engine::Sprite>> _singleNoteSprites, _doubleNoteSprites, _notSpawnedSprites;
    // Runs parallel to spawnPoints: the note of slot i starts at spawnPoints[i] and lands at
    // notesTarget[i], so both lists need the same order.
    std::vector<engine::Ref<engine::Transform>> notesTarget;
    engine::Ref<engine::Transform> notesParent;

    template <class V>
    void Fields(V& v)
    {
        v("_pelloObject", _pelloObject)("_gameScController", _gameScController)("noteBlueprint", noteBlueprint)(
            "_singleNoteSprites", _singleNoteSprites)("_doubleNoteSprites", _doubleNoteSprites)(
            "notesTarget", notesTarget)("spawnPoints", spawnPoints)("notesParent", notesParent)("delay", delay)(
            "_graphicRaycaster", _graphicRaycaster);
    }

    void SpawnById(int i);
    void OnTap(int id, bool isSingle);
    std::shared_ptr<engine::Sprite> GetNextRandomNoteSprite();
    engine::Routine DelayedStartSpawnBugs();
    void StartSpawn() { StartRoutine(DelayedStartSpawnBugs()); }
};

// The note scene's controller: music and task voice, the bar that sixteen taps fill, the end.
class GameScController_Music9 : public LantorixKit::CatchParts::TapBar {
public:
    // One sixteenth. Binary floats hold it exactly, so sixteen steps add up to 1.0 with no
    // rounding left over.
    static constexpr float kStep = 0.0625f;

    engine::Ref<NoteSpawner> _noteSpawner;
    engine::Ref<PelloObject> _pelloObject;
    engine::Ref<Sounds> _sounds;
    engine::Ref<LantorixKit::PointingHand> helper9;

    template <class V>
    void Fields(V& v)
    {
        v("_noteSpawner", _noteSpawner)("_pelloObject", _pelloObject)("_sounds", _sounds)("_slider", _slider)(
            "sliderPoses", sliderPoses)("helper9", helper9);
    }

    void Eated(bool isSingle);
    void Spawned(int id, bool isSingle);
    int Tapped() const { return _tapped; }

protected:
    void Start() override;
    LantorixKit::PointingHand* Hand() const override { return helper9.Get(); }
    void StartSpawning() override;
    void Finish() override { StartRoutine(FinishGame()); }

private:
    engine::Routine Opening();
    engine::Routine FinishGame();
    int _tapped = 0;
};

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df::Music9
