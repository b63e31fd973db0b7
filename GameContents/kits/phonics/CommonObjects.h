#pragma once
#include "GameContents/kits/phonics/Letters.h"

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace GameContents::Phonics {

// The game's object templates and letter clips. It sits in the scene beside the inactive
// templates it names, since a settings asset cannot point into a scene.
class CommonObjects : public engine::Behaviour {
public:
    std::vector<engine::Ref<LetterStill>> _lsList;
    std::vector<engine::Ref<LetterMovable>> _lmList;
    std::vector<engine::AudioClipPtr> _phoneticSounds;
    engine::Ref<LetterQuestion> _letterQuestionPref;
    engine::Ref<Dashable> _dashPref, _arrowPref;

    template <class V>
    void Fields(V& v)
    {
        v("_lsList", _lsList)("_lmList", _lmList)("_phoneticSounds", _phoneticSounds)("_letterQuestionPref",
                                                                                      _letterQuestionPref)(
            "_dashPref", _dashPref)("_arrowPref", _arrowPref);
    }

    // The first template of that letter; null when the list has none.
    LetterStill* StillFor(LetterType letter) const
    {
        for (const auto& ls : _lsList)
            if (ls && ls->GetLetterType() == letter) return ls.Get();
        return nullptr;
    }
    LetterMovable* MovableFor(LetterType letter) const
    {
        for (const auto& lm : _lmList)
            if (lm && lm->GetLetterType() == letter) return lm.Get();
        return nullptr;
    }
    // The first clip of that name; none when there is none.
    engine::AudioClipPtr SoundNamed(const std::string& name) const
    {
        for (const auto& clip : _phoneticSounds)
            if (clip && clip->Name() == name) return clip;
        return nullptr;
    }
};

} // namespace GameContents::Phonics
