#pragma once
#include "GameContents/kits/phonics/LetterType.h"
#include "GameContents/kits/phonics/PhonicsSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::Phonics {

// One level: the word's picture, its letters with the clips that sound them, and the phrase
// picture shown at its end.
class FinalShape : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Image> _myImage, _myPhraseImg;
    engine::AudioClipPtr _myWordSound, _myPhraseSound;
    std::string _myWord;
    std::vector<std::string> _myPhoneticNames;
    std::vector<LetterType> _myLetterTypes;
    int _hiddenLetterIndex = 0;
    std::shared_ptr<FinalShapeSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_myPhraseImg", _myPhraseImg)("_myWordSound", _myWordSound)("_myPhraseSound", _myPhraseSound)(
            "_myWord", _myWord)("_myPhoneticNames", _myPhoneticNames)("_myLetterTypes", _myLetterTypes)(
            "_hiddenLetterIndex", _hiddenLetterIndex);
    }

    int LetterSoundsCount() const { return int(_myLetterTypes.size()); }
    int HiddenLetterIndex() const { return _hiddenLetterIndex; }
    LetterType GetLetterType(int i) const { return _myLetterTypes.at(std::size_t(i)); }
    std::string GetPhoneticName(int i) const
    {
        return std::size_t(i) < _myPhoneticNames.size() ? _myPhoneticNames[std::size_t(i)] : std::string{};
    }
    const engine::AudioClipPtr& MyWordSound() const { return _myWordSound; }
    const engine::AudioClipPtr& MyPhraseSound() const { return _myPhraseSound; }
    // Whether the level can be built: letters, names for each, the hidden position inside.
    bool IsWellFormed() const;

    void Deactivate();
    void Appear(Callback callback = {});
    void ShowPhrase(Callback callback = {});
    void Disappear(Callback callback = {});

    // Authoring: rebuilds the letter lists from the word, one entry per character.
    void FixLetterTypes();

private:
    void TakeSettings();
};

} // namespace GameContents::Phonics
