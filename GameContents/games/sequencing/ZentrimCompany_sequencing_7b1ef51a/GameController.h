#pragma once
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/CardGameForm.h"

#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {

// Runs the story-card game: lays out the screen, deals the cards into a row that leaves their
// slots behind, sweeps them away, shuffles them and brings them back, speaks the task, marks
// the slot of each round, answers the repetition button, shows the idle hand, and reads the
// story back once every card lies on its slot. Registered as "GameController" (the ghost form)
// and "GameController2" (the hint-object form).
class GameController : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _slot;
    std::vector<engine::Ref<engine::SceneObject>> _gameCards; // story order until shuffled
    std::vector<engine::Vector2> _cardsPosition;               // pre-shuffle positions, story order
    std::vector<engine::Ref<engine::SceneObject>> _gameCardsSorted;
    std::vector<engine::Ref<engine::SceneObject>> _slotsList;
    float height = 0;
    float width = 0;
    float _leftBorder = 0;
    float _rightBorder = 0;
    float _topBorder = 0;
    float _bottomBorder = 0;
    float _cardSize = 0;
    float _padding = 0;
    int _sortOrder = 0;
    int _round = 0;
    engine::Ref<engine::SceneObject> _tempObject;
    // The second design's hint objects, one per card in story order (the ghost design reads
    // the cards instead, see Hints()).
    std::vector<engine::Ref<engine::SceneObject>> _hints;
    engine::Ref<engine::SceneObject> _cursor;
    bool onAction = false;
    engine::Ref<NamedSoundTable::AudioManagerInGame> _audioManager;
    engine::RoutineHandle _hintCrtn;

    template <class V>
    void Fields(V& v)
    {
        v("_slot", _slot)("_gameCards", _gameCards)("_hints", _hints)("_cursor", _cursor)("_audioManager", _audioManager);
    }

    CardGameForm Form() const { return _form; }
    void SetForm(CardGameForm form) { _form = form; }

    // The round markers: the cards themselves in the ghost form, the scene's hint objects in
    // the other.
    std::vector<engine::Ref<engine::SceneObject>>& Hints() { return _form == CardGameForm::Ghost ? _gameCards : _hints; }

    void NextRound(std::vector<engine::Ref<engine::SceneObject>>& list);
    void OnRepeat();
    // Starts the idle hand's routine (kept in `_hintCrtn` by the hint-object form).
    void StartHint();
    void StopHint();
    float GetAnimationTime(engine::Vector2 p1, engine::Vector2 p2) const;
    // The length in seconds of a row of the sound table; 0 without one.
    float Length(const std::string& name) const;
    void PlayAudio(const std::string& name, float vol = 1.0f) const;
    void StopAllAudio() const;
    // The slot of the current round; null once every card is placed.
    engine::SceneObject* RoundSlot() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CardsMoveLeft();
    engine::Routine CardsMoveDown();
    engine::Routine CardsMoveUp();
    engine::Routine ShowHint();
    engine::Routine StoryTime();
    void MakeSlot(engine::SceneObject* card);
    void Shuffle();
    void MarkRound(std::vector<engine::Ref<engine::SceneObject>>& list);
    void StartTaskTimer(std::function<void()> step);
    void Draw(engine::SceneObject* object, int sortingOrder) const;

    CardGameForm _form = CardGameForm::Ghost;
};

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
