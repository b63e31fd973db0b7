#pragma once
// The card generation of the silhouette game: framed cards rise into a row, are dragged onto
// the silhouettes of a shelf and close ranks after each placement; a hand shows the way after
// 8 s without a touch. Four forms: the masked cards of three and of six, and the plain cards
// with an outline whose scene first drops its pictures away and slides the shelf in (six cards
// in scene order, or five shuffled with finished pictures behind the silhouettes).
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::SilhouetteShelf {

enum class CardForm {
    MaskedThree, // three masked cards, placed on the way too
    MaskedSix,   // six masked cards, four in view
    PlainSix,    // plain cards in scene order; the shelf slides in
    PlainFive,   // five shuffled plain cards; a finished picture replaces the silhouette
};

class CardGameController : public FillTheRowBase::DragRowController {
public:
    using Slots = std::vector<engine::Ref<engine::Transform>>;

    static constexpr float kHintSeconds = 8.0f;
    static constexpr float kPickScale = 0.934f;
    static constexpr float kSmallScale = 0.35f;

    Objects _figures;
    Objects _initFigures;
    Objects _silhouettes;
    Slots _positions, _positions2, _positions3;
    float _figuresInitSize = 1.0f;
    int _maxRounds = 3;
    float _dragSize = 1.0f;
    ObjectRef _dragItem;
    bool _isDrag = false;
    engine::Vector2 _mousePosition;
    engine::Vector2 offset;
    int _round = 0;
    Objects _tempList;
    engine::AudioClipPtr intro, task, outro, bg, right, wrong, get, appear, put, shelfAppear;
    ObjectRef _cursor;
    ObjectRef _shelf;
    float _shelfSize = 0;
    double timer = 0;
    bool isMovBack = false;
    bool startHint = false;
    bool isActionOn = false;
    bool isWaiting = false;
    bool isOver = false;
    bool isMowing = false;

    template <class V>
    void Fields(V& v)
    {
        v("_eventSystem", _eventSystem)("_figures", _figures)("_initFigures", _initFigures)("_silhouettes", _silhouettes)(
            "_positions", _positions)("_positions2", _positions2)("_positions3", _positions3)(
            "_figuresInitSize", _figuresInitSize)("_maxRounds", _maxRounds)("_dragSize", _dragSize)("intro", intro)(
            "task", task)("outro", outro)("bg", bg)("right", right)("wrong", wrong)("get", get)("appear", appear)(
            "put", put)("shelfAppear", shelfAppear)("_cursor", _cursor)("_shelf", _shelf);
    }

    void SetForm(CardForm form) { _form = form; }
    CardForm Form() const { return _form; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void GetScreenToWorldCoordinates();
    void ShelfSetup();
    void ShowHint();
    void ReArrange();
    void OnTap(engine::Transform* card, float scale, float rotation);
    void TopLayer(engine::SceneObject* card);
    void DefaultLayer(engine::SceneObject* card);
    void CheckDistance(engine::SceneObject* card);
    void CheckName(engine::SceneObject* silhouette, engine::SceneObject* card);
    void Put(engine::SceneObject* card, engine::SceneObject* silhouette);
    void Hide(engine::SceneObject* card, engine::SceneObject* silhouette);
    void GameState();
    void ActionWrong(engine::SceneObject* card);
    void MoveBack(engine::SceneObject* card);
    void OnRepeat() override;

    // The card's own silhouette in the plain forms: the first named exactly like it.
    engine::SceneObject* OwnSilhouette(const engine::SceneObject* card) const;
    // Where the card rests now: its slot in the row for the cards left.
    engine::Vector3 RestingSpot(const engine::SceneObject* card) const;
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void Update() override;

private:
    bool Masked() const { return _form == CardForm::MaskedThree || _form == CardForm::MaskedSix; }
    bool Locked() const;
    size_t StageCards() const;
    engine::Routine RoundSetup();
    engine::Routine CardsSetup();
    void Delay(float seconds, std::function<void()> then);
    void Layers(engine::SceneObject* card, bool lifted);
    void Highlight(engine::SceneObject* silhouette, float alpha);
    engine::Vector3 MeasuredAt(const engine::SceneObject* silhouette) const;
    engine::Vector3 PointerWorld() const;
    void CheckScene() const;

    CardForm _form = CardForm::MaskedThree;
    FillTheRowBase::IdleHand _hand;
    bool _finished = false;
};

} // namespace GameContents::SilhouetteShelf
