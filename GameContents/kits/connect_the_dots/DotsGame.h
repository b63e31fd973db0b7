#pragma once
#include "GameContents/kits/connect_the_dots/GameFlow.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <functional>
#include <vector>

namespace GameContents::ConnectTheDots {

// The shell every connect-the-dots game runs in: its pictures in scene order, the task voice
// and the repeat press (also the key G), and the steps after a picture is completed. `Self`
// brings `InitializeGameCrnt()` and `ShowShape(bool)`.
template <class Self, class Picture>
class DotsGame
    : public LessonTemplate::RepeatPressLesson<Self, CountingKit::RepeatSubscription, LessonTemplate::IHintGetter> {
public:
    std::vector<engine::Ref<Picture>> ShapesList;
    engine::Ref<engine::Image> _blackoutImg;
    engine::AudioClipPtr _defaultTaskSound;

    template <class V>
    void Fields(V& v)
    {
        v("ShapesList", ShapesList)("_blackoutImg", _blackoutImg)("_defaultTaskSound", _defaultTaskSound);
    }

    Picture* CurrentShape() const
    {
        return _currentShapeIndex >= 0 && _currentShapeIndex < int(ShapesList.size())
                   ? ShapesList[std::size_t(_currentShapeIndex)].Get()
                   : nullptr;
    }
    int CurrentShapeIndex() const { return _currentShapeIndex; }
    bool RepetitionButtonLocked() const { return _repetitionButtonLocked; }

    engine::AudioClipPtr GetTaskSound() const
    {
        auto* shape = CurrentShape();
        return shape && shape->MyTaskSound() ? shape->MyTaskSound() : _defaultTaskSound;
    }
    void RepetitionButtonHandler() override { GameFlow::RepeatTask(_repetitionButtonLocked, GetTaskSound()); }
    void TestRepetitionButton() { RepetitionButtonHandler(); }

protected:
    void Start() override
    {
        GameFlow::PauseHints();
        this->StartRoutine(static_cast<Self*>(this)->InitializeGameCrnt());
        this->_repeat.Subscribe();
    }

    // Shows the current picture blank and starts its opening.
    Picture* OpenCurrentShape()
    {
        auto* shape = CurrentShape();
        if (!shape) return nullptr;
        shape->GetSceneObject()->SetActive(true);
        shape->InitializeProperties();
        shape->ShowInitialDemo();
        return shape;
    }
    static void FinishGame()
    {
        engine::Log::Info("Game finish");
        GameEventManager::TriggerFinish();
    }

    // Runs what follows the current picture's completion: the repeat press stays locked until
    // the next picture shows behind the blackout, or `finish` comes after the last one.
    void RunCompletion(GameFlow::Completion steps, float blackoutOneDirection, std::function<void()> finish)
    {
        _repetitionButtonLocked = true;
        engine::Ref<Self> self = static_cast<Self*>(this);
        steps.picture = CurrentShape();
        steps.advance = [self] {
            if (!self) return false;
            DotsGame* game = self.Get();
            ++game->_currentShapeIndex;
            return game->_currentShapeIndex < int(game->ShapesList.size());
        };
        steps.blackout = _blackoutImg;
        steps.blackoutOneDirection = blackoutOneDirection;
        steps.next = [self] {
            if (!self) return;
            static_cast<DotsGame*>(self.Get())->_repetitionButtonLocked = false;
            self->StartRoutine(self->ShowShape(false));
        };
        steps.finish = std::move(finish);
        this->StartRoutine(GameFlow::CompletionCrtn(std::move(steps)));
    }

private:
    int _currentShapeIndex = 0;
    bool _repetitionButtonLocked = false;
};

} // namespace GameContents::ConnectTheDots
