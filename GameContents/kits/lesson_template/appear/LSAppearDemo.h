#pragma once
#include "GameContents/kits/lesson_template/layout/GridHelper.h"
#include "GameContents/kits/lesson_template/layout/SlotRow.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::LessonTemplate {

// Timing of a row of pieces flying into their slots.
class SettingsLineAppearDemo {
public:
    float _delayInLine = 0;
    float _delayBetweenLines = 0;
    bool _appearFromOnePlace = false;
    float _moveTime = 0;
    engine::Ease _moveEase = engine::Ease::Unset;
    bool _waitForEachLineCompletion = false;

    template <class V>
    void Fields(V& v)
    {
        v("_delayInLine", _delayInLine)("_delayBetweenLines", _delayBetweenLines)(
            "_appearFromOnePlace", _appearFromOnePlace)("_moveTime", _moveTime)("_moveEase", _moveEase)(
            "_waitForEachLineCompletion", _waitForEachLineCompletion);
    }

    float DelayInLine() const { return _delayInLine; }
    void SetDelayInLine(float v) { _delayInLine = v; }
    float DelayBetweenLines() const { return _delayBetweenLines; }
    void SetDelayBetweenLines(float v) { _delayBetweenLines = v; }
    bool AppearFromOnePlace() const { return _appearFromOnePlace; }
    void SetAppearFromOnePlace(bool v) { _appearFromOnePlace = v; }
    float MoveTime() const { return _moveTime; }
    void SetMoveTime(float v) { _moveTime = v; }
    engine::Ease MoveEase() const { return _moveEase; }
    void SetMoveEase(engine::Ease v) { _moveEase = v; }
    bool WaitForEachLineCompletion() const { return _waitForEachLineCompletion; }
    void SetWaitForEachLineCompletion(bool v) { _waitForEachLineCompletion = v; }
};

// Brings a row of pieces from one start height into the slots of an HLGHelper, one after
// another. The lessons' form goes in a shuffled order, optionally with an appear sound per
// piece; the letter games' form goes in slot order and turns each card face up on arrival.
class LSAppearDemo : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    int _horizontalCount = 0;
    int _verticalCount = 0;
    engine::Ref<HLGHelper> _hlgHelper;
    engine::Ref<engine::Transform> _commonStartTrans;
    std::vector<engine::Ref<engine::Transform>> _transformsList;
    Callback _demoFinishCallback;
    std::shared_ptr<SettingsLineAppearDemo> Se;
    // Plays the general "movable appear" sound as each piece sets off.
    bool _playAppearSound = true;
    // Slot order instead of shuffled, and every piece's card flipped to its front on arrival;
    // the line ends once every card has turned.
    bool _flipOnArrival = false;
    // The grid form (the card games' deal): line i is the pieces i x H to i x H + H - 1 in slot
    // order, piece k flies into the grid's cell (k mod width, k div width) and its card turns
    // face up on landing; a line ends when its last piece has landed, without waiting for the
    // turns. Pieces the list does not hold are skipped. `_firstLineOnly` deals line 0 alone and
    // never reads `_verticalCount`.
    engine::Ref<GridHelper> _grid;
    bool _firstLineOnly = false;
    // Off for decks without cards to turn: the pieces only land.
    bool _turnsOnLanding = true;

    template <class V>
    void Fields(V& v)
    {
        v("_horizontalCount", _horizontalCount)("_verticalCount", _verticalCount)("_hlgHelper", _hlgHelper)(
            "_commonStartTrans", _commonStartTrans)("_transformsList", _transformsList)("Se", Se)(
            "_playAppearSound", _playAppearSound)("_flipOnArrival", _flipOnArrival)("_grid", _grid)(
            "_firstLineOnly", _firstLineOnly)("_turnsOnLanding", _turnsOnLanding);
    }

    void Initialize(int horizontal, int vertical, HLGHelper* horizontalLayoutGroupHelper);
    void ShowDemo(std::vector<engine::Transform*> transformsList, engine::Transform* startTrans, Callback callback);
    engine::Routine AppearAll();
    engine::Routine AppearLine(int fromIndex, int toIndexIncl, Callback endCallback);
    void PositionTransformOn(engine::Transform* trans, int indexOnGrid);
    void GetLineStartEndIndexIncl(int lineIndex, int& startIndex, int& endIndex) const;
    std::vector<int> GetShuffledIndexes(int from, int toIncl) const;
    // For exactly three the fixed order 2, 0, 1; otherwise a shuffled 0..count-1.
    static std::vector<int> GetOrderForShuffle(int count);

protected:
    void Start() override;

private:
    // False (with a log line) when the run cannot place its pieces.
    bool CanRun() const;
    // Where piece `idx` goes: its grid cell or its slot; null when there is none.
    engine::Transform* Target(int idx) const;
    // Sets piece `idx` off; the flag turns true when it has arrived.
    std::shared_ptr<bool> LaunchPiece(int idx, const std::shared_ptr<int>& finished);
};

} // namespace GameContents::LessonTemplate
