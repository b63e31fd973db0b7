// The phonics family's choice of letters: the right letter at the hidden position, distractors
// of the same fatness that the word does not hold, fresh on every build.
#include "GameContents/kits/phonics/FinalShape.h"
#include "GameContents/kits/phonics/LetterGame.h"
#include "GameContents/kits/phonics/Letters.h"
#include "GameContents/kits/phonics/LettersInitializer.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace GameContents::Phonics::test {
namespace {

using L = LetterType;

// A to S take 0 to 18, which puts SH at 19 and moves T to Z up by one, to 20 to 26.
TEST(PhonicsLetters, TheAlphabetHasSHBetweenSAndTAndFatnessIsTheNameLength)
{
    std::vector<LetterType> one, two;
    LettersInitializer::SortOutLetterTypesByFatness(one, two);
    EXPECT_EQ(one.size(), 26u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0], L::SH);
    EXPECT_EQ(int(L::SH), 19);
    EXPECT_EQ(int(L::Z), 26);
    EXPECT_EQ(LettersInitializer::GetLetterTypeFatness(L::SH), 2);
    EXPECT_EQ(LettersInitializer::GetLetterTypeFatness(L::Q), 1);
}

TEST(PhonicsLetters, EachLetterIsNamedAsDeclaredWithSHInItsPlace)
{
    const auto names = EnumNames(L::A);
    ASSERT_EQ(names.size(), 27u);
    std::string all;
    for (size_t i = 0; i < names.size(); ++i) {
        // The letter pools are built by casting these values back to letters, so a gap or a swap
        // here would offer the wrong cards.
        EXPECT_EQ(names[i].value, std::int64_t(i));
        all += std::string(names[i].name) + " ";
    }
    EXPECT_EQ(all, "A B C D E F G H I J K L M N O P Q R S SH T U V W X Y Z ");
    EXPECT_EQ(LetterName(L::SH), "SH");
    EXPECT_EQ(LetterName(L::T), "T");
}

// One word and the zero-based position of its hidden letter; the name becomes the suffix of the
// test's name.
struct ChoiceCase {
    const char* name;
    std::vector<LetterType> word;
    int hidden;
};

class ChoiceLetters : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceLetters, TheRightLetterAndDistractorsOfItsFatnessNotInTheWord)
{
    const auto& c = GetParam();
    const auto letters = LettersInitializer::ChooseChoiceLetters(c.word, c.hidden);
    ASSERT_EQ(letters.size(), c.word.size());
    EXPECT_EQ(letters[std::size_t(c.hidden)], c.word[std::size_t(c.hidden)]);
    std::set<LetterType> distinct(letters.begin(), letters.end());
    // A set drops repeats, so equal sizes prove that no letter is offered twice.
    EXPECT_EQ(distinct.size(), letters.size()) << "one right choice, every distractor different";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (int(i) == c.hidden) continue;
        EXPECT_EQ(std::count(c.word.begin(), c.word.end(), letters[i]), 0) << "a distractor is not in the word";
        EXPECT_EQ(LettersInitializer::GetLetterTypeFatness(letters[i]), LettersInitializer::GetLetterTypeFatness(c.word[i]));
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
// In repeated_hidden the P also stands at position 2, where a distractor must replace it, so P is
// offered once. In sh_hidden the SH is the answer itself and needs no distractor from its own
// pool, which is empty. A one-letter word offers just its letter.
INSTANTIATE_TEST_SUITE_P(Words, ChoiceLetters,
                         ::testing::Values(ChoiceCase{"cat", {L::C, L::A, L::T}, 1},
                                           ChoiceCase{"repeated_hidden", {L::A, L::P, L::P, L::L, L::E}, 1},
                                           ChoiceCase{"sh_hidden", {L::SH, L::I, L::P}, 0},
                                           ChoiceCase{"one_letter", {L::O}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three distractors come from the 22 letters outside the word, which makes 22 * 21 * 20 = 9240
// ordered draws. Twenty repeats of the first one in a row are practically impossible, so the test
// does not depend on the seed.
TEST(PhonicsLetters, TwoBuildsOfOneWordOfferDifferentDistractors)
{
    const std::vector<LetterType> word{L::D, L::O, L::G, L::S};
    const auto first = LettersInitializer::ChooseChoiceLetters(word, 2);
    bool differs = false;
    for (int i = 0; i < 20 && !differs; ++i) differs = LettersInitializer::ChooseChoiceLetters(word, 2) != first;
    EXPECT_TRUE(differs);
}

// SH is erased from the two-character pool because the word holds it, and nothing is left for
// position 2.
TEST(PhonicsLetters, SHAnywhereButTheHiddenPositionRunsOutOfDistractorsAndBuildsNothing)
{
    EXPECT_TRUE(LettersInitializer::ChooseChoiceLetters({L::F, L::I, L::SH}, 0).empty());
}

class PhonicsShapeTest : public engine::test::EngineTest {};

TEST_F(PhonicsShapeTest, AWordsLettersComeFromItsCharactersAndOnlyAWellFormedLevelIsBuilt)
{
    auto* shape = engine::SceneObject::Create("Shape")->AddComponent<FinalShape>();
    shape->_myWord = "cat?";
    shape->FixLetterTypes();
    // A character that is no letter becomes A, the enum's zero value, while its phonetic name
    // keeps the character itself.
    EXPECT_EQ(shape->_myLetterTypes, (std::vector<LetterType>{L::C, L::A, L::T, L::A}));
    EXPECT_EQ(shape->_myPhoneticNames, (std::vector<std::string>{"c", "a", "t", "?"}));
    // Four letters make 3 the last valid index and 4 the first one outside.
    shape->_hiddenLetterIndex = 3;
    EXPECT_TRUE(shape->IsWellFormed());
    shape->_hiddenLetterIndex = 4;
    EXPECT_FALSE(shape->IsWellFormed()) << "the hidden position lies inside the word";
    // The index is made valid again, so that the next check can fail only through the missing
    // name: three names for four letters.
    shape->_hiddenLetterIndex = 0;
    shape->_myPhoneticNames.pop_back();
    EXPECT_FALSE(shape->IsWellFormed()) << "a name for every letter";
    // With both lists empty their sizes agree, yet a word without letters is still refused.
    shape->_myLetterTypes.clear();
    shape->_myPhoneticNames.clear();
    EXPECT_FALSE(shape->IsWellFormed());
}

TEST_F(PhonicsShapeTest, AGameWithoutLevelsLogsAndStartsNothing)
{
    for (auto form : {PhonicsForm::HiddenLetter, PhonicsForm::WholeWord}) {
        auto* object = engine::SceneObject::Create("Game");
        // The object is inactive while the component is added, so the form is in place before the
        // game starts.
        object->SetActive(false);
        auto* game = object->AddComponent<LetterGame>();
        game->_form = form;
        object->SetActive(true);
        Step(3);
        EXPECT_TRUE(log->Contains("LetterGame: no levels to play"));
        EXPECT_FALSE(game->InPlay());
        EXPECT_EQ(game->CurrentShape(), nullptr);
        engine::Object::Destroy(object);
        Step();
        // Without this the second form could pass on the message logged by the first.
        log->Clear();
    }
}

// The highlight lasts 1.0 in total and 30 steps are half of it, so the first check falls on the
// peak scale of 2.0.
TEST_F(PhonicsShapeTest, AHighlightSwellsThenSettlesInOneSequenceAndThenCallsBack)
{
    auto* card = engine::SceneObject::Create("Card")->AddComponent<LetterStill>();
    Step();
    card->Se = std::make_shared<LetterStillSettings>();
    card->Se->_highlightTime = 1.0f;
    card->Se->_highlightScaleMult = 2.0f;
    card->Se->_hihlightEase = engine::Ease::Linear;
    int called = 0;
    card->Highlight([&called] { ++called; });
    Step(30);
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, 2.0f, 0.05f) << "the swell ends half way";
    EXPECT_EQ(called, 0);
    // Together 62 steps, two more than the full time, so the settle and its callback are over. The
    // count of exactly 1 also rules out a second call after the swell.
    Step(32);
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(called, 1) << "the callback follows the settle";
}

} // namespace
} // namespace GameContents::Phonics::test
