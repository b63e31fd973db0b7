#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/tap/SingleTapLogicElementBase.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <vector>

namespace GameContents::Toolkit {

// The tap step over items of action type T: it speaks the task, registers the items' hints in
// play order, numbers them and brings in the first.
template <class T>
class SingleTapLogicElement : public SingleTapLogicElementBase {
public:
    std::vector<engine::Ref<T>> tapActions;
    bool shuffleRequired = false;
    engine::AudioClipPtr task;
    std::vector<int> indeces;

    template <class V>
    void Fields(V& v)
    {
        v("tapActions", tapActions)("shuffleRequired", shuffleRequired)("task", task);
    }

    engine::Routine Init() override
    {
        ModuleContext& context = this->Context();
        // A voice left over from the step before is silenced first where the module asks it.
        if (context.Profile().tap.stepClearsQueueFirst) context.voice.ActionClearQueue.Raise();
        const int hintResetMs = context.Profile().tap.stepOpeningHintResetMs;
        if (hintResetMs > 0) context.hints.ResetTime();
        context.voice.ActionPlayMessage.Raise(task, false, [] {});
        // Downloaded data may leave items unset; they take no place in the order.
        std::erase_if(tapActions, [](const engine::Ref<T>& a) { return !a; });
        const int n = int(tapActions.size());
        if (n == 0) {
            engine::Log::Warning("\"" + this->Name() + "\": no tap items; the level ends");
            this->EndGameLevel();
            co_return;
        }
        indeces = shuffleRequired ? GameUtility::CreatingArrayWithShuffledIndices(n)
                                  : GameUtility::CreatingArrayWithIndices(n);
        for (int i = 0; i < n; ++i) {
            T* action = tapActions[size_t(indeces[size_t(i)])].Get();
            context.hints.AddSingleTarget(action->GetTransform());
            action->Init(this, i);
        }
        this->current = 0;
        this->actionsLength = n;
        this->StartRoutine(LoadSingle());
        if (hintResetMs <= 0) co_return;
        // This routine runs on the scene's runner: the second restart comes whatever the step
        // is doing then, even once it is gone (the context outlives the scene).
        co_await engine::WaitForSeconds{float(hintResetMs) / 1000.0f};
        context.hints.ResetTime();
    }

protected:
    T* currentAction() const
    {
        const size_t at = size_t(this->current);
        return at < indeces.size() ? tapActions[size_t(indeces[at])].Get() : nullptr;
    }
};

} // namespace GameContents::Toolkit
