/*
 * Builds the two rows of a level: the cards of the word and the letters that are dragged onto
 * them. CreateLsList and CreateLmList read the word from the final shape, pick a template per
 * letter, pass the templates' rects to MakeRow and only then instantiate the cards. A missing
 * template therefore ends the build before any row or card exists. The static helpers split
 * letters by the length of their name and draw the distractors. The form of the linked LetterGame
 * decides whether one letter is hidden or the whole word is placed.
 */
#include "GameContents/kits/phonics/LettersInitializer.h"

#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/phonics/LetterGame.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Phonics {

using LessonTemplate::HLGHelper;

namespace {
// Null both for a null component and for one whose transform is not a RectTransform.
engine::RectTransform* CellRectOf(engine::Component* c) { return c ? dynamic_cast<engine::RectTransform*>(c->GetTransform()) : nullptr; }
} // namespace

// Both lists are cleared before the source is copied, so the source must not be one of them. A
// letter whose name is neither one nor two characters long lands in neither list.
void LettersInitializer::SortOutLetterTypesByFatness(std::vector<LetterType>& fatOne, std::vector<LetterType>& fatTwo,
                                                     const std::vector<LetterType>* source)
{
    fatOne.clear();
    fatTwo.clear();
    std::vector<LetterType> all;
    if (source) all = *source;
    else
        for (const auto& n : EnumNames(LetterType{})) all.push_back(static_cast<LetterType>(n.value));
    for (auto letter : all) {
        const int fat = GetLetterTypeFatness(letter);
        if (fat == 1) fatOne.push_back(letter);
        else if (fat == 2) fatTwo.push_back(letter);
    }
}

std::vector<LetterType> LettersInitializer::ChooseChoiceLetters(const std::vector<LetterType>& word, int hidden)
{
    std::vector<LetterType> fatOne, fatTwo;
    SortOutLetterTypesByFatness(fatOne, fatTwo);
    for (auto letter : word) {
        // The word's letters, the hidden one included, leave the pools first. That keeps the right
        // answer from turning up again as a distractor. For C, A, T the 26 single letters shrink
        // to 23.
        auto& pool = GetLetterTypeFatness(letter) == 2 ? fatTwo : fatOne;
        std::erase(pool, letter);
    }
    LessonTemplate::ExtensionMethods::Shuffle(fatOne);
    LessonTemplate::ExtensionMethods::Shuffle(fatTwo);
    // Each pool has its own cursor into its shuffled order, so the draws are random and no
    // distractor is taken twice. C, A, T with hidden 1 gives pool[0], A, pool[1].
    std::size_t one = 0, two = 0;
    std::vector<LetterType> result;
    for (int i = 0; i < int(word.size()); ++i) {
        if (i == hidden) {
            result.push_back(word[std::size_t(i)]);
            continue;
        }
        const bool isTwo = GetLetterTypeFatness(word[std::size_t(i)]) == 2;
        auto& pool = isTwo ? fatTwo : fatOne;
        auto& cursor = isTwo ? two : one;
        // SH is the only two-character letter, so a word that holds it has an empty second pool.
        // F, I, SH with hidden 0 fills two places and stops here at the third; the partial result
        // is dropped.
        if (cursor >= pool.size()) {
            engine::Log::Error("LettersInitializer: no distractor left for position " + std::to_string(i) + " of a word of " +
                               std::to_string(word.size()) + " letters");
            return {};
        }
        result.push_back(pool[cursor++]);
    }
    return result;
}

// A missing clip is logged but does not stop the build: the null is returned and the card is made
// without a sound.
engine::AudioClipPtr LettersInitializer::GetPhoneticSound(const std::string& name, int index) const
{
    auto clip = _commonObjects ? _commonObjects->SoundNamed(name) : nullptr;
    if (!clip) engine::Log::Error("Phonetic is null for:  " + name + " index: " + std::to_string(index));
    return clip;
}

// Without a linked LetterGame the hidden-letter form applies.
bool LettersInitializer::WholeWord() const { return LetterGame && LetterGame->_form == PhonicsForm::WholeWord; }

// Makes an empty row with one cell per entry of sizes. The entry count picks the layout group to
// copy, and a null getter falls back to the shared one. Null comes back before anything is
// instantiated, so callers have nothing to clean up.
HLGHelper* LettersInitializer::MakeRow(LessonTemplate::HLGGetter* getter, engine::RectTransform* parent,
                                       const std::vector<engine::RectTransform*>& sizes)
{
    const int n = int(sizes.size());
    if (!getter) getter = _hlgGetter.Get();
    auto* settings = getter ? getter->Settings() : nullptr;
    if (!settings) {
        engine::Log::Error("LettersInitializer: no layout settings");
        return nullptr;
    }
    auto* pref = settings->GetLayoutGroupFor(n);
    if (!pref) return nullptr;
    auto* row = engine::Instantiate(pref);
    row->GetSceneObject()->SetActive(true);
    row->GetTransform()->SetParent(parent, false);
    // Position and scale are set outright, so values saved in the template do not shift or resize
    // the row under its parent.
    if (auto* rt = CellRectOf(row)) rt->SetAnchoredPosition({0, 0});
    row->GetTransform()->SetLocalScale({1, 1, 1});
    row->_newCellsCloneFirst = true;
    LessonTemplate::RectList list(sizes.begin(), sizes.end());
    row->CheckSetCapacity(n, &list);
    return row;
}

bool LettersInitializer::CreateLsList(std::vector<engine::Ref<engine::Behaviour>>& caList, engine::Ref<HLGHelper>& hlg)
{
    caList.clear();
    if (!_finalShape || !_finalShape->IsWellFormed() || !_commonObjects || !_layout) {
        engine::Log::Error("LettersInitializer: the level cannot be built");
        return false;
    }
    const int n = _finalShape->LetterSoundsCount();
    const int h = _finalShape->HiddenLetterIndex();
    std::vector<engine::Behaviour*> templates;
    const bool whole = WholeWord();
    // The question card stands in only in the hidden-letter form. In the whole-word form the
    // hidden index is ignored and each position gets a still card.
    for (int i = 0; i < n; ++i) {
        engine::Behaviour* t = i == h && !whole ? static_cast<engine::Behaviour*>(_commonObjects->_letterQuestionPref.Get())
                                      : _commonObjects->StillFor(_finalShape->GetLetterType(i));
        if (!t) {
            engine::Log::Error("LettersInitializer: no card template for " + LetterName(_finalShape->GetLetterType(i)));
            return false;
        }
        templates.push_back(t);
    }
    std::vector<engine::RectTransform*> sizes;
    for (auto* t : templates) sizes.push_back(CellRectOf(t));
    auto* topParent = whole && _parentForLsLayout ? _parentForLsLayout.Get() : _layout->TopHlgParent.Get();
    auto* row = MakeRow(whole ? _hlgGetterTop.Get() : nullptr, topParent, sizes);
    if (!row) return false;
    // The caller's reference changes only once a row exists; after a failure it still holds its
    // earlier value, while the card list is already empty.
    hlg = row;
    for (int i = 0; i < n; ++i) {
        auto sound = GetPhoneticSound(_finalShape->GetPhoneticName(i), i);
        engine::Behaviour* card = nullptr;
        LessonTemplate::IFlipper* flipper = nullptr;
        if (i == h && !whole) {
            auto* q = engine::Instantiate(static_cast<LetterQuestion*>(templates[std::size_t(i)]));
            q->SetLetterType(_finalShape->GetLetterType(h));
            q->myPhoneticSound = sound;
            flipper = q->Flipper();
            card = q;
        } else {
            auto* s = engine::Instantiate(static_cast<LetterStill*>(templates[std::size_t(i)]));
            s->myPhoneticSound = sound;
            flipper = s->Flipper();
            card = s;
        }
        // Cards start face down and cannot be turned by hand until something makes their flipper
        // interactable again.
        if (flipper) {
            flipper->FlipOnBackInstant();
            flipper->SetInteractable(false);
        }
        // The cards wait inactive under LsParent, not in the row's cells. Showing one takes
        // activating it and moving it to its cell; the list keeps word order, so index i belongs
        // to cell i.
        card->GetSceneObject()->SetActive(false);
        card->GetTransform()->SetParent(LsParent.Get(), false);
        card->GetTransform()->SetLocalScale({1, 1, 1});
        caList.emplace_back(card);
    }
    return true;
}

bool LettersInitializer::CreateLmList(std::vector<engine::Ref<LetterMovable>>& lmList, engine::Ref<HLGHelper>& hlg)
{
    lmList.clear();
    if (!_finalShape || !_finalShape->IsWellFormed() || !_commonObjects || !_layout) return false;
    const bool whole = WholeWord();
    // The whole-word form offers exactly the word's letters.
    const auto letters = whole ? _finalShape->_myLetterTypes
                               : ChooseChoiceLetters(_finalShape->_myLetterTypes, _finalShape->HiddenLetterIndex());
    // Empty here means that the distractors ran out, since a well-formed word has at least one
    // letter.
    if (letters.empty()) return false;
    std::vector<LetterMovable*> templates;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        auto* t = _commonObjects->MovableFor(letters[i]);
        if (!t) {
            engine::Log::Error("LettersInitializer: no choice template for " + LetterName(letters[i]));
            return false;
        }
        // One template per letter: a letter met twice keeps the sound of its later position.
        if (whole) t->_mySound = GetPhoneticSound(_finalShape->GetPhoneticName(int(i)), int(i));
        templates.push_back(t);
    }
    // The shuffle comes before the sizes are taken, so that cell k is measured for the template
    // that will fill it. Shuffling later would put letters into cells sized for others.
    LessonTemplate::ExtensionMethods::Shuffle(templates);
    std::vector<engine::RectTransform*> sizes;
    for (auto* t : templates) sizes.push_back(CellRectOf(t));
    auto* bottomParent = whole && _parentForLmLayout ? _parentForLmLayout.Get() : _layout->BottomHlgParent.Get();
    auto* row = MakeRow(whole ? _hlgGetterBottom.Get() : nullptr, bottomParent, sizes);
    if (!row) return false;
    hlg = row;
    for (std::size_t k = 0; k < templates.size(); ++k) {
        // In the whole-word form a letter met twice has its template in the list twice, and each
        // entry becomes a separate card.
        auto* lm = engine::Instantiate(templates[k]);
        lm->GetSceneObject()->SetActive(false);
        auto* cell = row->GetElement(int(k));
        lm->GetTransform()->SetParent(cell, false);
        lm->GetTransform()->SetLocalScale({1, 1, 1});
        // The cell is the card's base position, so it has to be known before the letter can be
        // dragged.
        if (lm->InMo) lm->InMo->MyBasePosRt = cell;
        lm->Inialize(LetterGame.Get());
        lmList.emplace_back(lm);
    }
    return true;
}

} // namespace GameContents::Phonics
