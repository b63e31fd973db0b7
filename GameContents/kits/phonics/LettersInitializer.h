#pragma once
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/layout/HLGSettings.h"
#include "GameContents/kits/phonics/CommonObjects.h"
#include "GameContents/kits/phonics/FinalShape.h"

#include <vector>

namespace GameContents::Phonics {

class LetterGame;

// Builds one level's rows: the word row (face-down cards, one question card at the hidden
// position) and the shuffled choices, the right letter among distractors of the same fatness.
class LettersInitializer : public engine::Behaviour {
public:
    engine::Ref<LessonTemplate::HLGGetter> _hlgGetter;
    engine::Ref<LessonTemplate::Layout> _layout;
    engine::Ref<CommonObjects> _commonObjects;
    engine::Ref<engine::Transform> LmParent, LsParent;
    engine::Ref<GameContents::Phonics::LetterGame> LetterGame;
    engine::Ref<FinalShape> _finalShape;
    // The whole-word form's own chooser per row and parents of the rows; without them the
    // rows come from `_hlgGetter` and go under the layout's anchors.
    engine::Ref<LessonTemplate::HLGGetter> _hlgGetterTop, _hlgGetterBottom;
    engine::Ref<engine::RectTransform> _parentForLsLayout, _parentForLmLayout;

    template <class V>
    void Fields(V& v)
    {
        v("_hlgGetter", _hlgGetter)("_layout", _layout)("_commonObjects", _commonObjects)("LmParent", LmParent)(
            "LsParent", LsParent)("LetterGame", LetterGame);
        v("_hlgGetterTop", _hlgGetterTop)("_hlgGetterBottom", _hlgGetterBottom)("_parentForLsLayout", _parentForLsLayout)(
            "_parentForLmLayout", _parentForLmLayout);
    }

    // False (logged) when the level cannot be built; nothing of it is left then.
    bool CreateLsList(std::vector<engine::Ref<engine::Behaviour>>& caList, engine::Ref<LessonTemplate::HLGHelper>& hlg);
    bool CreateLmList(std::vector<engine::Ref<LetterMovable>>& lmList, engine::Ref<LessonTemplate::HLGHelper>& hlg);

    static int GetLetterTypeFatness(LetterType letter) { return int(LetterName(letter).size()); }
    // All letter types (or `source`) split by fatness, in declared order.
    static void SortOutLetterTypesByFatness(std::vector<LetterType>& fatOne, std::vector<LetterType>& fatTwo,
                                            const std::vector<LetterType>* source = nullptr);
    // The letters offered for a word, in word order: the word's letter at `hidden`, and for
    // every other position a random letter of its fatness that the word does not hold. Empty
    // (logged) when the pools run out.
    static std::vector<LetterType> ChooseChoiceLetters(const std::vector<LetterType>& word, int hidden);
    // Logs "Phonetic is null for:  <name> index: <i>" when no clip has the name.
    engine::AudioClipPtr GetPhoneticSound(const std::string& name, int index) const;

private:
    LessonTemplate::HLGHelper* MakeRow(LessonTemplate::HLGGetter* getter, engine::RectTransform* parent,
                                       const std::vector<engine::RectTransform*>& sizes);
    bool WholeWord() const;
};

} // namespace GameContents::Phonics
