/*
 * Declares the lesson's scene references, its turn state and the four calls that mark the stages
 * of a fruit's turn. Those calls share _fruitInSink and _washedFruitsCount, so they must come in
 * order: FruitDropped, for one, relies on FruitWashed having counted the fruit already. The same
 * state serves the hint getter and the repeat press, which can come at moments the turn does not
 * choose.
 */
#pragma once
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/Crane.h"
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/Fruit.h"
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/FruitBox.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

#include <optional>
#include <vector>

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

// The fruit wash: the introduction, one turn per fruit in the child's order, then the box.
class GameMain : public LessonTemplate::RepeatPressLesson<GameMain, CountingKit::RepeatSubscription,
                                                         LessonTemplate::IHintGetter> {
public:
    engine::Ref<engine::Transform> FruitDropPlace;
    std::vector<engine::Ref<Fruit>> _fruitsList;
    engine::Ref<FruitBox> _fruitBox;
    engine::Ref<Crane> _crane;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<LessonTemplate::BlackoutPanel> _blackoutPanel;
    engine::Ref<engine::Image> _otherBackground;

    // True from the end of the sink's voice until the fruit is washed, so it starts afresh with
    // each turn.
    bool InSinkTaskSoundPlayed = false;
    // Starts locked, since there is nothing to repeat until the first task or sink voice has
    // ended; FruitWashed locks it again.
    bool RepetitionButtonLocked = true;

    template <class V>
    void Fields(V& v)
    {
        v("FruitDropPlace", FruitDropPlace)("_fruitsList", _fruitsList)("_fruitBox", _fruitBox)("_crane", _crane)(
            "_camera", _camera)("_blackoutPanel", _blackoutPanel)("_otherBackground", _otherBackground);
    }

    void SetFruitsAllInteractable();
    void FruitIsSettingInSink(Fruit* fruit);
    void FruitSetInSink();
    void FruitWashed(Fruit* f);
    void FruitDropped(Fruit* f);
    void RepetitionButtonHandler() override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;

    int WashedFruitsCount() const { return _washedFruitsCount; }
    Fruit* FruitInSink() const { return _fruitInSink.Get(); }
    bool Finished() const { return _finished; }

protected:
    void Wake() override;
    void Start() override;

private:
    engine::Routine GameStartCrtn();
    engine::Routine IntroCrtn();
    engine::Routine TaskSoundCrtn();
    engine::Routine FinishGameCrtn();
    engine::Routine FruitDroppedCrnt();
    void PlayVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> done);

    // Empty when there is nothing to stop; FruitSetInSink stops what they hold and empties both.
    std::optional<engine::RoutineHandle> _introSoundsCrtn, _taskSoundsCrtn;
    // Also selects the next task voice, so it must rise once per fruit.
    int _washedFruitsCount = 0;
    engine::AudioClipPtr _repetitionSound;
    engine::Ref<Fruit> _fruitInSink;
    // Set just before the finish event, so the event is sent only once.
    bool _finished = false;
};

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
