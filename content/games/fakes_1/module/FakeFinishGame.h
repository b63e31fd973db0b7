#pragma once
#include "engine/core/Behaviour.h"
#include "protocol/GameTemplateData.h"

#include <memory>

namespace GameContents::Fakes {

// The placeholder game: the first tap (a touch or the left mouse button, or OnTap) raises the
// hub's finish, after `_finishDelay` seconds. It finishes once.
class FakeFinishGame : public engine::Behaviour {
public:
    std::shared_ptr<GameTemplateData> _templateData;
    float _finishDelay = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData)("_finishDelay", _finishDelay);
    }

    void OnTap();
    bool IsTapped() const { return _tapped; }
    bool IsFinished() const { return _finished; }

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();
    bool _tapped = false;
    bool _finished = false;
    float _waited = 0;
};

} // namespace GameContents::Fakes
