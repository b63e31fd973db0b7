// The bird game in a scene made in code: the voices and the buttons, the hint hands, jumps and
// their landings, the breakable branch's 2 s, the thresholds of the score, the popup with the
// best-score file, and the restart.
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdGame.h"
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdSaveSystem.h"
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/tests/BirdTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::LantorixManagment_tap_ee367c62::test {
namespace {

using LantorixKit::test::HubCounter;

// The animation names are the ones MakeGame gives to the bird, and the fatal-landing test reads
// them back from track 0. The scale stays at 1 in each of them, so only the names and the lengths
// matter here.
inline const char* kBirdSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}},
    "face": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}},
    "jump": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1, "y": 1}]}}},
    "fall": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}},
    "fail": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}}}}})";

class BirdGameTest : public BirdTest {
protected:
    void SetUp() override
    {
        BirdTest::SetUp();
        // A constant seed after the base set-up gives the same random sequence in each run, so a
        // failing test fails again when repeated.
        engine::Random::InitState(4);
    }

    engine::Button* MakeButton(const std::string& name, engine::Vector3 at)
    {
        // The button is made without the game's root as its parent, so destroying the game does
        // not remove it. A test that builds a second game in one scene has to destroy the buttons
        // itself.
        auto* obj = Node(name, at);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({200, 200});
        obj->AddComponent<engine::Image>();
        return obj->AddComponent<engine::Button>();
    }

    engine::Text* MakeText(const std::string& name, engine::Transform* parent)
    {
        return Node(name, {960, 540, 0}, parent)->AddComponent<engine::Text>();
    }

    // The play as a scene would hold it; `hands` hint hands, `parts` tree parts.
    void MakeGame(int hands = 2, int parts = 6)
    {
        auto* root = Node("Game", {0, 0, 0});
        // The root stays inactive until the last line of MakeGame, so the components wake with
        // their references and clips already set. A field filled in after that line could come too
        // late for their start.
        root->SetActive(false);
        game = root->AddComponent<BirdGameEventHandler>();
        game->speakerAudioSource = root->AddComponent<engine::AudioSource>();
        game->jumpAudioSource = Node("Jumps", {0, 0, 0}, root->GetTransform())->AddComponent<engine::AudioSource>();
        game->introAudio = TestClip("intro", 1.0f);
        game->taskAudio = TestClip("task", 1.5f);
        game->jumpAudios = {TestClip("jump0", 0.2f), TestClip("jump1", 0.2f)};

        spawner = MakeSpawner(parts, root->GetTransform());
        game->branchSpawner = spawner;
        // Part 0 gets no mover, so 6 parts make 5 movers. Each has parts + 2 = 8 steps, 200 units
        // apart, and defaultId runs from 3 to 7. That last id is also the last valid index, so the
        // step count and the offset of 2 have to change together.
        for (int i = 1; i < parts; ++i) {
            auto* tree = spawner->treeParts[std::size_t(i)]->GetSceneObject()->AddComponent<TreeMovement>();
            for (int k = 0; k < parts + 2; ++k) tree->placeholders.push_back(Node("Step", {0, 200.0f * float(k), 0})->GetTransform());
            tree->defaultId = i + 2;
            tree->moveDuration = 0.3f;
            game->treeMovements.emplace_back(tree);
        }
        auto* bottomObj = Node("Bottom", {960, 0, 0}, root->GetTransform());
        bottom = bottomObj->AddComponent<StartTreeMovement>();
        // With three steps and a start at step 2, the bottom reaches step 0 on the second jump and
        // is past its last step on the third.
        for (int k = 0; k < 3; ++k) bottom->placeholders.push_back(Node("BottomStep", {0, 200.0f * float(k), 0})->GetTransform());
        bottom->defaultId = 2;
        bottom->moveDuration = 0.3f;
        game->startTreeMovement = bottom;

        auto* backObj = Node("Background", {960, 540, 0}, root->GetTransform());
        background = backObj->AddComponent<BackgroundChanger>();
        background->image = backObj->AddComponent<engine::Image>();
        background->chengeImage = Node("Overlay", {960, 540, 0}, backObj->GetTransform())->AddComponent<engine::Image>();
        // Three empty entries are enough, because the threshold test follows nextId and never a
        // picture. Their number sets when nextId comes round to 0.
        background->sprites = {nullptr, nullptr, nullptr};

        auto* scoreObj = Node("Score", {960, 1000, 0}, root->GetTransform());
        score = scoreObj->AddComponent<BirdScoreCounter>();
        score->scoreText = MakeText("ScoreText", scoreObj->GetTransform());
        score->spawner = spawner;
        score->backgroundChanger = background;
        game->scoreCounter = score;

        left = MakeButton("Left", {300, 150, 0});
        right = MakeButton("Right", {1620, 150, 0});
        auto* birdObj = Node("Bird", {960, 300, 0}, root->GetTransform());
        buttons = birdObj->AddComponent<ControlButtonsHandler>();
        buttons->leftButton = left;
        buttons->rightButton = right;
        // The landing tests compare the bird's x with these points: 760 on the left and 1160 on
        // the right, each 200 from its start at 960.
        buttons->leftBranch = Node("LeftPoint", {760, 320, 0})->GetTransform();
        buttons->rightBranch = Node("RightPoint", {1160, 320, 0})->GetTransform();
        bird = birdObj->AddComponent<BirdStateHandler>();
        auto* graphic = Node("BirdRig", {960, 300, 0}, birdObj->GetTransform())->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kBirdSkeleton, "bird"));
        graphic->Initialize();
        bird->animator = graphic;
        bird->birdAudioSource = birdObj->AddComponent<engine::AudioSource>();
        bird->fallAudio = TestClip("fall", 0.3f);
        bird->failAudio = TestClip("fail", 0.3f);
        // The fatal-landing test waits for this y of -200, well below the start at 300, to tell
        // that the fall has ended.
        bird->fallPos = Node("FallPos", {960, -200, 0})->GetTransform();
        bird->idleName = "idle";
        bird->faceIdleName = "face";
        bird->jumpName = "jump";
        bird->fallName = "fall";
        bird->failName = "fail";
        game->birdState = bird;
        game->controlButtons = buttons;

        auto* popupObj = Node("Popup", {960, 540, 0}, root->GetTransform());
        // The popup starts closed in three ways: its object is inactive, its group has alpha 0 and
        // its panel has scale 0. The tests take the active flag as the sign that it has opened.
        popupObj->SetActive(false);
        popup = popupObj->AddComponent<BirdGameOverPopup>();
        popup->canvasGroup = popupObj->AddComponent<engine::CanvasGroup>();
        popup->canvasGroup->SetAlpha(0);
        auto* panel = Node("Panel", {960, 540, 0}, popupObj->GetTransform());
        panel->GetTransform()->SetLocalScale({0, 0, 0});
        popup->popup = panel->GetTransform();
        popup->audioSource = popupObj->AddComponent<engine::AudioSource>();
        // Both end sounds last 3 s, so one is still playing when Fall returns, a little over 1.2 s
        // after its tap, and Sounding can tell which it was.
        popup->finalAudio = TestClip("final", 3.0f);
        popup->finalBestAudio = TestClip("best", 3.0f);
        popup->buttonAudio = TestClip("button", 0.1f);
        popup->scoreText = MakeText("PopupScore", panel->GetTransform());
        popup->bestText = MakeText("PopupBest", panel->GetTransform());
        popup->backButton = MakeButton("Back", {760, 400, 0});
        popup->restartButton = MakeButton("Restart", {1160, 400, 0});
        popup->branchSpawner = spawner;
        popup->birdGameEventHandler = game;
        popup->scoreCounter = score;
        game->popup = popup;

        for (int i = 0; i < hands; ++i) {
            auto* hand = Hand<BirdHelper>();
            // The first hand lies over the left button and the other over the right one, at the
            // same positions as in MakeButton's calls. Like the buttons, the hands are not under
            // the game's root.
            hand->GetTransform()->SetPosition({i == 0 ? 300.0f : 1620.0f, 150, 0});
            game->helpers.emplace_back(hand);
        }
        root->SetActive(true);
    }

    void Tap(engine::Button* button)
    {
        // The position is read at each tap, and the press and the release get a step each so that
        // the input is seen in both states. A tap therefore moves the game's time forward a little
        // as well.
        const auto at = button->GetTransform()->Position();
        engine::InputSimulator::TouchDown(0, {at.x, at.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    // Through the intro (1 s) and the task voice (1.5 s).
    void PastTheVoices() { Step(Frames(2.7f)); }

    // The part the next landing is on, without advancing.
    TreePart* NextPart() const
    {
        // An id that has reached maxId() wraps to 1 and not to 0. If maxId() were 5, a
        // currentPartId of 4 would stay 4 and a 5 would become 1. The spawner's own id is left as
        // it is, so this can be called repeatedly before a jump.
        int id = spawner->currentPartId;
        if (id >= spawner->maxId()) id = 1;
        return spawner->treeParts[std::size_t(id)].Get();
    }

    // Jumps to a side of the next part whose branch is (not) of `type`, and lands.
    void JumpTo(bool wanted, BranchType type)
    {
        auto* part = NextPart();
        const bool leftFits = (part->LeftBranch->Type == type) == wanted;
        Tap(leftFits ? left : right);
        Step(Frames(0.6f));
    }
    void SafeJump()
    {
        auto* part = NextPart();
        // Only the left branch is looked at; when it is not Default, the right one is taken to be
        // safe. This holds as long as the part has a Default branch on at least one side. The
        // choice has to come before the tap, since the landing moves the spawner on to another
        // part.
        const bool leftSafe = part->LeftBranch->Type == BranchType::Default;
        Tap(leftSafe ? left : right);
        Step(Frames(0.6f));
    }
    // Makes the next part's branches the given kinds.
    void Dress(BranchType leftType, BranchType rightType)
    {
        // Takes a free branch from the first pool whose blueprint is of the wanted kind. A kind
        // that has not been added to the spawner yet has no pool and gives null, so tests call
        // AddBreakableBranch or AddSpikeBranch before they ask for one.
        auto pick = [&](const std::vector<BranchSpawner::Pool*>& pools, BranchType type) {
            for (auto* pool : pools)
                if (pool->Blueprint()->Type == type) return pool->GetFreeElement();
            return static_cast<BranchState*>(nullptr);
        };
        auto* part = NextPart();
        // The old branches are taken off before the new ones are put on, so the part never carries
        // two sets.
        part->RemoveBranches();
        part->SetBranches(pick(spawner->leftPools, leftType), pick(spawner->rightPools, rightType));
    }
    void Fall()
    {
        // The Empty side is always the left one here, so the tap on the left is fatal whatever the
        // spawner had drawn. The 1.2 s cover the jump and the fall after it.
        Dress(BranchType::Empty, BranchType::Default);
        Tap(left);
        Step(Frames(1.2f));
    }
    void PlayTo(int points)
    {
        for (int i = 0; i < points; ++i) SafeJump();
        // A failed ASSERT leaves only this helper, so the calling test goes on without the fall
        // and its popup checks fail as well.
        ASSERT_EQ(score->Score, points);
        Fall();
    }

    // The popup's end sound still playing.
    engine::AudioClipPtr Sounding() const
    {
        // The last entry in the list is taken, and null stands for silence, so a comparison with a
        // clip fails cleanly when nothing is playing.
        auto shots = popup->audioSource->PlayingOneShots();
        return shots.empty() ? nullptr : shots.back();
    }

    BirdGameEventHandler* game = nullptr;
    BranchSpawner* spawner = nullptr;
    StartTreeMovement* bottom = nullptr;
    BackgroundChanger* background = nullptr;
    BirdScoreCounter* score = nullptr;
    ControlButtonsHandler* buttons = nullptr;
    BirdStateHandler* bird = nullptr;
    BirdGameOverPopup* popup = nullptr;
    engine::Button *left = nullptr, *right = nullptr;
};

TEST_F(BirdGameTest, TheButtonsWakeWithTheTaskVoiceAndTheRepetitionButtonWhenItEnds)
{
    HubCounter hub;
    MakeGame();
    Step();
    EXPECT_FALSE(buttons->ButtonsActive()) << "inactive through the intro";
    EXPECT_TRUE(game->isPlaying);
    Tap(left);
    EXPECT_EQ(buttons->GetTransform()->Position().x, 960) << "no jump during the intro";
    // The 1 s intro is over by now and the 1.5 s task voice is under way. That is why the buttons
    // are active while Listening() is still false: it turns true only when the task voice ends.
    Step(Frames(1.0f));
    EXPECT_TRUE(buttons->ButtonsActive()) << "the task voice has begun";
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(game->Listening());
    EXPECT_EQ(hub.repeatShown, 0);
    Step(Frames(1.6f));
    EXPECT_EQ(hub.repeatShown, 1);
    EXPECT_TRUE(game->Listening());
    EXPECT_EQ(hub.megaphoneShown, 0) << "the game never shows the megaphone";
    // The repetition replays the task voice; a second press during it is ignored.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(game->isPlaying);
    EXPECT_EQ(game->speakerAudioSource->Clip(), game->taskAudio);
    // The time is noted right after the replay starts. Had the second press started the clip
    // again, Time() would be near 0 half a second later and not more than 0.4 past this value.
    const float time = game->speakerAudioSource->Time();
    Step(Frames(0.5f));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_GT(game->speakerAudioSource->Time(), time + 0.4f) << "not started again";
    EXPECT_TRUE(buttons->ButtonsActive()) << "the replay leaves the buttons alone";
    // Together with the 0.5 s above this makes 1.7 s, enough for the 1.5 s clip. The repetition
    // button is not announced a second time when the replay ends.
    Step(Frames(1.2f));
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(hub.repeatShown, 1);
}

TEST_F(BirdGameTest, TheHandsShowEightAndTenSecondsInAndAJumpStopsBoth)
{
    MakeGame();
    // The delays count from the start of the play, with the voices inside them. The checks fall at
    // about 7.9, 8.1 and 10.1 s, on either side of the first hand's 8 s and just after the second
    // hand's 10 s.
    Step(Frames(7.9f));
    EXPECT_FALSE(game->helpers[0]->IsShowing());
    Step(Frames(0.2f));
    EXPECT_TRUE(game->helpers[0]->IsShowing());
    EXPECT_FALSE(game->helpers[1]->IsShowing());
    Step(Frames(2.0f));
    EXPECT_TRUE(game->helpers[1]->IsShowing());
    SafeJump();
    EXPECT_FALSE(game->helpers[0]->IsShowing());
    EXPECT_FALSE(game->helpers[1]->IsShowing());
    EXPECT_TRUE(game->helpers[0]->playHelp) << "the landing armed them again";
}

TEST_F(BirdGameTest, APlainLandingScoresTwoPressesOnOneSideHopTwiceAndTheTreeSteps)
{
    MakeGame();
    PastTheVoices();
    auto* tree = game->treeMovements[0].Get();
    // This piece starts at step 3, so two jumps bring it to step 1, which is 2 x 200 = 400 units
    // lower. The height has to be noted before the first jump.
    const float startY = tree->GetTransform()->Position().y;
    Dress(BranchType::Default, BranchType::Empty);
    Tap(left);
    Step(Frames(0.6f));
    EXPECT_EQ(score->Score, 1);
    EXPECT_EQ(score->scoreText->GetText(), "1");
    EXPECT_NEAR(buttons->GetTransform()->Position().x, 760, 0.01f);
    EXPECT_TRUE(buttons->ButtonsActive());
    // The second landing is on another part, so that part has to be dressed too before the bird
    // can stay on the left.
    Dress(BranchType::Default, BranchType::Empty);
    Tap(left);
    Step(Frames(0.6f));
    EXPECT_EQ(score->Score, 2);
    EXPECT_NEAR(buttons->GetTransform()->Position().x, 760, 0.01f) << "a hop in place";
    EXPECT_NEAR(tree->GetTransform()->Position().y, startY - 400, 0.01f) << "the tree stepped down twice";
    EXPECT_TRUE(game->InPlay());
}

TEST_F(BirdGameTest, AfterAFatalLandingTheButtonsStayOffAndNoHandShows)
{
    const std::pair<BranchType, const char*> fatal[] = {{BranchType::Empty, "fall"}, {BranchType::Spike, "fail"}};
    for (const auto& [type, animation] : fatal) {
        SCOPED_TRACE(animation);
        MakeGame();
        PastTheVoices();
        // Without this call Dress would find no spike pool and put null on the left. A landing
        // without a branch is a fall, so the test would see "fall" where it expects "fail".
        if (type == BranchType::Spike) spawner->AddSpikeBranch();
        Dress(type, BranchType::Default);
        Tap(left);
        Step(Frames(0.6f));
        EXPECT_FALSE(game->InPlay());
        EXPECT_FALSE(buttons->ButtonsActive()) << "the fatal jump's end does not wake them";
        EXPECT_FALSE(game->Listening());
        EXPECT_TRUE(popup->GetSceneObject()->ActiveSelf());
        auto entry = bird->animator->GetAnimationState()->GetCurrent(0);
        ASSERT_TRUE(entry && entry->Animation());
        EXPECT_EQ(entry->Animation()->Name(), animation);
        Step(Frames(1.0f));
        EXPECT_NEAR(buttons->GetTransform()->Position().y, -200, 0.01f) << "fallen to the bottom";
        // Fifteen more seconds outlast both hint delays of 8 and 10 s, so a hand left armed by the
        // fatal landing would show within this loop.
        for (int i = 0; i < 15; ++i) {
            Step(Frames(1.0f));
            for (auto& hand : game->helpers) EXPECT_FALSE(hand->IsShowing());
        }
        EXPECT_EQ(score->Score, 0);
        // The next round builds a second game in the same scene, so this one has to go, along with
        // the buttons and hands that are not under its root. The helpers are still read through
        // `game` after this call, so the Step that completes the removal has to come last.
        engine::Object::Destroy(game->GetSceneObject());
        for (auto* obj : {left->GetSceneObject(), right->GetSceneObject(), popup->backButton->GetSceneObject(),
                          popup->restartButton->GetSceneObject()})
            engine::Object::Destroy(obj);
        for (auto& hand : game->helpers) engine::Object::Destroy(hand->GetSceneObject());
        Step();
    }
}

TEST_F(BirdGameTest, ABreakableBranchScoresAtOnceAndBreaksTwoSecondsLaterUnlessTheBirdJumpsOn)
{
    MakeGame();
    PastTheVoices();
    spawner->AddBreakableBranch();
    Dress(BranchType::Breakable, BranchType::Empty);
    // The pointer is kept before the tap, because after the landing NextPart() gives a different
    // part.
    auto* branch = NextPart()->LeftBranch.Get();
    Tap(left);
    Step(Frames(0.6f));
    EXPECT_EQ(score->Score, 1) << "scored at the landing";
    EXPECT_TRUE(branch->audioSource->IsPlaying()) << "the crack";
    EXPECT_FALSE(game->isJumped);
    Step(Frames(1.2f));
    // The jump comes less than 2 s after the landing, and the 3 s that follow are longer than the
    // delay. A break that was still pending would have ended the play by then.
    SafeJump();
    EXPECT_EQ(score->Score, 2);
    Step(Frames(3.0f));
    EXPECT_TRUE(game->InPlay()) << "jumped on in time: safe";
    EXPECT_EQ(branch->animator->GetAnimationState()->GetCurrent(0), nullptr) << "and the branch unbroken";

    Dress(BranchType::Breakable, BranchType::Empty);
    branch = NextPart()->LeftBranch.Get();
    Tap(left);
    Step(Frames(0.6f));
    EXPECT_EQ(score->Score, 3);
    // The play is still on about 2.4 s after the tap and over at about 2.7 s. That puts the break
    // 2 s after the landing and not 2 s after the tap.
    Step(Frames(1.8f));
    EXPECT_TRUE(game->InPlay());
    Step(Frames(0.3f));
    EXPECT_FALSE(game->InPlay()) << "2 s after the landing";
    auto entry = branch->animator->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry && entry->Animation());
    EXPECT_EQ(entry->Animation()->Name(), "break");
    EXPECT_TRUE(popup->GetSceneObject()->ActiveSelf());
    // The break ends the play but takes no point away: the branch had already scored its third
    // point at the landing.
    EXPECT_EQ(popup->scoreText->GetText(), "3");
}

TEST_F(BirdGameTest, TheScoreUnlocksItsKindsAndTurnsTheBackgroundAtItsThresholds)
{
    MakeGame();
    Step();
    std::vector<int> breakable, spiked, backgrounds;
    int lastBackground = background->nextId;
    // ScoreUp is called directly, without jumps, so a change noticed after a call belongs to
    // exactly that score. 620 points go past the last expected background change at 600 and stay
    // below 650.
    for (int i = 0; i < 620; ++i) {
        const auto pools = spawner->leftPools.size();
        score->ScoreUp();
        // A longer pool list means that a kind was unlocked by this point. The spawner begins with
        // two pools, so growth from 2 is the breakable kind and growth from 3 the spike, which is
        // also why they are looked up at indices 2 and 3 below.
        if (spawner->leftPools.size() > pools) (pools == 2 ? breakable : spiked).push_back(score->Score);
        if (background->nextId != lastBackground) backgrounds.push_back(score->Score);
        lastBackground = background->nextId;
    }
    EXPECT_EQ(breakable, std::vector<int>{90});
    EXPECT_EQ(spiked, std::vector<int>{350});
    EXPECT_EQ(backgrounds, (std::vector<int>{200, 400, 600}));
    EXPECT_EQ(spawner->leftPools[2]->Blueprint()->Type, BranchType::Breakable);
    EXPECT_EQ(spawner->rightPools[3]->Blueprint()->Type, BranchType::Spike);
    EXPECT_EQ(score->happyScore, 650);
    EXPECT_EQ(background->nextId, 0) << "three backgrounds: the third change goes back to the first";
}

// What is in the score file before a play of 3 points, what the popup shows and what is kept.
struct FileCase {
    const char* name;
    std::optional<std::string> content; // none: no file
    // The popup's exact text for the best score. `kept` is the score expected both in the file and
    // in the popup after the play, and `best` tells whether the best-score sound marks it.
    const char* shows;
    int kept;
    bool best;
};

class BirdPopupFileTest : public BirdGameTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(BirdPopupFileTest, APlayOfThreeShowsTheStoredBestOrReplacesIt)
{
    const auto& c = GetParam();
    // A real record is written first to get valid bytes, from which the damaged variants are cut
    // or altered. The file is then removed so that the "Absent" case truly starts without one.
    BirdSaveSystem::SavePlayer(7);
    const std::string seven = *engine::Files::Read(BirdSaveSystem::Path());
    std::filesystem::remove(BirdSaveSystem::Path());
    if (c.content) {
        // Three content words stand for bytes made from the record, and other text would be
        // written as it is. "truncated" loses the last 5 bytes, which are the end byte and the
        // four of the score. "foreign" swaps ten letters for ten, so the length stays right and
        // only the class name is wrong.
        const std::string bytes = *c.content == "seven"       ? seven
                                  : *c.content == "truncated" ? seven.substr(0, seven.size() - 5)
                                  : *c.content == "foreign"   ? std::string(seven).replace(seven.find("PlayerData"), 10, "OtherThing")
                                                              : *c.content;
        ASSERT_TRUE(engine::Files::WriteAtomic(BirdSaveSystem::Path(), bytes));
    }
    MakeGame();
    PastTheVoices();
    PlayTo(3);
    EXPECT_EQ(popup->scoreText->GetText(), "3");
    EXPECT_EQ(popup->bestText->GetText(), c.shows);
    EXPECT_EQ(Sounding(), c.best ? popup->finalBestAudio : popup->finalAudio);
    auto stored = BirdSaveSystem::LoadPlayer();
    // A record must exist in all four cases. With no readable file the 3 points count as the best
    // and are saved, while a stored 7 stays because 3 is lower.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Score, c.kept);
    EXPECT_EQ(popup->bestScore, c.kept);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, BirdPopupFileTest,
                         ::testing::Values(FileCase{"Absent", std::nullopt, "BEST 3", 3, true},
                                           FileCase{"Truncated", "truncated", "BEST 3", 3, true},
                                           FileCase{"Foreign", "foreign", "BEST 3", 3, true},
                                           FileCase{"HigherStored", "seven", "BEST 7", 7, false}),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(BirdGameTest, OnlyAHigherScoreIsSavedAndTheBestSoundMarksIt)
{
    MakeGame();
    PastTheVoices();
    // A first landing on an empty side: 0 points, nothing saved, the plain end sound, "BEST 0".
    Fall();
    EXPECT_EQ(popup->bestText->GetText(), "BEST 0");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "file not founded"));
    EXPECT_FALSE(std::filesystem::exists(BirdSaveSystem::Path()));
    EXPECT_EQ(Sounding(), popup->finalAudio);

    // The order matters, as each play meets the file left by the one before: 7 is the first save,
    // 3 is lower, the second 7 is equal and 8 is higher.
    const std::pair<int, const char*> plays[] = {{7, "BEST 7"}, {3, "BEST 7"}, {7, "BEST 7"}, {8, "BEST 8"}};
    for (const auto& [points, shows] : plays) {
        SCOPED_TRACE(points);
        popup->Restart();
        PastTheVoices();
        // A default time stands for "no file yet". It is how the checks below tell the first play
        // of 7, which saves, from the second, which must not.
        const auto before = std::filesystem::exists(BirdSaveSystem::Path())
                                ? std::filesystem::last_write_time(BirdSaveSystem::Path())
                                : std::filesystem::file_time_type{};
        PlayTo(points);
        EXPECT_EQ(popup->bestText->GetText(), shows);
        EXPECT_EQ(popup->bestScore, points == 8 ? 8 : 7);
        EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, points == 8 ? 8 : 7);
        const bool higher = points == 8 || (points == 7 && before == std::filesystem::file_time_type{});
        EXPECT_EQ(Sounding(), higher ? popup->finalBestAudio : popup->finalAudio);
        if (points == 3 || (points == 7 && before != std::filesystem::file_time_type{})) {
            // The stored number alone could not show this for an equal score, since writing 7 over
            // 7 reads the same. An unchanged write time shows that the file was not touched.
            EXPECT_EQ(std::filesystem::last_write_time(BirdSaveSystem::Path()), before) << "an equal or lower score is not saved";
        }
    }
}

TEST_F(BirdGameTest, RestartStartsANewPlayWithItsListenersOnceAndBackLeavesThroughTheHub)
{
    HubCounter hub;
    MakeGame();
    PastTheVoices();
    for (int i = 0; i < 3; ++i) SafeJump();
    Fall();
    ASSERT_TRUE(popup->GetSceneObject()->ActiveSelf());
    // Two restarts in a row, because a listener that is added again without being removed shows as
    // a count that grows from one play to the next.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        Tap(popup->restartButton.Get());
        EXPECT_FALSE(popup->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(score->Score, 0);
        // With 5 trunk movers this comes to 7 listeners.
        EXPECT_EQ(buttons->OnJumpStarted.Count(), game->treeMovements.size() + 2) << "each listener once";
        EXPECT_EQ(buttons->OnJumpEnded.Count(), 1u);
        EXPECT_EQ(left->OnClick().GetListenerCount(), 1u);
        EXPECT_EQ(popup->restartButton->OnClick().GetListenerCount(), 0u) << "the popup's buttons let go";
        EXPECT_NEAR(buttons->GetTransform()->Position().x, 960, 0.01f) << "the bird is back";
        EXPECT_NEAR(buttons->GetTransform()->Position().y, 300, 0.01f);
        // Three safe jumps took the bottom past its last step before the first restart, so it has
        // to be brought back and not just moved.
        EXPECT_TRUE(bottom->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(spawner->leftPools.size(), 2u);
        EXPECT_EQ(game->speakerAudioSource->Clip(), game->introAudio) << "the intro voice again";
        EXPECT_TRUE(game->helpers[0]->playHelp);
        PastTheVoices();
        EXPECT_TRUE(game->Listening());
        // The first play announced the button once, so the count is 2 in round 0 and 3 in round 1.
        // A listener added twice would raise it faster.
        EXPECT_EQ(hub.repeatShown, play + 2) << "the repetition listener is added once per play";
        SafeJump();
        EXPECT_EQ(score->Score, 1);
        Fall();
        // The popup holds its button listeners only while it is open: one here, and none after the
        // restart above.
        EXPECT_EQ(popup->backButton->OnClick().GetListenerCount(), 1u);
    }
    GameEventManager::OnButtonBackClick().Add(&hub, &HubCounter::Finish);
    Tap(popup->backButton.Get());
    // The counter is a local object, so it is taken off the event before it goes out of scope.
    // Removal needs the same object and method as the Add.
    GameEventManager::OnButtonBackClick().Remove(&hub, &HubCounter::Finish);
    EXPECT_EQ(hub.finishes, 1) << "Back leaves through the hub's back event, never its finish";
}

TEST_F(BirdGameTest, ALandingWithoutABranchIsAFallWithItsLogLine)
{
    MakeGame();
    PastTheVoices();
    auto* part = NextPart();
    part->RemoveBranches();
    // Null is not the same as an Empty branch: here there is no branch object to ask for its type.
    // Both sides are null, so the result does not depend on which button is tapped.
    part->SetBranches(nullptr, nullptr);
    Tap(right);
    Step(Frames(0.6f));
    EXPECT_TRUE(log->Contains("[BirdGameEventHandler] no branch under the bird; it falls"));
    EXPECT_FALSE(game->InPlay());
    EXPECT_TRUE(popup->GetSceneObject()->ActiveSelf());
}

TEST_F(BirdGameTest, AShortHandListIsLoggedAndItsMissingHandSkipped)
{
    MakeGame(1);
    // 12 s is past the 10 s at which a second hand would have shown, so the play runs through that
    // moment with only one in the list.
    Step(Frames(12.0f));
    EXPECT_TRUE(log->Contains("[BirdGameEventHandler] helpers holds 1 hands; the hint needs 2"));
    EXPECT_TRUE(game->helpers[0]->IsShowing());
    // The jump has no check of its own; it takes the landing and the stopping of the hints through
    // the short list as well.
    SafeJump();
}

} // namespace
} // namespace GameContents::LantorixManagment_tap_ee367c62::test
