#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

namespace GameContents::IntroductionKit {

// A running count kept for the scene: the number lessons count the accepted taps with it.
class CountTracker : public LessonTemplate::SceneSingleton<CountTracker> {
public:
    int _currentCount = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_currentCount", _currentCount);
    }

    int CurrentNumber() const { return _currentCount; }
    void IncrementCount() { ++_currentCount; }
    void ResetCount() { _currentCount = 0; }
};

} // namespace GameContents::IntroductionKit
