#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::LessonTemplate {

// Timing and orders of a grid of elements moved line by line to their places or away.
class LineAppearDemoSettings {
public:
    int horizontalCount = 0;
    int verticalCount = 0;
    // Read by the copies that activate an inactive element only when their settings say so.
    bool activateInactiveElements = false;
    float delayBetweenElementsMove = 0;
    bool waitForEachElementCompletion = false;
    bool shuffledElementsInLine = false;
    bool reverseElmentsMoveOrder = false;
    float delayBetweenLines = 1;
    bool waitForEachLineCompletion = false;
    bool reverseLineMoveOrder = false;
    bool shuffleLines = false;
    // `moveTime` is a speed in world units per second, not a duration.
    bool speedBased = false;
    float moveTime = 1;
    engine::Ease moveEase = engine::Ease::Unset;
    bool useCurveMoveEase = false;
    engine::AnimationCurve curveMoveEase; // set by code; no editor form
    bool useOneHidePlaceForAll = false;

    template <class V>
    void Fields(V& v)
    {
        v("horizontalCount", horizontalCount)("verticalCount", verticalCount)(
            "activateInactiveElements", activateInactiveElements)("delayBetweenElementsMove", delayBetweenElementsMove)(
            "waitForEachElementCompletion", waitForEachElementCompletion)("shuffledElementsInLine", shuffledElementsInLine)(
            "reverseElmentsMoveOrder", reverseElmentsMoveOrder)("delayBetweenLines", delayBetweenLines)(
            "waitForEachLineCompletion", waitForEachLineCompletion)("reverseLineMoveOrder", reverseLineMoveOrder)(
            "shuffleLines", shuffleLines)("speedBased", speedBased)("moveTime", moveTime)("moveEase", moveEase)(
            "useCurveMoveEase", useCurveMoveEase)("useOneHidePlaceForAll", useOneHidePlaceForAll);
    }

    void SetEase(engine::Tween& t, bool hide) const;
};

// Moves a grid of elements, line after line, to their final places (a show) or to their hide
// places (a hide), with callbacks when an element has covered a share of its move. The podium
// copy works on runtime copies of its settings, may take the move time as a speed and may wait
// for each element; elements beyond the list are skipped in every copy.
class LineAppearDemo : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using ElementCallback = std::function<void(engine::SceneObject*)>;

    struct CallbackStore {
        ElementCallback callback;
        engine::Ref<engine::SceneObject> go;
        float percentage = 0;
        bool fired = false;
    };

    engine::Ref<engine::Transform> _hidePlace;
    std::shared_ptr<LineAppearDemoSettings> _showSettings, _hideSettings;
    std::vector<engine::Ref<engine::Transform>> _finalPositionTransformList;
    // The podium copy's runtime copies, made when it starts.
    bool _useRuntimeSettings = false;
    std::shared_ptr<LineAppearDemoSettings> _showSettingsRuntime, _hideSettingsRuntime;
    std::shared_ptr<LineAppearDemoSettings> Se;
    bool _actionToHide = false;
    std::vector<engine::Ref<engine::Transform>> _elementsTransformsList;
    std::vector<engine::Ref<engine::Transform>> _ignoreList;
    // Where the introduction lessons' copies differ: Initialize makes the private copies of both
    // settings (used from then on), an inactive element is activated only when the settings say
    // so, and the pause after an element's start is waited only when above 0.
    bool _copySettingsOnInitialize = false;
    bool _activateBySettings = false;
    bool _pauseOnlyAboveZero = false;

    template <class V>
    void Fields(V& v)
    {
        v("_hidePlace", _hidePlace)("_showSettings", _showSettings)("_hideSettings", _hideSettings)(
            "_finalPositionTransformList", _finalPositionTransformList)("_useRuntimeSettings", _useRuntimeSettings)(
            "_copySettingsOnInitialize", _copySettingsOnInitialize)("_activateBySettings", _activateBySettings)(
            "_pauseOnlyAboveZero", _pauseOnlyAboveZero);
    }

    void Initialize(std::vector<engine::Transform*> elementTransList, std::vector<engine::Transform*> finalPositionTransList,
                    bool hideAll);
    void AddIngnoreList(std::vector<engine::Transform*> transList);
    void SetDemoFinishCallback(Callback callback);
    void AddElementCallback(engine::SceneObject* go, ElementCallback callback, float processPerc, bool forHide,
                            bool useAbsolutTime);
    void ShowDemo();
    void HideDemo();
    // As HideDemo without moving anything.
    void SetForHide();
    void CheckSetSettings();

    void PositionAllToHidePos();
    engine::Vector2 GetHidePosition(int elementIndex) const;
    engine::Vector2 GetFinalPosition(int elementIndex) const;
    void GetLineStartEndIndexIncl(int lineIndex, int& startIndex, int& endIndex) const;
    std::vector<int> GetElementOrderIndexes(int from, int toIncl) const;
    std::vector<int> GetLineOrderIndexes(int from, int toIncl) const;
    std::vector<int> GetShuffledIndexes(int from, int toIncl) const;
    static std::vector<int> GetUnshuffledIndexes(int from, int toIncl, bool reverse);
    static CallbackStore* FindCallbackStore(std::vector<std::shared_ptr<CallbackStore>>& csList, float currentPerc,
                                            engine::SceneObject* go);
    void ClearAllCallbacks();
    float CountMoveTime(float distance) const;

    bool IsRunning() const { return _running; }

protected:
    void Start() override;

private:
    engine::Routine MoveAllLines();
    engine::Routine MoveOneLine(int fromIndex, int toIndexIncl);
    engine::Routine ElementCallbackCrtn(engine::Tween tween, engine::Ref<engine::SceneObject> go);
    void FireAt(float percentage, engine::SceneObject* go);
    bool Ignored(engine::Transform* t) const;
    engine::Transform* FinalPlace(int i) const;

    std::vector<Callback> _demoFinishCallback;
    std::vector<std::shared_ptr<CallbackStore>> _elementCallbackStoreList;
    bool _running = false;
};

} // namespace GameContents::LessonTemplate
