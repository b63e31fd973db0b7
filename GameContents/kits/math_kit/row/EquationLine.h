#pragma once
#include "GameContents/kits/lesson_template/layout/SlotRow.h"
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::MathKit {

class CommonObjects;
class ColorSettings;
class Hidden;
class NumberCard;
class NumberMovable;
class NumberStill;
class Sign;

// One level's equation as a row of tiles, one number covered by a gap; it also prepares the
// layout group where the solved equation's tiles gather.
class EquationLine : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _fadeTime = 0;
    engine::Ref<engine::RectTransform> _leftContainer;
    // The endless copy: containers 1:1 and a random gap anywhere but on the result.
    bool _unscaledContainers = false;
    bool _randomHiddenBeforeLast = false;
    // The task-card copy: number cards as tiles (`numberCardsList`), containers 1:1, the last
    // number covered, signs as drawn, no result layout group.
    bool _cardTiles = false;

    std::vector<engine::Ref<engine::Behaviour>> _taskElementsNoHidden;
    std::vector<engine::Ref<NumberStill>> _nsList;
    std::vector<engine::Ref<Sign>> _signList;
    std::vector<engine::Ref<Hidden>> hiddensList;
    std::vector<engine::Ref<NumberCard>> _numberCardsList;
    engine::Ref<LessonTemplate::HLGHelper> ResultLayoutGroup;

    template <class V>
    void Fields(V& v)
    {
        v("_canvasGroup", _canvasGroup)("_fadeTime", _fadeTime)("_leftContainer", _leftContainer)(
            "_unscaledContainers", _unscaledContainers)("_randomHiddenBeforeLast", _randomHiddenBeforeLast)("_cardTiles", _cardTiles);
    }

    // Builds the row. False, with the reason in the log, when a tile has no blueprint or the
    // task has no number to cover; the tiles made so far stay.
    bool Initalize(CommonObjects* commonObjects, std::shared_ptr<ColorSettings> colorSettings, TaskForLevel& tfl);
    // The older rows: every element a tile, numbers in the still colours, nothing covered.
    bool Initalize(const ElementList& arrayList, CommonObjects* commonObjects,
                   std::shared_ptr<ColorSettings> colorSettings);
    // Why the task cannot be shown with these blueprints (the row's failure message), or "".
    static std::string CheckTask(const CommonObjects& commonObjects, const TaskForLevel& tfl, bool needsHidden = true);

    void RestorNumberStillToHiddenPos(Hidden* hidden, NumberMovable* nm);
    void FadeOut(std::function<void()> finishCallback = {});
    int CoveredIndex() const { return _coveredIndex; }
    // The rectangles of the row's elements (the slot's too) whose containers are active, in order.
    LessonTemplate::RectList GetAllActiveRt() const;

protected:
    void OnDestroy() override;

private:
    // Takes the objects and colours a row is built with and forgets its last task; false, logged,
    // without objects.
    bool TakeObjects(CommonObjects* commonObjects, std::shared_ptr<ColorSettings> colorSettings);
    NumberStill* CreateNumberType(int number);
    NumberCard* CreateNumberCard(int number);
    // The number tiles in order, whichever kind the row makes.
    std::vector<engine::Behaviour*> NumberTiles() const;
    static int NumberOf(const engine::Behaviour* tile);
    Sign* CreateSignType(SignType sign);
    void CreateContainerAndPosition(engine::RectTransform* trans, engine::Transform* container, float scaleMult);
    void CreateLayoutGroupForResult(const TaskForLevel& tfl);
    int ChooseCovered(const TaskForLevel& tfl) const;

    engine::Ref<CommonObjects> _commonObjects;
    std::shared_ptr<ColorSettings> _colorSettings;
    int _coveredIndex = -1;
    std::vector<engine::Ref<engine::RectTransform>> _allElementsRt;
};

} // namespace GameContents::MathKit
