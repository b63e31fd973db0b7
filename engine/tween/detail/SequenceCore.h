#pragma once
#include "engine/tween/detail/TweenCore.h"

#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of tweens, intervals and callbacks, itself a tween (delays, loops, nesting).
// Its children are driven by its own position; they are added before it starts.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Prepend(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool PrependCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

protected:
    bool Startup() override { return true; }
    void Apply(double ratio, int loopIndex, bool callbacks) override;
    void OnLoopRestart() override;
    void OnKilled(bool callbacks) override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        TweenCallback callback;
        double start = 0;
        double end = 0;
    };
    bool CanChange();
    bool Accepts(const std::shared_ptr<TweenCore>& tween);
    void Place(Item item);
    void Shift(double seconds);
    void MoveTimeline(double to, bool callbacks);

    std::vector<Item> _items; // sorted by start; fixed once the sequence runs
    double _cursor = -1;      // the timeline position last applied; -1 before the start
    double _lastInsert = 0;
};

} // namespace engine::detail
