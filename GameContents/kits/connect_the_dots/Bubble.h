#pragma once
#include "GameContents/kits/connect_the_dots/BubbleSettings.h"
#include "GameContents/kits/connect_the_dots/LetterType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace GameContents::ConnectTheDots {

// A letter bubble of the set that opens a shape: pops in, may fly to its clicker, pops.
class Bubble : public engine::Behaviour {
public:
    using Callback = std::function<void(Bubble*)>;

    LetterType _letterType = LetterType::A;
    engine::Ref<engine::CanvasGroup> _cg;

    template <class V>
    void Fields(V& v)
    {
        v("_letterType", _letterType)("_cg", _cg);
    }

    virtual LetterType GetLetterType() const { return _letterType; }
    virtual void Initialize();
    virtual void Appear();
    virtual void MoveToPos(engine::Vector2 pos, Callback finishCallback);
    virtual void Popup(bool playSound);

    void SetLetterTypeEd(LetterType lt) { _letterType = lt; }

protected:
    const BubbleSettings* Se() const { return _se; }

private:
    const BubbleSettings* _se = nullptr;
};

// A number bubble: matched by its number alone.
class BubbleNumber : public Bubble {
public:
    int _myNumber = 0;

    template <class V>
    void Fields(V& v)
    {
        Bubble::Fields(v);
        v("_myNumber", _myNumber);
    }

    int MyNumber() const { return _myNumber; }
    void SetNumberEd(int n) { _myNumber = n; }
};

} // namespace GameContents::ConnectTheDots
