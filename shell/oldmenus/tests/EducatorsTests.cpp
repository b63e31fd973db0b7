// The educators room's tutorial: the question on a profile's first visit, pages that move on
// as each page's voice ends, and the end after the last page.
#include "shell/userdata/SaveUserData.h"
#include "shell/gameitem/tests/TileFakes.h"
#include "shell/oldmenus/EducatorsController.h"
#include "shell/scenes/SceneBuild.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

class EducatorsTutorialTest : public engine::test::EngineTest {
protected:
    // The tutorial of three pages; `voices` of them have a voice of half a second.
    TutorialEducatorsController* Open(int voices)
    {
        container = std::make_unique<engine::di::Container>();
        container->BindInstance(userData);
        container->BindInstance<IUserProfilesService>(profiles);
        auto* canvas = SceneBuild::Base(engine::Color(1, 1, 1));
        auto* root = SceneBuild::Rect("Tutorial", canvas, {1920, 1080})->GetSceneObject();
        root->AddComponent<engine::CanvasGroup>();
        auto* obj = engine::SceneObject::Create("TutorialEducatorsController");
        obj->SetActive(false);
        auto* tutorial = obj->AddComponent<TutorialEducatorsController>();
        tutorial->tutorialRoot = root;
        tutorial->popUp = SceneBuild::Rect("Question", root->GetTransform(), {600, 400})->GetSceneObject();
        tutorial->popUp->AddComponent<engine::CanvasGroup>();
        tutorial->buttonYes = SceneBuild::Button("Yes", tutorial->popUp->GetTransform(), {200, 100}, {-150, -100},
                                                 engine::Color(0.4f, 0.8f, 0.4f), "Yes");
        tutorial->buttonNo = SceneBuild::Button("No", tutorial->popUp->GetTransform(), {200, 100}, {150, -100},
                                                engine::Color(0.9f, 0.4f, 0.4f), "No");
        auto* pagesRect = SceneBuild::Rect("Pages", root->GetTransform(), {800, 600});
        pagesRect->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        auto* scroll = pagesRect->GetSceneObject()->AddComponent<engine::ScrollRect>();
        scroll->SetVertical(false);
        auto* content = SceneBuild::Rect("Content", pagesRect, {800, 600});
        scroll->SetContent(content);
        for (int i = 0; i < 3; ++i) SceneBuild::Image("Page" + std::to_string(i), content, {800, 600}, engine::Color(1, 1, 1));
        tutorial->tutorialPages = pagesRect->GetSceneObject();
        tutorial->plinnet = pagesRect->GetSceneObject()->AddComponent<engine::ScrollSnap>();
        tutorial->buttonNextPage =
            SceneBuild::Button("Next", root->GetTransform(), {200, 100}, {700, -400}, engine::Color(1, 1, 1), ">");
        for (int i = 0; i < voices; ++i)
            tutorial->audioClipsPages.push_back(engine::AudioClip::Create("voice" + std::to_string(i), 11025, 1, 22050));
        tutorial->Inject(*container);
        obj->SetActive(true);
        Step(2);
        return tutorial;
    }
    bool RootShown(TutorialEducatorsController* t) { return t->tutorialRoot->ActiveSelf(); }

    std::unique_ptr<engine::di::Container> container;
    std::shared_ptr<SaveUserData> userData = std::make_shared<SaveUserData>();
    std::shared_ptr<TileTesting::OneProfile> profiles = std::make_shared<TileTesting::OneProfile>("kid");
};

TEST_F(EducatorsTutorialTest, YesPlaysEachPagesVoiceAndMovesOnUntilTheLastEnds)
{
    auto* tutorial = Open(3);
    ASSERT_TRUE(RootShown(tutorial));
    tutorial->buttonYes->OnClick().Invoke();
    EXPECT_TRUE(userData->CheckTutorial("kid", "educators")) << "stored at the answer";
    Step(31); // the pages fade in, then the first voice plays
    EXPECT_TRUE(tutorial->HoldsVoice());
    EXPECT_EQ(tutorial->plinnet->TargetPanel(), 0);
    Step(40); // the first voice ends: page 2
    EXPECT_EQ(tutorial->plinnet->TargetPanel(), 1);
    EXPECT_TRUE(tutorial->HoldsVoice());
    // The next-page button stops the playing voice; not yet the last page, so no end.
    tutorial->buttonNextPage->OnClick().Invoke();
    EXPECT_FALSE(tutorial->HoldsVoice());
    EXPECT_EQ(tutorial->plinnet->TargetPanel(), 1);
    tutorial->plinnet->GoToNextPanel();
    Step();
    EXPECT_TRUE(tutorial->IsEnd());
    Step(40 + 40); // the last voice ends, then the tutorial fades away
    EXPECT_FALSE(RootShown(tutorial));
}

// A swipe to another page while a voice speaks: that voice stops and the new page's speaks
// alone. Left on, the two would talk over each other and the old one could no longer be
// stopped, its handle gone.
TEST_F(EducatorsTutorialTest, APageChangeStopsTheVoiceStillSpeakingAndThePageVoiceSpeaksAlone)
{
    auto* tutorial = Open(3);
    tutorial->buttonYes->OnClick().Invoke();
    Step(31);
    auto playing = [&](int page) {
        auto audio = engine::SoundManager::GetAudio(tutorial->audioClipsPages[size_t(page)]);
        return audio && audio->IsPlaying();
    };
    ASSERT_TRUE(playing(0));
    tutorial->plinnet->GoToPanel(2);
    Step();
    EXPECT_FALSE(playing(0)) << "the first page's voice stopped";
    EXPECT_TRUE(playing(2));
    EXPECT_TRUE(tutorial->HoldsVoice());
    EXPECT_TRUE(tutorial->IsEnd());
    Step(40 + 40); // the last page's voice ends, then the tutorial fades away
    EXPECT_FALSE(RootShown(tutorial));
}

// A swipe to a page that has no voice also stops the voice of the page left; the pages then
// wait for the child, and the next-page button on that last page ends the tutorial.
TEST_F(EducatorsTutorialTest, APageWithoutAVoiceStillStopsTheVoiceOfThePageLeft)
{
    auto* tutorial = Open(2);
    tutorial->buttonYes->OnClick().Invoke();
    Step(31);
    auto first = engine::SoundManager::GetAudio(tutorial->audioClipsPages[0]);
    ASSERT_TRUE(first && first->IsPlaying());
    tutorial->plinnet->GoToPanel(2);
    Step();
    EXPECT_FALSE(first->IsPlaying()) << "the first page's voice stopped";
    EXPECT_FALSE(tutorial->HoldsVoice());
    Step(60);
    EXPECT_EQ(tutorial->plinnet->TargetPanel(), 2) << "no voice end moves the pages on";
    tutorial->buttonNextPage->OnClick().Invoke();
    Step(40);
    EXPECT_FALSE(RootShown(tutorial));
}

TEST_F(EducatorsTutorialTest, WithoutVoicesTheNextButtonEndsOnTheLastPage)
{
    auto* tutorial = Open(0);
    tutorial->buttonYes->OnClick().Invoke();
    Step(40);
    tutorial->buttonNextPage->OnClick().Invoke();
    Step(40);
    EXPECT_TRUE(RootShown(tutorial)) << "page 1 of 3: nothing ends";
    tutorial->plinnet->GoToPanel(2);
    Step();
    tutorial->buttonNextPage->OnClick().Invoke();
    Step(40);
    EXPECT_FALSE(RootShown(tutorial));
}

TEST_F(EducatorsTutorialTest, NoEndsAtOnceAndASeenTutorialOrNoProfileStaysHidden)
{
    auto* tutorial = Open(3);
    tutorial->buttonNo->OnClick().Invoke();
    Step(40);
    EXPECT_FALSE(RootShown(tutorial));
    EXPECT_TRUE(userData->CheckTutorial("kid", "educators"));

    auto* again = Open(3);
    EXPECT_FALSE(RootShown(again)) << "seen before";
    profiles = std::make_shared<TileTesting::OneProfile>("");
    auto* nobody = Open(3);
    EXPECT_FALSE(RootShown(nobody)) << "no profile to remember it for";
}

} // namespace
} // namespace Velmora
