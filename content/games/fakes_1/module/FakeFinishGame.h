#pragma once
#include "engine/core/Behaviour.h"
#include "protocol/GameTemplateData.h"

#include <memory>

namespace GameContents::Fakes {

// The placeholder game: the first tap (a touch or the left mouse button, or OnTap) raises the
// hub's finish, after `_finishDelay` seconds; a press on the interface over it (the in-game
// canvas's buttons) is no tap of the game. It finishes once. With `_neverFinish` (the endless
// games: drawing pages, videos) taps are taken but the game never finishes by itself; the
// child leaves it with back.
class FakeFinishGame : public engine::Behaviour {
public:
    std::shared_ptr<GameTemplateData> _templateData;
    float _finishDelay = 0;
    bool _neverFinish = false;

    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData)("_finishDelay", _finishDelay)("_neverFinish", _neverFinish);
    }

    void OnTap();
    bool IsTapped() const { return _tapped; }
    bool IsFinished() const { return _finished; }
    int Taps() const { return _taps; }

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();
    bool _tapped = false;
    bool _finished = false;
    float _waited = 0;
    int _taps = 0;
};

} // namespace GameContents::Fakes
