#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/tap/SingleTapLogicElement.h"
#include "GameContents/kits/toolkit/tap/StandardSingleTapAction.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::FindAMatch {

// The family's tap steps over targets of type T: numbering the targets for their own openings,
// and the content index of the asked item.
template <class T>
class FindMatchTapStep : public Toolkit::SingleTapLogicElement<T> {
protected:
    // Where a numbered target's hint points: the target, its first child (the target itself when
    // it has none), or nowhere, for steps that register the asked target's hint themselves.
    enum class HintOn { Target, FirstChild, Nothing };

    // Fills `indeces`, registers each target's hint where `hintOn` says and numbers the targets
    // in asking order. False, with the level ended, when there is nothing to ask.
    bool Number(HintOn hintOn)
    {
        std::erase_if(this->tapActions, [](const engine::Ref<T>& a) { return !a; });
        const int n = int(this->tapActions.size());
        if (n == 0) {
            engine::Log::Warning("\"" + this->Name() + "\": no tap items; the level ends");
            this->EndGameLevel();
            return false;
        }
        this->indeces = this->shuffleRequired ? Toolkit::GameUtility::CreatingArrayWithShuffledIndices(n)
                                              : Toolkit::GameUtility::CreatingArrayWithIndices(n);
        for (int k = 0; k < n; ++k) {
            T* action = this->tapActions[size_t(this->indeces[size_t(k)])].Get();
            engine::Transform* t = action->GetTransform();
            if (hintOn != HintOn::Nothing)
                this->Context().hints.AddSingleTarget(hintOn == HintOn::FirstChild && t->ChildCount() > 0 ? t->GetChild(0)
                                                                                                          : t);
            action->Init(this, k);
        }
        this->current = 0;
        this->actionsLength = n;
        return true;
    }

    // The array position of the asked target: what the step shows and says follows the target
    // that will accept the tap, also when the order is shuffled.
    int Asked() const
    {
        const size_t at = size_t(this->current);
        return at < this->indeces.size() ? this->indeces[at] : this->current;
    }
};

// A target whose finding makes a character react: entry `indexOfAction`, then `indexOfIdle`.
class FindMatchCharacterTarget : public Toolkit::StandardSingleTapAction {
public:
    engine::Ref<Toolkit::DynamicAnimationController> character;
    int indexOfAction = 0;
    int indexOfIdle = 0;

    template <class V>
    void Fields(V& v)
    {
        v("character", character)("indexOfAction", indexOfAction)("indexOfIdle", indexOfIdle);
    }
};

} // namespace GameContents::FindAMatch
