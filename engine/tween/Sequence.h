#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

namespace detail {
class SequenceCore;
}

// A timeline of tweens, intervals and callbacks that plays as one tween. Fill it before it
// starts (it starts on the first tween step after it was made); the tweens put into it must
// not have started either. Nested tweens keep their own delay, loops and ease; they are
// stepped, completed and killed through the sequence.
class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default; // an empty handle; Sequence::Create() or Tweens::Sequence() make one
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last thing added (tween, interval or callback).
    Sequence& Join(const TweenHandle& tween);
    // At the start, pushing everything else later.
    Sequence& Prepend(const TweenHandle& tween);
    // At `seconds` from the start, beside whatever runs then.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    detail::SequenceCore* Timeline() const;
};

} // namespace engine
