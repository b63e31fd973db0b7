#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace GameContents::MathKit {

// The slot of a word problem's answer: the drop target of the answer, and where the count's
// number shows.
class AnswerBox : public engine::Behaviour, public LessonTemplate::ICheckableAgainst {
public:
    std::vector<engine::Ref<engine::Image>> _numberImages; // image i shows i + 1
    int _myNumber = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_numberImages", _numberImages)("_myNumber", _myNumber);
    }

    int MyNumber() const { return _myNumber; }
    void SetMyNumber(int number) { _myNumber = number; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool value) override { _isDone = value; }

    // Fades in the image of `number` (1 and up); a number without an image shows nothing.
    void ShowNumber(int number);
    void HideNumber();
    engine::Image* CurrentActiveImage() const { return _currentActiveImage.Get(); }
    // Scales the box up from nothing over the lesson's common appear time.
    void PopAppear(std::function<void()> finishCallback = {});

private:
    engine::Ref<engine::Image> _currentActiveImage;
    bool _isDone = false;
};

} // namespace GameContents::MathKit
