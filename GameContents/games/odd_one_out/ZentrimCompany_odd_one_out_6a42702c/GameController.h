#pragma once
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/fill_the_row_base/RowController.h"
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

#include <string>
#include <vector>

namespace GameContents::ZentrimCompany_odd_one_out_6a42702c {

// Odd one out with letters and pictures: three rounds of objects dropped into their slots, all
// copies of one template but one; the child presses the odd one. A game whose name holds
// "letter" tints every same object with a palette colour of its own and walks its list in
// order. The created objects are its children, so their presses reach it.
class GameController : public FillTheRowBase::RowController, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // The input switch by the name this game has always given it (its field is named so too).
    engine::Ref<engine::SceneObject>& eventSystem = _eventSystem;
    ObjectRef _bgFade;
    std::vector<engine::Ref<engine::Transform>> _positions;
    Objects _currentTopicItems;
    Objects _otherTopicItems;
    Objects _oneMoreTopicItems;
    ObjectRef _randomItem;
    ObjectRef _sameItem;
    int _round = -1;
    Objects _roundItems;
    int a = -1;
    int b = -1;
    std::vector<int> randomRotationValue{5, -5};
    std::string gameName;
    std::vector<engine::Color> myColor;
    float timer = 0;
    ObjectRef _cursor;
    bool timerStart = false;
    std::vector<int> previousSelections;

    template <class V>
    void Fields(V& v)
    {
        v("eventSystem", _eventSystem)("_bgFade", _bgFade)("_positions", _positions)("_currentTopicItems", _currentTopicItems)(
            "_otherTopicItems", _otherTopicItems)("_oneMoreTopicItems", _oneMoreTopicItems)("a", a)("b", b)(
            "_audioManager", _audioManager)("randomRotationValue", randomRotationValue)("gameName", gameName)(
            "myColor", myColor)("_cursor", _cursor);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Shuffle(int roundA, int roundB);
    int GetRandomIndex();
    void WrongAnimation(engine::SceneObject* go, float temp);
    void OnRepeat() override;
    void ShowHint();
    void StartTimer();
    void StopTimer();
    void RestartTimer();
    bool LetterMode() const { return gameName.find("letter") != std::string::npos; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine NextRound();
    engine::Routine EndRound();
    void Create(size_t slot, bool odd, bool fromBelow);
    void Tint(engine::SceneObject* object);
    void Play(const std::string& name);
    float LengthOf(const std::string& name);

    bool _oddPlaced = false;
};

} // namespace GameContents::ZentrimCompany_odd_one_out_6a42702c
