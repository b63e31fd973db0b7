// The cut-scene book in a scene made in code: a chapter opened behind the flash, its pieces
// narrated one at a time, the natural end and the return to the book screen with the shell's
// back button, skip, the carousel, the chapter's back button, the buttons that fade in with a
// touch release, the idle hand on the icons, and the content checks.
#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/Book.h"
#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/Register.h"
#include "GameContents/kits/instrument_kit/tests/ModuleTest.h"

#include "protocol/GameEventManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::Gravenbolt_cut_scene_9a84f134::test {
namespace {

// Waits are counted in frames of this length: 0.5 s is ten of them.
constexpr float kDt = 0.05f;
// One narrative piece: 0.3 s, its 0.5 s voice-over, 0.5 s more.
constexpr float kPiece = 1.3f;

// The added half rounds to the nearest frame, so float error cannot lose one: 1.3 / 0.05 may come
// out just under 26 and still gives 26.
int Frames(float seconds) { return int(seconds / kDt + 0.5f); }

// Builds a whole book scene in code and keeps plain pointers to the parts the tests look at.
// MakeBook has to run first in a test, because the other helpers use those pointers and they are
// null until then.
class CutSceneBookTest : public InstrumentKit::test::InstrumentModuleFixture<&kTypePrefix, &Register> {
protected:
    // The handlers are added to events that the fixture does not own, so TearDown has to take the
    // same two off again; otherwise a later event would call into a fixture that is gone.
    void SetUp() override
    {
        ModuleFixture::SetUp();
        GameEventManager::OnShowButtonBack().Add(this, &CutSceneBookTest::BackShown);
        GameEventManager::OnHideButtonBack().Add(this, &CutSceneBookTest::BackHidden);
    }
    void TearDown() override
    {
        GameEventManager::OnShowButtonBack().Remove(this, &CutSceneBookTest::BackShown);
        GameEventManager::OnHideButtonBack().Remove(this, &CutSceneBookTest::BackHidden);
        InstrumentModuleTest::TearDown();
    }
    // Only the number of calls matters to the tests, so the event's float is ignored.
    void BackShown(float) { ++shownBack; }
    void BackHidden(float) { ++hiddenBack; }

    // The flag decides whether the picture takes touches. The flash covers the whole screen and
    // passes false, or it would catch the touches meant for the buttons below it.
    static engine::Image* Picture(engine::SceneObject* obj, bool raycast)
    {
        auto* img = obj->AddComponent<engine::Image>();
        img->SetRaycastTarget(raycast);
        return img;
    }
    // A chapter of `pieces[p]` narrative pieces on page p; `voices` trims each page's voice-overs.
    PageViewer* Chapter(const std::string& name, const std::vector<int>& pieces, int voicesShort = 0)
    {
        auto* obj = Ui(name, canvas);
        auto* chapter = Make<PageViewer>("PageViewer", *obj);
        for (size_t p = 0; p < pieces.size(); ++p) {
            auto* pageObj = Ui(name + "Page" + std::to_string(p), obj->GetTransform());
            // The page's voice-over plays from this source; the skip test fetches it from
            // FirstPage0 to see the voice stop.
            pageObj->AddComponent<engine::AudioSource>();
            auto* page = Make<Page>("Page", *pageObj);
            for (int k = 0; k < pieces[p]; ++k) {
                Picture(Ui(name + "Piece" + std::to_string(p) + std::to_string(k), pageObj->GetTransform()), false);
                // Clips are left off the end of the page: with two pieces and one voice short,
                // piece 0 gets a clip (0 < 1) and piece 1 stays silent.
                if (k < pieces[p] - voicesShort)
                    page->voiceOvers.push_back(Clip(name + "Voice" + std::to_string(p) + std::to_string(k), 0.5f));
            }
        }
        return chapter;
    }
    // Two chapters: three pages of two pieces, then two pages of one piece.
    void MakeBook(int voicesShort = 0, int backgroundsShort = 0)
    {
        canvas = MakeScreen()->GetTransform();

        auto* musicObj = engine::SceneObject::Create("Music");
        musicObj->AddComponent<engine::AudioSource>();
        music = Make<AudioFonController>("AudioFonController", *musicObj);
        music->bookFon = Clip("bookFon", 30);
        music->pagesFon = Clip("pagesFon", 30);

        // The background covers the screen and hears the touches while a chapter plays.
        auto* bgObj = Ui("Background", canvas, {}, {1600, 1000});
        auto* bgPicture = Picture(bgObj, true);
        background = Make<BgContainer>("BgContainer", *bgObj);
        background->bgImage = bgPicture;
        Make<InputHandler>("InputHandler", *bgObj);

        auto* rootObj = Ui("Chapters", canvas);
        // A braced list is evaluated left to right, so the first chapter's objects are made before
        // the second's. Only the first chapter takes the voice shortage, which keeps the second as
        // the intact one to compare with.
        chapters = {Chapter("First", {2, 2, 2}, voicesShort), Chapter("Second", {1, 1})};
        (void)rootObj;
        background->bgSprites.resize(2);
        // A shortage drops pictures from the end of the first chapter's set: with one short, its
        // three pages have only bg00 and bg01.
        for (int p = 0; p < 3 - backgroundsShort; ++p) background->bgSprites[0].bgs.push_back(Sprite("bg0" + std::to_string(p)));
        for (int p = 0; p < 2; ++p) background->bgSprites[1].bgs.push_back(Sprite("bg1" + std::to_string(p)));

        auto* carouselObj = Ui("CarouselCanvas", canvas, {0, -400}, {1600, 200});
        auto* carouselCanvas = carouselObj->AddComponent<engine::Canvas>();
        carousel = Make<Carousel>("Carousel", *carouselObj);
        auto* group = Make<ToggleGroup>("ToggleGroup", *carouselObj);
        group->defaultButtonStates = {Sprite("dot")};
        group->pressedButtonStates = {Sprite("dotLit")};
        // Three buttons fit the longer chapter and stand at x = -200, 0 and 200; the second
        // chapter has only two pages for them.
        for (int i = 0; i < 3; ++i) {
            auto* b = Ui("PageButton" + std::to_string(i), carouselObj->GetTransform(), {-200.0f + 200.0f * float(i), 0});
            Picture(b, true);
            b->AddComponent<engine::Button>();
            group->buttons.emplace_back(Make<ToggleButton>("ToggleButton", *b));
        }
        carousel->carouselGroup = group;
        auto* skipObj = Ui("Skip", carouselObj->GetTransform(), {600, 0});
        Picture(skipObj, true);
        skipObj->AddComponent<engine::Button>();
        // This sound source matters for more than the click: the book is not given the skip button
        // below but is expected to find it by its sound.
        skipObj->AddComponent<engine::AudioSource>();
        Make<CustomButton>("CustomButton", *skipObj)->get = Clip("click", 0.2f);

        auto* backObj = Ui("BackCanvas", canvas, {-700, 400});
        auto* backCanvas = backObj->AddComponent<engine::Canvas>();
        Picture(Ui("ChapterBack", backObj->GetTransform()), true)->SetColor({1, 1, 1, 1});

        auto* flashObj = Ui("Flash", canvas, {}, {1600, 1000});
        flash = Picture(flashObj, false);
        flash->SetColor({0, 0, 0, 0});
        Make<TransitionFX>("TransitionFX", *flashObj)->transitionImage = flash;
        // The picture is also held in a static member, which outlives a single test, so each new
        // scene has to point it at its own flash.
        TransitionFX::image = flash;

        auto* bookObj = Ui("BookScreen", canvas);
        // The book screen stays inactive until its icons, chapters, canvases and hint are filled
        // in, so nothing that runs on activation meets a half-built book.
        bookObj->SetActive(false);
        book = Make<Book>("Book", *bookObj);
        for (int i = 0; i < 2; ++i) {
            auto* icon = Ui("Icon" + std::to_string(i), bookObj->GetTransform(), {-300.0f + 600.0f * float(i), 0});
            Picture(icon, true);
            book->chapterIcons.emplace_back(icon->GetTransform());
        }
        book->pageViewers = {chapters[0], chapters[1]};
        book->carouselCanvas = carouselCanvas;
        book->backButtonCanvas = backCanvas;
        book->carousel = carousel;
        book->hintController = hint = MakeHint<HintTapController>(canvas);
        bookObj->SetActive(true);
        // The book fills in its skip button itself, so the pointer is read only after this frame
        // has let it start.
        Step(1, kDt);
        skip = book->skipButton.Get();
    }
    engine::AudioSource* MusicSource() const { return music->audioSource.Get(); }
    bool BookShown() const { return book->GetSceneObject()->ActiveSelf(); }
    // An object under an inactive parent counts as hidden, and so does one that cannot be found. A
    // check that something is not shown therefore means something only if the name matches
    // exactly.
    bool Shown(const std::string& name) const
    {
        auto* obj = engine::SceneObject::Find(name);
        return obj && obj->ActiveInHierarchy();
    }
    // The narrative pieces of the first chapter on screen now.
    std::vector<std::string> PiecesShown() const
    {
        // All six pieces are looked at in page and piece order, so comparing the result with a
        // one-name list also proves that the other five are hidden.
        std::vector<std::string> out;
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 2; ++k) {
                const std::string name = "FirstPiece" + std::to_string(p) + std::to_string(k);
                if (Shown(name)) out.push_back(name);
            }
        return out;
    }
    // Goes one frame past the half of the flash at which the chapter replaces the book screen. The
    // second half of the flash is still running when this returns.
    void Open(int chapter)
    {
        book->OnClicked(chapter);
        Step(Frames(TransitionFX::HALF) + 1, kDt);
    }
    bool Lit(int pageButton) const { return carousel->carouselGroup->buttons[size_t(pageButton)]->isSelected; }
    // Press and release each get a frame of their own, so that they are seen as separate events.
    // The point lies near the middle of the screen, between the two icons centred 300 to either
    // side.
    void TouchBackground()
    {
        engine::InputSimulator::TouchDown(1, {800, 600});
        Step(1, kDt);
        engine::InputSimulator::TouchUp(1);
        Step(1, kDt);
    }

    engine::Transform* canvas = nullptr;
    AudioFonController* music = nullptr;
    BgContainer* background = nullptr;
    std::vector<PageViewer*> chapters;
    Carousel* carousel = nullptr;
    engine::Image* flash = nullptr;
    Book* book = nullptr;
    HintTapController* hint = nullptr;
    engine::SceneObject* skip = nullptr;
    int shownBack = 0;
    int hiddenBack = 0;
};

// Follows the first chapter from the icon to its natural end without any skip, checking what is on
// screen after each stretch of time.
TEST_F(CutSceneBookTest, AChapterPlaysPieceByPieceAndTheBookReturnsAtItsEnd)
{
    MakeBook();
    EXPECT_EQ(MusicSource()->Clip(), music->bookFon);
    EXPECT_FALSE(Shown("CarouselCanvas"));
    EXPECT_FALSE(Shown("BackCanvas"));
    EXPECT_FALSE(Shown("First"));
    ASSERT_NE(skip, nullptr) << "the skip button is found by its sound";

    book->OnClicked(0);
    Step(2, kDt);
    EXPECT_GT(flash->Color().a, 0.2f) << "the flash darkens";
    EXPECT_TRUE(BookShown()) << "the chapter opens at the darkest point";
    // With the two frames already stepped this makes the half flash plus one frame, the same wait
    // as in Open.
    Step(Frames(TransitionFX::HALF) - 1, kDt);
    EXPECT_FALSE(BookShown());
    EXPECT_EQ(hiddenBack, 1) << "the shell's back button hides";
    EXPECT_EQ(MusicSource()->Clip(), music->pagesFon);
    EXPECT_TRUE(hint->isStopped);
    EXPECT_TRUE(Shown("CarouselCanvas"));
    EXPECT_TRUE(Shown("Background"));
    EXPECT_FALSE(skip->ActiveSelf()) << "skip waits for a touch";
    EXPECT_EQ(background->bgImage->GetSprite()->Name(), "bg00");
    EXPECT_EQ(PiecesShown(), std::vector<std::string>{"FirstPiece00"});
    EXPECT_TRUE(Lit(0));

    // These 26 frames cover the first piece's 1.3 s, so the second piece has just taken its place.
    Step(Frames(kPiece), kDt);
    EXPECT_EQ(PiecesShown(), std::vector<std::string>{"FirstPiece01"}) << "one piece at a time";
    // The page's second piece takes another 1.3 s, and the turn then needs half a flash before the
    // next page shows; the extra frame allows for a wait that ends late.
    Step(Frames(kPiece + TransitionFX::HALF) + 1, kDt);
    EXPECT_EQ(PiecesShown(), std::vector<std::string>{"FirstPiece10"}) << "the page turns by itself behind a flash";
    EXPECT_EQ(background->bgImage->GetSprite()->Name(), "bg01");
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(0)) << "the carousel follows the pages";

    // Two more pages of two pieces; each wait may end up to a frame late.
    EXPECT_TRUE(StepUntil([&] { return BookShown(); }, Frames(2 * (2 * kPiece + TransitionFX::HALF) + 1), kDt))
        << "after the last page the book screen returns";
    // A count of exactly one shows that the end of the chapter was handled once, not again on a
    // later frame.
    EXPECT_EQ(shownBack, 1);
    EXPECT_EQ(MusicSource()->Clip(), music->bookFon);
    EXPECT_FALSE(Shown("First"));
    EXPECT_FALSE(Shown("CarouselCanvas"));
    EXPECT_FALSE(Shown("Background"));
    EXPECT_TRUE(chapters[0]->pages[2]->GetSceneObject()->ActiveSelf()) << "the last page was shown again as it ended";
    EXPECT_FALSE(hint->isStopped) << "the hint counts again";
}

// Covers the two outcomes of skip, a page turn behind a flash and a direct return from the last
// page, with a carousel jump in between to reach that last page.
TEST_F(CutSceneBookTest, SkipTurnsAtTheFlashAndOnTheLastPageReturnsAtOnce)
{
    MakeBook();
    Open(0);
    // The voice starts 0.3 s into the piece and lasts 0.5 s, so about half a second after opening
    // it is in the middle of playing.
    Step(Frames(0.5f), kDt);
    auto* voice = engine::SceneObject::Find("FirstPage0")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(voice->IsPlaying());
    book->SkipClicked();
    // The wait stops one frame short of the half flash, where the old page must still be up; the
    // two frames after it cross that point.
    Step(Frames(TransitionFX::HALF) - 1, kDt);
    EXPECT_EQ(PiecesShown(), std::vector<std::string>{"FirstPiece00"}) << "the page holds until the darkest point";
    Step(2, kDt);
    EXPECT_FALSE(voice->IsPlaying()) << "the skipped page's voice stops";
    EXPECT_EQ(PiecesShown(), std::vector<std::string>{"FirstPiece10"}) << "the next page starts at its first piece";

    // The click event is invoked directly, so this checks the carousel's reaction and not the
    // touch path. Button 2 stands for the third page, which is also the last.
    carousel->carouselGroup->buttons[2]->button->OnClick().Invoke();
    Step(Frames(TransitionFX::HALF) + 1, kDt);
    EXPECT_EQ(PiecesShown(), std::vector<std::string>{"FirstPiece20"}) << "the carousel jumps";
    EXPECT_TRUE(Lit(2));
    // Lets the jump's flash fade out completely, so that the clear picture checked at the end
    // speaks only for the skip that follows.
    Step(Frames(TransitionFX::HALF) + 1, kDt);

    book->SkipClicked();
    EXPECT_TRUE(BookShown()) << "skip on the last page returns at once, without a flash";
    EXPECT_EQ(shownBack, 1);
    EXPECT_NEAR(flash->Color().a, 0, 1e-3f);
}

// A lit page button that is pressed goes dark but asks for no page turn, and the next turn puts
// the carousel right again.
TEST_F(CutSceneBookTest, TheLitPageButtonDeselectsWithoutTurning)
{
    MakeBook();
    Open(0);
    auto* first = carousel->carouselGroup->buttons[0].Get();
    // The button is taken through both states by hand and then checked, so the press below starts
    // from a known lit state.
    first->ResetToDeselectedState();
    first->ResetToSelectedState();
    ASSERT_TRUE(Lit(0));
    first->button->OnClick().Invoke();
    EXPECT_FALSE(Lit(0)) << "pressed again, the page button lets go";
    // A turn started by the press would be past its half flash by now, so finding the first piece
    // still up shows that none began.
    Step(Frames(TransitionFX::HALF) + 1, kDt);
    EXPECT_EQ(PiecesShown(), std::vector<std::string>{"FirstPiece00"}) << "the page goes on";
    book->SkipClicked();
    Step(Frames(TransitionFX::HALF) + 1, kDt);
    EXPECT_TRUE(Lit(1)) << "the next page lights its button";
    EXPECT_FALSE(Lit(0));
}

TEST_F(CutSceneBookTest, SkipAndBackFadeInWithATouchAndHideAtEveryOpening)
{
    MakeBook();
    // The second round matters most: the buttons were left fully visible by the first, so it
    // proves that opening a chapter hides them again.
    for (int round = 0; round < 2; ++round) {
        Open(0);
        EXPECT_FALSE(skip->ActiveSelf()) << "round " << round;
        EXPECT_FALSE(Shown("BackCanvas")) << "round " << round;
        TouchBackground();
        EXPECT_TRUE(skip->ActiveSelf());
        EXPECT_TRUE(Shown("BackCanvas"));
        // The touch took two frames, so the colour is read early in the fade, while it is still
        // below half.
        auto* back = engine::SceneObject::Find("ChapterBack")->GetComponent<engine::Image>();
        EXPECT_LT(back->Color().a, 0.5f) << "the buttons fade in";
        // The fade was already running during the touch, so stepping its full length from here is
        // sure to reach the end.
        Step(Frames(Book::BUTTON_FADE), kDt);
        EXPECT_NEAR(back->Color().a, 1, 1e-3f);
        EXPECT_NEAR(skip->GetComponent<engine::Image>()->Color().a, 1, 1e-3f);
        book->BackClicked();
        EXPECT_TRUE(BookShown()) << "the chapter's back button returns to the book";
        EXPECT_FALSE(Shown("BackCanvas"));
    }
    // Each round opens and closes one chapter, so both counts have to be two.
    EXPECT_EQ(shownBack, 2);
    EXPECT_EQ(hiddenBack, 2);
}

// The idle hand picks among the icons, is not put off by touches on the book screen, and goes away
// as soon as a chapter opens.
TEST_F(CutSceneBookTest, TheHandPointsAtChapterIconsWhateverTheChildDoes)
{
    MakeBook();
    std::set<engine::Transform*> targets;
    // The set keeps each icon once, so its size tells how many different ones came up. With even
    // odds, thirty draws would all give the same icon about once in 2^29 runs.
    for (int i = 0; i < 30; ++i) targets.insert(book->OnHintShouldBeShown());
    EXPECT_EQ(targets.size(), 2u) << "each showing draws an icon anew";
    // Seven rounds of 1 s plus two touch frames make 7.7 s, and the 1.1 s below brings it to 8.8
    // s. Had touches restarted the count, only about 1.1 s would have passed since the last one
    // and no hand would show.
    for (int s = 0; s < 7; ++s) {
        Step(Frames(1), kDt);
        TouchBackground();
    }
    Step(Frames(1.1f), kDt);
    EXPECT_TRUE(hint->isHintActive) << "touches on the book screen do not put the hand off";
    Open(1);
    EXPECT_FALSE(hint->isHintActive) << "a chapter stops the hint";
    // The second chapter has two pages of one 1.3 s piece, so it can end within these 9 s. Even
    // then, less time has passed since the book's return than the 8.8 s waited above.
    Step(Frames(9), kDt);
    EXPECT_FALSE(hint->isHintActive);
}

// Two actions that fall inside a running flash are tried here: a second icon tapped while a
// chapter is opening, and the back button pressed while a page is turning.
TEST_F(CutSceneBookTest, AChapterOpensAloneAndStaysClosedWhenClosedBehindAFlash)
{
    MakeBook();
    book->OnClicked(0);
    // One frame puts the second tap inside the first one's flash, before any chapter is open. The
    // first tap has to win.
    Step(1, kDt);
    book->OnClicked(1);
    Step(Frames(TransitionFX::HALF) + 2, kDt);
    EXPECT_TRUE(Shown("First"));
    EXPECT_FALSE(Shown("Second")) << "a second icon tapped during the opening flash opens nothing";
    EXPECT_EQ(hiddenBack, 1);

    book->SkipClicked();
    Step(1, kDt);
    book->BackClicked();
    EXPECT_TRUE(BookShown());
    // Runs past the point where the skip would have turned the page. The turn was still pending
    // when the chapter closed, so it must find nothing left to do.
    Step(Frames(TransitionFX::HALF) + 2, kDt);
    EXPECT_FALSE(Shown("First")) << "the skip's flash does not reopen a closed chapter";
    EXPECT_TRUE(BookShown());
    EXPECT_EQ(shownBack, 1);

    // Opening another chapter shows that neither the dropped tap nor the interrupted turn left the
    // book locked.
    Open(1);
    EXPECT_TRUE(Shown("Second")) << "the book opens chapters again";
}

TEST_F(CutSceneBookTest, ContentMismatchesAreLoggedAndPlayedThrough)
{
    // Leaves the first chapter one voice-over short on each page and one background short in all;
    // the second chapter stays complete.
    MakeBook(1, 1);
    // The text is compared as it is logged, spelling included, so a change to the message has to
    // be made in both places.
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(log->Contains("Voice over count is not thr same as the narrative count, PageViewer ind: 0, page ind: " +
                                  std::to_string(p)));
    EXPECT_TRUE(log->Contains("Bg sprites count is not the same as pages count, PageViewer ind: 0"));
    // The complete second chapter must cause no message, which shows that the checks do not simply
    // complain about every chapter.
    EXPECT_FALSE(log->Contains("PageViewer ind: 1"));
    Open(0);
    // A page now lasts 1.3 s for the voiced piece and 0.8 s for the silent one (0.3 s and 0.5 s
    // without a voice), plus half a flash; three pages set the limit.
    EXPECT_TRUE(StepUntil([&] { return BookShown(); }, Frames(3 * (kPiece + 0.8f + TransitionFX::HALF) + 1), kDt))
        << "silent pieces and a missing background still play through";
}

} // namespace
} // namespace GameContents::Gravenbolt_cut_scene_9a84f134::test
