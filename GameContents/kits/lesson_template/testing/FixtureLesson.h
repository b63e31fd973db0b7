#pragma once
// A lesson in miniature for the kit's packed fixture: the judge (the lesson's GameMain) and the
// piece, target and card components its scene carries. The judge brings two pieces into their
// slots, accepts one of them on the target, lets the child turn the card, blacks out and back
// and raises the hub's finish once; the G key repeats the task voice.
#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace engine {
class Registry;
}

namespace GameContents::LessonTemplate::testing {

class FixturePiece : public engine::Behaviour, public ICheckable {
public:
    engine::Ref<InteractorMovable> InMo;
    template <class V>
    void Fields(V& v)
    {
        v("InMo", InMo);
    }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
};

class FixtureTarget : public engine::Behaviour, public ICheckableAgainst {
public:
    bool _done = false;
    template <class V>
    void Fields(V& v)
    {
        v("_done", _done);
    }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override { return GetTransform()->Position(); }
    bool IsDone() const override { return _done; }
    void SetIsDone(bool value) override { _done = value; }
};

class FixtureJudge;

class FixtureCard : public engine::Behaviour, public IFlippable {
public:
    engine::Ref<CardFlipperH> _flipper;
    engine::Ref<FixtureJudge> _judge;
    template <class V>
    void Fields(V& v)
    {
        v("_flipper", _flipper)("_judge", _judge);
    }
    void BeenFlippedOnFront() override;
    void BeenFlippedOnBack() override {}
    IFlipper* Flipper() const override { return _flipper.Get(); }
    void SetFlipper(IFlipper*) override {}
};

class FixtureJudge : public engine::Behaviour, public ISnapMatchComparer, public IHintGetter {
public:
    std::vector<engine::Ref<FixturePiece>> _pieces;
    engine::Ref<FixturePiece> _rightPiece;
    engine::Ref<FixtureTarget> _target;
    engine::Ref<FixtureCard> _card;
    engine::Ref<HLGHelper> _row;
    engine::Ref<LSAppearDemo> _appear;
    engine::Ref<engine::Transform> _startPlace;
    std::shared_ptr<InteractableMovableSettings> _pieceSettings;
    engine::AudioClipPtr _taskVoice;

    template <class V>
    void Fields(V& v)
    {
        v("_pieces", _pieces)("_rightPiece", _rightPiece)("_target", _target)("_card", _card)("_row", _row)(
            "_appear", _appear)("_startPlace", _startPlace)("_pieceSettings", _pieceSettings)("_taskVoice", _taskVoice);
    }

    bool CheckMatch(ICheckableAgainst* ca, ICheckable* c) override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;

    // What the lesson has been through, for the tests.
    bool PiecesArrived() const { return _piecesArrived; }
    bool AnswerFound() const { return _answerFound; }
    int Repeats() const { return _repeats; }
    int WrongDrops() const { return _wrongDrops; }
    bool CardTurned() const { return _cardTurned; }

    void CardFlipped();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PiecesInPlace();
    void CorrectAnswerFound();
    void AskTask();

    bool _piecesArrived = false;
    bool _answerFound = false;
    bool _cardTurned = false;
    int _repeats = 0;
    int _wrongDrops = 0;
};

// The fixture's types under "LessonFixture.".
void RegisterFixtureLesson(engine::Registry& registry);

} // namespace GameContents::LessonTemplate::testing
