// The karaoke song: the song text's format as a table (the worked example, "none", breaks,
// slashes, bad stamps and broken documents), then the song in a scene made in code: the title,
// words lit by the song clock, lines fading out, cues, the controls and the one finish.
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Register.h"
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Song.h"
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/SongText.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::Telmar_Company_songs_ccc92a60::test {
namespace {

// The arguments are pasted into the JSON without escaping, so they must not contain quotes,
// backslashes or raw line breaks.
std::string Doc(const std::string& title, const std::string& text, const std::string& animation)
{
    return R"({"title": ")" + title + R"(", "text": ")" + text + R"(", "animation": ")" + animation + R"("})";
}

// Each page as lines of words "text@seconds".
std::vector<std::vector<std::vector<std::string>>> Shape(const Book& book)
{
    std::vector<std::vector<std::vector<std::string>>> out;
    for (const auto& page : book.pages) {
        auto& p = out.emplace_back();
        for (const auto& line : page.lines) {
            auto& l = p.emplace_back();
            for (const auto& word : line.words) {
                // Three decimals match the milliseconds of a stamp, so times compare as text
                // without rounding trouble; 32 bytes are ample for the largest, "@3599.999".
                char at[32];
                std::snprintf(at, sizeof at, "@%.3f", word.time);
                l.push_back(word.text + at);
            }
        }
    }
    return out;
}

// "cloud/" ends the first line and "floats//" ends the first page, so "away" opens the second. The
// bar in the title turns into a line break, and the cues keep their own track and loop values.
TEST(SongTextTest, TheWorkedExample)
{
    Book book = BookStorage::Parse(Doc("Little|Cloud", "[00:04.000]Little|[00:04.600]cloud/|[00:05.200]floats//|[00:07.000]away",
                                       "[00:04.000][0][1]dance|[00:07.000][1][0]jump"));
    EXPECT_EQ(book.title, "Little\nCloud");
    using S = std::vector<std::vector<std::vector<std::string>>>;
    EXPECT_EQ(Shape(book), (S{{{"Little@4.000", "cloud@4.600"}, {"floats@5.200"}}, {{"away@7.000"}}}));
    ASSERT_EQ(book.animations.size(), 2u);
    EXPECT_DOUBLE_EQ(book.animations[0].time, 4.0);
    EXPECT_EQ(book.animations[0].trackIndex, 0);
    EXPECT_TRUE(book.animations[0].loop);
    EXPECT_EQ(book.animations[0].animationName, "dance");
    EXPECT_EQ(book.animations[1].trackIndex, 1);
    EXPECT_FALSE(book.animations[1].loop);
    EXPECT_EQ(book.animations[1].animationName, "jump");
    EXPECT_FALSE(book.animationPlayed());
}

TEST(SongTextTest, WordsBreaksAndSlashes)
{
    using S = std::vector<std::vector<std::vector<std::string>>>;
    struct Case {
        const char* text;
        S shape;
    };
    // Row by row: empty pieces between bars are dropped; three slashes still mean one page break;
    // a slash inside a word vanishes without a break; a space after the slash cancels the break;
    // text before the stamp is lost while later brackets stay in the word. The last row has stamps
    // that are too short, out of range or not all digits, which read as 0, next to the largest
    // valid one: 59 * 60 + 59.999 = 3599.999.
    const Case cases[] = {
        {"||[00:01.000]a|||[00:02.000]b||", {{{"a@1.000", "b@2.000"}}}},
        {"[00:01.000]a///|[00:02.000]b", {{{"a@1.000"}}, {{"b@2.000"}}}},
        {"[00:01.000]a/b|[00:02.000]c", {{{"ab@1.000", "c@2.000"}}}},
        {"[00:01.000]a/ |[00:02.000]b", {{{"a @1.000", "b@2.000"}}}},
        {"x [00:01.000]a [b]|[00:02.000]c/", {{{"a [b]@1.000", "c@2.000"}}}},
        {"[4:05.000]a|[00:05.5]b|[00:60.000]c|[60:00.000]d|[00: 1.000]e|[59:59.999]f",
         {{{"a@0.000", "b@0.000", "c@0.000", "d@0.000", "e@0.000", "f@3599.999"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Shape(BookStorage::Parse(Doc("T", c.text, "none"))), c.shape);
    }
}

// A song text too deep to walk or past the document cap is refused before it is parsed: no words.
TEST(SongTextTest, TooDeepOrTooLargeATextHasNoWords)
{
    engine::LogCapture log;
    // The first text nests 100000 arrays, and the second is well-formed JSON holding a string of
    // 17 * 1048576 characters. Both carry the title "T", so an empty title shows that the refusal
    // comes before any member is read.
    for (const std::string& text : {R"({"title":"T","text":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
                                    R"({"title":"T","text":")" + std::string(size_t(17) << 20, 'x') + "\"}"}) {
        const Book book = BookStorage::Parse(text);
        EXPECT_TRUE(book.title.empty());
    }
    // The capture lives outside the loop, so the count covers both texts.
    EXPECT_EQ(log.Count("[BookStorage] the song text is refused"), 2);
}

TEST(SongTextTest, CuesStopAtNoneAndReadBadValuesAsZero)
{
    struct Case {
        const char* animation;
        std::vector<std::string> names;
    };
    // "none" cuts off the cue behind it, cues keep the order of the text instead of being sorted
    // by time, and the space after the last bracket stays in the name.
    const Case cases[] = {
        {"none", {}},
        {"[00:01.000][0][1]a|none|[00:02.000][0][0]b", {"a"}},
        {"[00:03.000][1][1]late|[00:01.000][0][0]early", {"late", "early"}},
        {"[00:01.000][x][yes] Named Twice", {" Named Twice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        Book book = BookStorage::Parse(Doc("T", "[00:01.000]w", c.animation));
        std::vector<std::string> names;
        for (auto& a : book.animations) names.push_back(a.animationName);
        EXPECT_EQ(names, c.names);
        // Freshly parsed cues are unplayed, so the check can be true here only when there are
        // none.
        EXPECT_EQ(book.animationPlayed(), c.names.empty());
    }
    // Neither "x" nor "yes" is a number, so both read as 0: the cue is kept, on track 0 and
    // without looping.
    Book bad = BookStorage::Parse(Doc("T", "[00:01.000]w", "[00:01.000][x][yes]a"));
    ASSERT_EQ(bad.animations.size(), 1u);
    EXPECT_EQ(bad.animations[0].trackIndex, 0);
    EXPECT_FALSE(bad.animations[0].loop);
    EXPECT_EQ(BookStorage::GetInt("-3"), -3);
    EXPECT_EQ(BookStorage::GetInt("3a"), 0);
    EXPECT_TRUE(BookStorage::GetBool("1"));
    // GetBool is true only for the value 1; the trailing "x" makes the whole text read as 0.
    EXPECT_FALSE(BookStorage::GetBool("01x"));
}

// The copying variant keeps the opening bracket and leaves its argument alone, while the other
// returns the bare value and cuts the piece, losing the leading "ab". Both stop at the first "]",
// so the second one stays in the rest.
TEST(SongTextTest, BracketValues)
{
    std::string piece = "ab[00:01.000]rest]x";
    EXPECT_EQ(BookStorage::GetValueFromBracketsCopy(piece), "[00:01.000");
    EXPECT_EQ(piece, "ab[00:01.000]rest]x");
    EXPECT_EQ(BookStorage::GetValueFromBrackets(piece), std::optional<std::string>("00:01.000"));
    EXPECT_EQ(piece, "rest]x");
    std::string reversed = "]a[";
    EXPECT_EQ(BookStorage::GetValueFromBrackets(reversed), std::nullopt);
    EXPECT_EQ(reversed, "]a[");
}

// Documents that break the format: logged, the broken piece or member skipped, the rest read.
TEST(SongTextTest, BrokenDocumentsAreLoggedAndReadAsFarAsTheyGo)
{
    struct Case {
        const char* json;
        size_t words;
        size_t cues;
        const char* logged;
    };
    // A wrong or absent member costs only itself: a numeric title still leaves the word readable.
    // In the row with four pieces, the one without brackets and the one with reversed brackets are
    // skipped, which leaves a and c, hence 2 words. A cue with two bracket values is dropped while
    // its neighbour is kept.
    const Case cases[] = {
        {"{not json", 0, 0, "is not a JSON object"},
        {"[1, 2]", 0, 0, "is not a JSON object"},
        {R"({"title": "T", "text": "[00:01.000]a|[00:02.000]b"})", 2, 0, "no text member \"animation\""},
        {R"({"title": "T", "animation": "none"})", 0, 0, "no text member \"text\""},
        {R"({"title": 3, "text": "[00:01.000]a", "animation": "none"})", 1, 0, "no text member \"title\""},
        {R"({"title": "T", "text": "[00:01.000]a|no stamp|]00:02.000[b|[00:03.000]c", "animation": "none"})", 2, 0,
         "word without its time in brackets skipped: no stamp"},
        {R"({"title": "T", "text": "[00:01.000]a", "animation": "[00:01.000][0]x|[00:02.000][0][0]y"})", 1, 1,
         "cue without its three bracket values skipped: [00:01.000][0]x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Made anew for each row, so a message from an earlier row cannot satisfy this one.
        engine::LogCapture capture;
        Book book = BookStorage::Parse(c.json);
        size_t words = 0;
        for (auto& p : book.pages)
            for (auto& l : p.lines) words += l.words.size();
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(book.animations.size(), c.cues);
        EXPECT_TRUE(capture.Contains(c.logged));
    }
}

// Exact in binary: 0.125 s a frame.
constexpr float kDt = 0.125f;

// The smallest skeleton that serves the tests: one bone and the three animations they name. Idle
// keeps its scale at 1, so it has a length of one second without visible movement.
constexpr const char* kCharacter = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}],
 "slots": [],
 "animations": {
  "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}},
  "dance": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 1}]}}},
  "jump": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1.2}]}}}
 }
})";

// Builds the whole song in code for each test and records what it sends out: back button events in
// backs, in order of arrival, and the finish through the hub recorder.
class SongTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine);
        Register(engine->GetRegistry());
        engine::Screen::SetResolution(1600, 1000);
        hub = std::make_unique<HubTesting::HubRecorder>();
        GameEventManager::OnShowButtonBack().Add(this, &SongTest::Shown);
        GameEventManager::OnHideButtonBack().Add(this, &SongTest::Hidden);
    }
    void TearDown() override
    {
        // The handlers are bound to this fixture, so they have to go before it is destroyed.
        GameEventManager::OnShowButtonBack().Remove(this, &SongTest::Shown);
        GameEventManager::OnHideButtonBack().Remove(this, &SongTest::Hidden);
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    engine::SceneObject* RectObj(const std::string& name, engine::Transform* parent)
    {
        return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    }
    // Returns a complete but inactive song; a test adjusts the fields and then activates root to
    // start it. Passing 0 for musicSeconds leaves the song without music.
    GameController* MakeSong(const std::string& text, float musicSeconds, bool startAfterIntro = false)
    {
        auto* canvas = RectObj("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        root = RectObj("Song", canvas->GetTransform());
        // Keeps Start from running while the references below are still being filled in.
        root->SetActive(false);
        auto* game = root->AddComponent<GameController>();
        game->startAfterIntro = startAfterIntro;
        // One channel at 1000 samples a second, so 9 s of music is a clip of 9000 samples.
        if (musicSeconds > 0) game->songMusic = engine::AudioClip::Create("song", int(musicSeconds * 1000), 1, 1000);
        auto* storage = root->AddComponent<BookStorage>();
        storage->textFile = std::make_shared<engine::TextAsset>("song", std::vector<uint8_t>(text.begin(), text.end()));
        game->bookStorage = storage;
        game->bookTitleText = RectObj("Title", root->GetTransform())->AddComponent<engine::Text>();
        auto* controls = RectObj("Controls", root->GetTransform());
        game->controlsCanvasGroup = controls->AddComponent<engine::CanvasGroup>();
        auto* page = RectObj("Page", root->GetTransform())->AddComponent<PageController>();
        // The row and word blueprints stay inactive themselves; PageController activates the
        // copies it makes from them.
        auto* row = RectObj("Row", root->GetTransform());
        row->SetActive(false);
        auto* word = RectObj("Word", root->GetTransform());
        word->AddComponent<engine::Text>()->SetFontSize(20);
        word->SetActive(false);
        page->rowBlueprint = row;
        page->textBlueprint = word;
        // The cast holds because RectObj creates its objects with a RectTransform. The particle
        // system itself is left unset, which StartCountIn allows for.
        page->particleSystemTransform = static_cast<engine::RectTransform*>(RectObj("Marker", root->GetTransform())->GetTransform());
        game->pageController = page;
        auto* rigObj = RectObj("Character", root->GetTransform());
        auto* rig = rigObj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kCharacter, "character"));
        rig->Initialize(true);
        auto* rigbone = rigObj->AddComponent<RigboneController>();
        rigbone->rigbone = rig;
        game->rigboneController = rigbone;
        return game;
    }
    engine::Transform* Rows() const { return root->GetComponent<GameController>()->pageController->GetTransform(); }
    // Null until the page has been built, which lets the tests use it as a condition to wait on.
    engine::Text* Label(int row, int word) const
    {
        auto* rows = Rows();
        if (row >= rows->ChildCount() || word >= rows->GetChild(row)->ChildCount()) return nullptr;
        return rows->GetChild(row)->GetChild(word)->GetSceneObject()->GetComponent<engine::Text>();
    }
    // Matches the sung colour, with blue at 0.753 and red at 0.329; the limit on red keeps a white
    // label from counting. Alpha is not looked at, so a word stays lit while its line fades out.
    static bool Lit(engine::Text* label) { return label && label->Color().b > 0.7f && label->Color().r < 0.5f; }

    void Shown(float d) { backs.push_back({true, d}); }
    void Hidden(float d) { backs.push_back({false, d}); }
    // An empty string stands for a track with nothing on it, so a comparison with a name fails
    // instead of reading through null.
    static std::string Playing(engine::AnimationState* state, int track)
    {
        auto entry = state->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
    struct Back {
        bool shown;
        float duration;
    };
    std::vector<Back> backs;
    engine::SceneObject* root = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// Follows one song from title to finish, mostly waiting on the song clock or on labels instead of
// counting frames from the start, with a frame limit so that a stalled song fails the test.
TEST_F(SongTest, WordsLightByTheSongClockAndLinesFadeOut)
{
    auto* game = MakeSong(Doc("Little|Cloud", "[00:04.000]Little|[00:04.600]cloud/|[00:05.200]floats//|[00:07.000]away",
                              "[00:04.000][0][1]dance|[00:07.000][1][0]jump"),
                          9.0f);
    root->SetActive(true);
    Step(1, kDt);
    // This is the forced hide from Start, which has no fade and so a duration of 0.
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_FALSE(backs[0].shown);
    EXPECT_EQ(backs[0].duration, 0);
    EXPECT_EQ(game->bookTitleText->GetText(), "Little\nCloud");
    auto* state = game->rigboneController->rigbone->GetAnimationState();
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(Playing(state, 0), "idle");

    // The title's fade (6 frames), the song starts; 3.25 s later the first page is built.
    ASSERT_TRUE(StepUntil([] { return GameController::EnableTimer; }, 20, kDt));
    ASSERT_TRUE(StepUntil([&] { return Label(0, 0) != nullptr; }, 40, kDt));
    // The tolerance is just over one frame of 0.125 s, since the page may be seen a frame late.
    EXPECT_NEAR(GameController::TimerTime, 3.25f, 0.13f);
    EXPECT_FALSE(game->bookTitleText->Enabled());
    EXPECT_EQ(Label(0, 0)->GetText(), "Little");
    EXPECT_EQ(Label(0, 0)->GetSceneObject()->Name(), "Little");
    EXPECT_EQ(Label(0, 1)->GetText(), "cloud");
    EXPECT_EQ(Label(1, 0)->GetText(), "floats");
    EXPECT_FALSE(Lit(Label(0, 0)));

    ASSERT_TRUE(StepUntil([] { return GameController::TimerTime >= 4.0f; }, 40, kDt));
    // Three frames are 0.375 s, enough for the 0.2 s colour change, while the clock stays near
    // 4.375 s, short of the second word's 4.6 s.
    Step(3, kDt);
    EXPECT_TRUE(Lit(Label(0, 0)));
    EXPECT_FALSE(Lit(Label(0, 1)));
    // The first line is complete once the clock passes 4.6 s; with the 0.5 s delay, its fade
    // begins a little after 5.1 s and is well under way here.
    ASSERT_TRUE(StepUntil([] { return GameController::TimerTime >= 5.5f; }, 40, kDt));
    Step(2, kDt);
    EXPECT_TRUE(Lit(Label(0, 1)));
    EXPECT_LT(Label(0, 0)->Color().a, 1.0f) << "the first line fades half a second after its last word";

    // Page 2 comes once page 1 has faded; the jump cue plays at 7 s on track 1.
    ASSERT_TRUE(StepUntil([&] { return Label(0, 0) && Label(0, 0)->GetText() == "away"; }, 60, kDt));
    // The idle runs on track 0 only, so anything on track 1 has to be the jump cue.
    ASSERT_TRUE(StepUntil([&] { return state->GetCurrent(1) != nullptr; }, 60, kDt));
    EXPECT_GE(GameController::TimerTime, 7.0f);
    EXPECT_EQ(Playing(state, 1), "jump");

    EXPECT_EQ(hub->Count("finish"), 0) << "the music still plays";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 80, kDt));
    // The words are over soon after 7 s, so reaching 9 s shows that the finish waited for the
    // music.
    EXPECT_GE(GameController::TimerTime, 9.0f);
    EXPECT_FALSE(GameController::EnableTimer);
    // A skip after the natural finish must not send a second one.
    game->SkipButtonClick();
    Step(10, kDt);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(SongTest, SkipFinishesOnceAndStopsTheMusic)
{
    auto* game = MakeSong(Doc("T", "[00:30.000]late", "none"), 40.0f);
    root->SetActive(true);
    // Thirty frames are 3.75 s, past the 0.75 s title fade that starts the clock but far from the
    // word at 30 s and the end of the music at 40 s, so only the skip can cause the finish.
    Step(30, kDt);
    ASSERT_TRUE(GameController::EnableTimer);
    game->SkipButtonClick();
    game->SkipButtonClick();
    Step(5, kDt);
    EXPECT_EQ(hub->Count("finish"), 1);
    // StopTargetCotask clears the handle as well as stopping the routine.
    EXPECT_FALSE(game->_playTextCotask);
    EXPECT_TRUE(GameController::EnableTimer) << "the clock keeps running";
}

TEST_F(SongTest, ATapShowsTheControlsWithTheBackButtonUntilTheyHideByThemselves)
{
    auto* game = MakeSong(Doc("T", "[00:30.000]late", "none"), 40.0f);
    game->timeToAutoHideControls = 2;
    root->SetActive(true);
    Step(2, kDt);
    // Drops the hide sent by Start, so the counts below concern only the tap and the automatic
    // hide.
    backs.clear();
    game->RaycastBlockerClick();
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_TRUE(backs[0].shown);
    EXPECT_FLOAT_EQ(backs[0].duration, 0.5f);
    EXPECT_TRUE(game->controlsCanvasGroup->Interactable());
    // The limit of 2 s is 16 frames: after 15 nothing has changed yet, and two more go past it.
    Step(15, kDt);
    EXPECT_EQ(backs.size(), 1u);
    Step(2, kDt);
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_FALSE(backs[1].shown);
    EXPECT_FALSE(game->controlsCanvasGroup->Interactable());
}

// A broken song text and no music: nothing to sing, and the song still finishes once.
TEST_F(SongTest, ABrokenSongTextStillFinishes)
{
    // With no pages and no music, only the intro takes time: 0.75 + 1.5 + 0.75 + 1.0 = 4 s, or
    // about 32 frames, within the 60 allowed below.
    MakeSong("{broken", 0);
    root->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 60, kDt));
    EXPECT_TRUE(log->Contains("is not a JSON object"));
}

// A first word due at once: the count-in marker arrives in the frame it sets off.
TEST_F(SongTest, ACountInThatIsAlreadyDueArrivesAtOnce)
{
    // The page starts at about 3.25 s on the clock, so the count-in time is 0 - 3.25 - 0.5 = -3.75
    // s, and StartCountIn takes its branch for a time that is already past.
    auto* game = MakeSong(Doc("T", "[00:00.000]now|[00:00.000]too", "none"), 0);
    root->SetActive(true);
    auto* marker = game->pageController->particleSystemTransform.Get();
    ASSERT_TRUE(StepUntil([&] { return Label(0, 0) != nullptr; }, 60, kDt));
    const float before = marker->Position().x;
    // Covers the frame PlayPage yields after building the labels and the four frames of its
    // half-second wait.
    Step(5, kDt);
    auto* label = Label(0, 0);
    ASSERT_TRUE(label);
    // The half unit subtracted at the start and added for the move cancel out, which leaves the
    // word's left edge.
    const float expected = label->GetTransform()->Position().x + 0.01f * label->TextBounds().Min().x;
    EXPECT_NEAR(marker->Position().x, expected, 0.001f);
    EXPECT_NE(before, marker->Position().x);
}

} // namespace
} // namespace GameContents::Telmar_Company_songs_ccc92a60::test
