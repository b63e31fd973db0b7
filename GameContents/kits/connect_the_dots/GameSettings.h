#pragma once

namespace GameContents::ConnectTheDots {

// The times of the game between shapes and of the bubble sequence, in seconds.
class GameSettings {
public:
    float _blackoutTimeOneDir = 0;
    float _bubbleAppearInterval = 0;
    float _bubbleFallWaitTime = 0;
    float _allBubblesShowTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_blackoutTimeOneDir", _blackoutTimeOneDir)("_bubbleAppearInterval", _bubbleAppearInterval)(
            "_bubbleFallWaitTime", _bubbleFallWaitTime)("_allBubblesShowTime", _allBubblesShowTime);
    }

    float BlackoutTimeOneDir() const { return _blackoutTimeOneDir; }
    float BubbleAppearInterval() const { return _bubbleAppearInterval; }
    float BubbleFallWaitTime() const { return _bubbleFallWaitTime; }
    float AllBubblesShowTime() const { return _allBubblesShowTime; }
};

} // namespace GameContents::ConnectTheDots
