/*
 * Flies pieces from a start place into a row of slots or the cells of a grid. ShowDemo stores the
 * pieces, start place and callback and starts AppearAll, which checks the setup, runs an
 * AppearLine per line and ends with the callback. AppearLine picks the order and sets the pieces
 * off through LaunchPiece, which reports back through a flag per piece and a count shared by the
 * line.
 */
#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"

#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace GameContents::LessonTemplate {

// Returns offsets from 0, not piece indexes. LineAppearDemo draws on it too, so a change here
// alters its orders as well.
std::vector<int> LSAppearDemo::GetOrderForShuffle(int count)
{
    // A negative count would become a huge size in the cast below.
    if (count <= 0) return {};
    if (count == 3) return {2, 0, 1};
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    ExtensionMethods::Shuffle(order);
    return order;
}

// Both ends are included: 4 to 6 gives the offsets 2, 0, 1 and so the indexes 6, 4, 5.
std::vector<int> LSAppearDemo::GetShuffledIndexes(int from, int toIncl) const
{
    std::vector<int> out;
    for (int o : GetOrderForShuffle(toIncl - from + 1)) out.push_back(from + o);
    return out;
}

void LSAppearDemo::GetLineStartEndIndexIncl(int lineIndex, int& startIndex, int& endIndex) const
{
    if (_grid) {
        startIndex = lineIndex * _horizontalCount;
        endIndex = startIndex + _horizontalCount - 1;
        return;
    }
    // Every line of the row form is the one row of slots.
    startIndex = 0;
    endIndex = _horizontalCount - 1;
}

void LSAppearDemo::Start()
{
    if (!Se) engine::Log::Error("Settings is missing");
}

void LSAppearDemo::Initialize(int horizontal, int vertical, HLGHelper* horizontalLayoutGroupHelper)
{
    _horizontalCount = horizontal;
    _verticalCount = vertical;
    _hlgHelper = horizontalLayoutGroupHelper;
}

void LSAppearDemo::ShowDemo(std::vector<engine::Transform*> transformsList, engine::Transform* startTrans,
                            Callback callback)
{
    _transformsList.assign(transformsList.begin(), transformsList.end());
    _commonStartTrans = startTrans;
    _demoFinishCallback = std::move(callback);
    StartRoutine(AppearAll());
}

// The first fault found is the one logged, and the null check on the row has to precede the calls
// to ElementCount. The grid form needs no count of pieces, because LaunchPiece skips an index
// without one. The line's helpers use Se and the start place unchecked and rely on this having
// passed.
bool LSAppearDemo::CanRun() const
{
    std::string fault;
    if (!Se) fault = "no settings";
    else if (_grid && !_commonStartTrans) fault = "no start place";
    else if (_grid) return true;
    else if (!_hlgHelper) fault = "no row of slots";
    else if (!_commonStartTrans) fault = "no start place";
    else if (int(_transformsList.size()) < _horizontalCount)
        fault = std::to_string(_transformsList.size()) + " pieces for " + std::to_string(_horizontalCount) + " slots";
    else if (_hlgHelper->ElementCount() < _horizontalCount)
        fault = std::to_string(_hlgHelper->ElementCount()) + " slots for " + std::to_string(_horizontalCount) + " pieces";
    if (fault.empty()) return true;
    engine::Log::Error("LSAppearDemo " + GetSceneObject()->Name() + ": " + fault + "; the pieces stay where they are");
    return false;
}

engine::Routine LSAppearDemo::AppearAll()
{
    // Locals live outside the loops: waits inside branches of a loop body do not mix well
    // with loop-scoped locals in this compiler's coroutines.
    bool runs = CanRun();
    engine::RoutineHandle line;
    // The first-line form deals line 0 whatever the row count says.
    const int lines = _firstLineOnly ? 1 : _verticalCount;
    for (int k = 0; runs && k < lines; ++k) {
        int from = 0, to = 0;
        GetLineStartEndIndexIncl(k, from, to);
        line = StartRoutine(AppearLine(from, to, {}));
        // The last line is awaited whatever the settings say, so the finish callback can't come
        // before that line has ended.
        bool awaitLine = Se->WaitForEachLineCompletion() || k == lines - 1;
        float pause = awaitLine ? 0.0f : Se->DelayBetweenLines();
        if (awaitLine) co_await line;
        else co_await engine::WaitForSeconds{pause};
    }
    // A run that cannot place its pieces still ends, so the lesson is not left waiting.
    if (_demoFinishCallback) _demoFinishCallback();
}

engine::Transform* LSAppearDemo::Target(int idx) const
{
    if (_grid) return _grid->GetGridRtByIndex(idx);
    return _hlgHelper ? _hlgHelper->GetElement(idx) : nullptr;
}

// Takes the height from the start place and, unless all pieces share one place, the x from the
// piece's own target, so the piece then travels straight up or down.
void LSAppearDemo::PositionTransformOn(engine::Transform* trans, int indexOnGrid)
{
    auto start = _commonStartTrans->Position();
    float x = start.x;
    if (!Se->AppearFromOnePlace())
        if (auto* slot = Target(indexOnGrid)) x = slot->Position().x;
    trans->SetPosition({x, start.y, 0});
}

// Each path has to add exactly one to `finished`, at once, on landing or after the turn:
// AppearLine waits for the count to reach the line's length and would wait for good if a path
// added none.
std::shared_ptr<bool> LSAppearDemo::LaunchPiece(int idx, const std::shared_ptr<int>& finished)
{
    auto arrived = std::make_shared<bool>(false);
    auto* slot = Target(idx);
    auto* piece = idx >= 0 && idx < int(_transformsList.size()) ? _transformsList[std::size_t(idx)].Get() : nullptr;
    if (!slot || !piece) {
        *arrived = true;
        ++*finished;
        return arrived;
    }
    auto target = slot->Position();
    PositionTransformOn(piece, idx);
    piece->GetSceneObject()->SetActive(true);
    if (_playAppearSound) {
        auto* sounds = Sounds::Inst();
        auto* manager = SoundManager::instance();
        if (sounds && sounds->G && manager) manager->PlaySound(sounds->G->MovableAppear());
    }
    engine::Ref<engine::Transform> pieceRef = piece;
    bool flip = (_flipOnArrival || _grid) && _turnsOnLanding;
    bool awaitTurn = !_grid;
    engine::DOMove(piece, {target.x, target.y, 0}, Se->MoveTime()).SetEase(Se->MoveEase()).OnComplete([pieceRef, finished, arrived, flip, awaitTurn] {
        *arrived = true;
        if (!flip) {
            ++*finished;
            return;
        }
        IFlippable* card = nullptr;
        if (pieceRef)
            for (auto* c : pieceRef->GetSceneObject()->GetComponents<engine::Component>())
                if ((card = dynamic_cast<IFlippable*>(c))) break;
        if (!card || !card->Flipper()) {
            engine::Log::Error("LSAppearDemo: a piece without a card to flip arrived");
            ++*finished;
            return;
        }
        // The grid form counts the piece before its turn begins; the row form counts it from the
        // callback given to FlipOnFront.
        if (!awaitTurn) {
            ++*finished;
            card->Flipper()->FlipOnFront({});
            return;
        }
        card->Flipper()->FlipOnFront([finished] { ++*finished; });
    });
    return arrived;
}

// Sets pieces off DelayInLine apart without waiting for landings: four pieces at 0.2 seconds start
// at about 0, 0.2, 0.4 and 0.6. A skipped piece still takes up its delay.
engine::Routine LSAppearDemo::AppearLine(int fromIndex, int toIndexIncl, Callback /*endCallback*/)
{
    int count = toIndexIncl - fromIndex + 1;
    auto finished = std::make_shared<int>(0);
    std::vector<int> order;
    if (_flipOnArrival || _grid)
        for (int i = fromIndex; i <= toIndexIncl; ++i) order.push_back(i);
    else
        order = GetShuffledIndexes(fromIndex, toIndexIncl);
    std::shared_ptr<bool> arrived;
    for (std::size_t i = 0; i < order.size(); ++i) {
        arrived = LaunchPiece(order[i], finished);
        if (i + 1 < order.size()) co_await engine::WaitForSeconds{Se->DelayInLine()};
    }
    // The last piece is awaited on its own, then every other one (and every card's turn).
    while (arrived && !*arrived) co_await engine::NextFrame{};
    while (*finished < count) co_await engine::NextFrame{};
}

} // namespace GameContents::LessonTemplate
