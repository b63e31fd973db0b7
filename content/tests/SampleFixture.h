#pragma once
// A sample game opened from the packed content folder by file URL and played by its own fixture
// script through the app's player: under the in-game canvas, as `velmora --play ID --input`
// opens it from the menu (what a child sees), or by itself as `velmora --game ID --input` does.
#include "app/cli/InputScript.h"
#include "app/cli/Launcher.h"
#include "app/cli/ScriptPlayer.h"

#include "engine/assets/ContentServer.h"
#include "engine/core/Behaviour.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "content/testing/DrawnSkeletons.h"
#include "content/testing/FramePlaces.h"
#include "content/testing/SamplePictures.h"
#include "content/testing/StandingWatch.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ThingsInPlace.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "protocol/GameEventManager.h"
#include "tools/content-pack/StageArt.h"

#include <array>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Cli::test {

// How many pixels of `frame` inside `where` are near `colour` (within `tolerance` on each
// channel): how much of a picture's own colour a shot shows there.
int PixelsNear(const engine::Texture& frame, engine::RectInt where, engine::Color32 colour, int tolerance = 28);

// A stage picture drawn now with the things it paints (as the packer laid it).
struct StageOnScreen {
    std::string file; // its source, in the game's folder
    const engine::SceneObject* object = nullptr;
    engine::RectInt rect; // where it is drawn (from the screen's bottom left)
    float width = 0, height = 0; // its own size
    std::vector<velmora::tools::StageThing> things;
};
// A drawn rect a stage is checked against: a piece of the game, or a key of the canvas.
struct DrawnRect {
    std::string name;
    engine::RectInt rect;
    // Whether it draws at a screen pixel (from the bottom left) of its rect; unset: all over it.
    std::function<bool(int, int)> draws = {};
};
// What lies wrong on the stages shown: a key over any thing a stage picture paints (its fill, the
// sky and the ground, is the only open ground), a piece hiding a fair part (a quarter) of a thing a
// child makes out that is no ground the stage names for the pieces (of the thing's pixels, a
// quarter or more under the piece's own drawn pixels). One line per piece or key and thing, naming the shot, the piece or key,
// and the thing.
std::vector<std::string> StageFaults(const std::string& shot, const std::vector<StageOnScreen>& stages,
                                     const std::vector<DrawnRect>& pieces, const std::vector<DrawnRect>& keys);

// The places of a shot's things (engine/testing/ThingsInPlace.h): the same check over every shot.
using engine::testing::GroundOnScreen;
using engine::testing::PanelOnScreen;
using engine::testing::PlacedOnScreen;
using engine::testing::ThingsOutOfPlace;

class SampleFixtureTest : public engine::test::EngineTest {
public:
    // The sample a log line says is opening (by itself, or from the menu), "" for any other line.
    static std::string SampleOpenedBy(const engine::LogEntry& entry);
    // A test on this fixture is running: its shots of a sample are checked by it.
    static bool& FixtureRunning();

protected:
    // A frame shot mid-play, into screenshots/<file>: the first frame in which the object
    // `shows` is active and wholly on the screen, which must be seen in it.
    struct MidPlayShot {
        std::string file;
        std::string shows;
        std::function<void()> then = {}; // checks on the frame just shot
        std::function<bool()> ready = {}; // when set, the frames count only while it holds
    };

    void SetUp() override;

    // Off only for a moment whose thing in the corner is where its game's own flow puts it
    // while the shell's button shows (the test says why).
    bool cornersChecked = true;

    void TearDown() override;

    // A frame, then the file work it began finished: a loaded machine's slower disk and threads
    // never shift the game against its fixture's frame counts.
    bool StepSettled();

    bool ShootWhenShown(const MidPlayShot& mid);

    static bool NearColour(engine::Color32 a, engine::Color32 b);

    // A word picture a child sees now: the object of this name is active, drawn, wholly on the
    // screen, and at least `atLeast` pixels of its rect show the picture's own colour (an emoji
    // of the right kind, not a plate or a square of another picture).
    static void ExpectWordPicture(const engine::Texture& frame, const std::string& name, engine::Color32 colour,
                                  int atLeast = 150);

    // The object's picture is drawn (hiding it changes a fair part of what it covers, unless
    // `coveredByAPicture` over it) and its corner lets what lies behind it show through, where a
    // picture that lost its transparency draws a square.
    static void ExpectClearCorner(engine::SceneObject* object, const std::string& name, bool coveredByAPicture = false);
    static void ExpectClearCorner(const std::string& name) { ExpectClearCorner(engine::SceneObject::Find(name), name); }

    // Tap items that are a round spot under a picture of their own (their first child): neither
    // is a square, so the stage shows at their corners, and no two items show the same picture.
    static void ExpectSpotsUnderOwnPictures(const std::vector<const char*>& names);

    // The part of a screen rect between the fractions of its width from its left and of its
    // height from its top (as a picture's own coordinates run): where a picture painted into a
    // larger one lies.
    static engine::RectInt PartOf(engine::RectInt rect, float left, float top, float right, float bottom);

    // A picture painted on a light disc of its own into a larger one (a letter's tile over the
    // word it begins): inside `where`, the disc's box, the disc's colour shows around the picture
    // (a tenth of the pixels or more) and the picture covers a fair part of it (two fifths or
    // more, the box's corners among them). A tile without the disc, or a bare disc, fails.
    static ::testing::AssertionResult ShowsPictureOnDisc(const engine::Texture& frame, engine::RectInt where,
                                                         engine::Color32 disc, const std::string& what);

    // Draws the frame now, saves it as screenshots/<file> and returns the screen it shows.
    static const engine::RenderTexture& Shoot(const std::string& file);
    // Once the toolkit's hint hand shows whole (its gesture under way): `file` shot, checked as
    // every shot is, with the hand seen in it. False while no hand shows; before its first
    // gesture it shows nothing.
    bool ShootTheHintHand(const std::string& file);

    // The in-game canvas's buttons over the game's top corners (back, repeat, megaphone), on this
    // screen, as the shell's template lays them out: a game played by itself has no canvas, but
    // its things must keep clear of where the canvas puts them. While the end panel shows, its
    // keys and pictures that stand over the game's last frame, too.
    static std::vector<std::pair<std::string, engine::RectInt>> CanvasButtons();
    // A key or picture the end panel shows now (replay, next, a star), and the plate of the
    // panel's own it stands on: a picture of the panel drawn under the whole of it, opaque there,
    // which hides the game under it. With no plate it stands over the game's last frame, seen
    // through the panel's shade, and is held to that frame's open ground as a key of the corners.
    struct EndPanelShown {
        const engine::SceneObject* object = nullptr;
        engine::RectInt rect;
        bool key = false;
        const engine::SceneObject* plate = nullptr;
        bool plateOpen = false; // the plate paints one fill under the whole of it
    };
    // What the end panel shows now (nothing before it has faded in), in the order it is drawn.
    static std::vector<EndPanelShown> EndPanelShownNow();

    // A picture the game shows now, with its rect on the screen and what draws it.
    struct ShownPicture {
        const engine::SceneObject* object;
        engine::Behaviour* drawn;
        engine::RectInt rect;
        bool strip = false; // one of a row of scenery laid on past the screen's edge
    };
    // Every picture of the game's own content a child is to see now (a caught star, a card, a
    // shelf, a piece, a target, a host): an enabled image or sprite renderer of the game (not the
    // shell's canvas) with a picture, or a skeleton character (in the canvas or the world) over
    // the reach of its drawn attachments, of a size a child makes out (its smaller side a thirtieth
    // of the screen's height or more), laid wholly on the screen. The stage's scenery is none: a
    // backdrop (a quarter of the screen or more), a band from edge to edge of the screen, a
    // picture that runs past the screen's edge (a sun in the corner, the ground), or one of a row
    // of three or more alike ones (one parent, one size) laid on past the screen's edge (clouds,
    // trees that scroll by).
    static std::vector<ShownPicture> ShownPictures();
    // The stage's scenery ShownPictures leaves out, of a size a child makes out, on the screen.
    static std::vector<ShownPicture> SceneryPictures();

    // How many pixels inside `where` a picture of the scenery paints with a thing rather than a
    // fill, from its own texels, whatever lies over it. Only the stage's fill is left out: of
    // the backdrop, a band across the screen (a sky, the ground) or a strip of them, a row of
    // the place it paints all in one colour (a band's edge across it); every painted pixel of
    // another row counts (a sun, a tree, a board's corner). Every pixel a board, shelf, panel
    // or tray paints counts, whatever its colour. A strip's picture answers for its own part of
    // the row only: the next one of the row paints the rest.
    // `counted`: only the pixels it holds (a piece's own drawn pixels, where the piece shows over it).
    static int ThingPixelsIn(const ShownPicture& scenery, engine::RectInt where, const std::function<bool(int, int)>& counted = {});
    // The same over every picture of the scenery shown now: how much of `where` is painted with
    // things (a shelf, a window, an awning) rather than open fill (a wall, the sky).
    static int SceneryThingsIn(engine::RectInt where);

    // How many pixels inside `where` the picture itself draws, with the shell's canvas left
    // out of the frame: its frame against the frame without it, so its see-through margins and
    // what is drawn over it from the game count nothing.
    static int PixelsDrawnIn(const ShownPicture& picture, engine::RectInt where);

    static std::string PathOfObject(const engine::SceneObject* object);

    // No thing a child plays with lies under a key of the canvas (CanvasButtons), and no
    // picture a child is to see, nor a thing the scenery paints, draws a fair part of itself
    // there (a fiftieth of the button); the scenery's fill may run under them.
    static void ExpectClearOfCanvasButtons(const std::string& shot);
    // A fault a check finds with a thing of the frame, told as the check words it.
    struct FaultOf {
        const engine::SceneObject* object;
        std::string fault;
    };
    // What that check tells of the frame now, thing by thing.
    static std::vector<FaultOf> CanvasButtonFaultsNow(const std::string& shot);
    // What the letters painted into the game's pictures fail to reach now (PictureTextsRead).
    std::vector<FaultOf> PictureTextFaultsNow(const std::string& shot);

    // A thing of the stage's picture the packer moved out from under the keys, on the screen now.
    struct MovedThing {
        const engine::SceneObject* scenery;
        engine::RectInt rect;
    };
    // The things the packer moved on the scenery drawn now (from the sample's art sources, laid
    // as the packer lays them), where they now lie on the screen.
    std::vector<MovedThing> MovedSceneryNow();
    // No piece, card, target or ring of the game (a picture it shows, a thing a child plays
    // with) lies over a thing the packer moved: each was to land on open ground. Each pair is
    // told once.
    // `known`: the pieces already gathered this frame, when the caller has them.
    void ExpectMovedSceneryClearOfPieces(
        const std::string& when, const std::vector<std::pair<const engine::SceneObject*, engine::RectInt>>* known = nullptr);
    // Every rect the game's scene draws now over its stage: its pieces (a picture, a plain
    // coloured panel or card, a character), what a child plays with, and the scenery it lays over
    // the stage picture (a road from edge to edge, a sun past the screen's edge, a strip of clouds),
    // all but the backdrops and the stage pictures themselves: where the packer may lay nothing.
    std::vector<std::pair<const engine::SceneObject*, engine::RectInt>> GroundTakenNow();

    // The sample's stage pictures drawn now.
    std::vector<StageOnScreen> StagesNow();
    // Every drawn piece and key of the shot on its ground: the stage pictures' things (StageFaults)
    // and the scene's own scenery (a piece over a thing a scenery picture paints, unless the stage
    // names that object a ground).
    void ExpectPiecesAndKeysOnTheirGround(const std::string& shot);
    // What that check tells of the frame now. And a piece a child plays with over a fair part (a
    // quarter) of a picture of the game's own that no child plays with and that does not hold it;
    // with `hidings`, each is kept there to be told once the next look finds both where they were
    // (one the game moves on, a piece flown to its slot or a spark of a burst, passed over).
    struct HidingSeen;
    std::vector<std::string> PiecesAndKeysOffTheirGroundNow(const std::string& shot, std::vector<HidingSeen>* hidings = nullptr);
    // Every thing of the shot in its place (ThingsOutOfPlace): the stage pictures' things and the scene's
    // pictures whose own art names their place, on the grounds the stage and the scene lay, and the
    // controls of every panel the game draws.
    void ExpectThingsInTheirPlaces(const std::string& shot);
    // What that check tells of the frame now.
    std::vector<std::string> ThingsOutOfPlaceNow(const std::string& shot);
    // The object `name` put back where it lay out of its place (its local position `was`) is told
    // by that check or the pieces check with a line holding `told`; then it stands where it stood
    // again, told by neither.
    void ExpectToldWhenPutBack(const std::string& name, engine::Vector3 was, const std::string& told);
    // The same for what `put` lays as it was (true) and back as it is (false).
    void ExpectToldWhenPutBack(const std::function<void(bool back)>& put, const std::string& what, const std::string& told);
    // What the grounds, surfaces and placed things of the pictures drawn now are (the art read as
    // the sample packs it), and the panels the game draws now.
    void PlacesNow(std::vector<GroundOnScreen>& grounds, std::vector<PlacedOnScreen>& things, std::vector<std::string>* faults = nullptr);
    // The pictures and skeletons drawn now, of every size (the scenery's first), and whether a
    // child plays with an object, read once when first asked.
    std::vector<velmora::content::testing::DrawnInFrame> DrawnNow();
    std::function<bool(const engine::SceneObject*)> PlayedNow();
    // Every shot: what stood on something at its foot in an earlier shot of the play keeps it
    // (StandingWatch), and nothing shown is a blank picture (BlankPicturesAmong).
    void ExpectStandingKeptAndNoBlankPictures(const std::string& shot);
    velmora::content::testing::StandingWatch _standing;
    static std::vector<PanelOnScreen> PanelsNow();
    // Every few frames of a game: where its pieces stand now (and came through since the last
    // look) joins the ground they take, and the moved scenery stays clear of them.
    void NotePieces();
    // A piece played with seen over a picture of the game's own in a shot, to be told.
    struct HidingSeen {
        std::string fault;
        const engine::SceneObject* piece;
        const engine::SceneObject* picture;
        int frame;
    };
    std::vector<HidingSeen> _hidingsToConfirm;
    // A shot's fault with a thing that may be on its way (sliding in, growing in): told once the
    // thing stands still with the fault still found, or holds it for half a second; forgotten
    // when a look finds it no more (it slid clear, grew to be read) or the thing is gone.
    struct FaultInMotion {
        std::string fault;
        engine::Ref<engine::SceneObject> object;
        std::optional<engine::RectInt> rect; // where the last look saw it
        int frame;                           // of the shot
        bool keys;                           // the keys' check, else the painted letters'
    };
    std::vector<FaultInMotion> _faultsInMotion;
    static constexpr int kFaultHeldFrames = 30;
    void HoldTillStill(const std::vector<FaultOf>& faults, bool keys);
    // Each look after a shot; at the end every one left is told as it was shot.
    void LookAtFaultsInMotion(bool atTheEnd);
    // Tells those the look `now` finds where they were (null at the end: every one left).
    void ConfirmHidings(const std::map<const engine::SceneObject*, engine::RectInt>* now);
    // At the end: with VELMORA_RECORD_PIECES=1, the ground the pieces took joins the sample's
    // record (when the packer moves a thing of its stage, or it has one); else the pieces kept
    // to the record the packer laid the stage by.
    void CheckPiecesRecord();

    // Opens the sample with its fixture (or the given script) as the player's script, before the
    // first frame: down the menu road under the in-game canvas, as `velmora --play ID --input`
    // does, its app data in a folder of its own; by itself (`--game ID --input`) with `byItself`.
    void StartFixture(const std::string& id, std::filesystem::path fixture = {});
    // The sample opens by itself, with nothing of the shell around it (for a test of that road).
    bool byItself = false;
    // Frames the menu road may take before the game's scene is there, on top of a play's own.
    static constexpr int kRoadFrames = 1200;
    // Frames from the canvas's back button showing to the game's first screen's shot.
    static constexpr int kOpeningFrames = 30;

    // The key of the open game's scene in its content catalog, however it was opened.
    std::string GameSceneKey() const;
    // Why the game could not be opened ("" when nothing failed).
    std::string GameFailure() const;
    // No error was logged, but the shell's failed posts to its services (none in a test).
    void ExpectNoErrorLogged() const;

    // Plays the sample's fixture to its end (at most `maxFrames` from the game's scene on) and
    // checks the one finish; games on the toolkit's runner also log its end once. `eachFrame`
    // runs after every frame.
    void PlayFixture(const std::string& id, bool onTheRunner = true, const MidPlayShot* mid = nullptr,
                     int maxFrames = 2400, const std::function<void()>& eachFrame = {});

    // Starts the sample down the menu road with its fixture, its app data in `folder`, and steps
    // until the player ends (at most `maxFrames`); `eachFrame` runs after every frame.
    std::optional<int> RunDownTheMenuRoad(const std::string& id, const std::filesystem::path& folder, int maxFrames,
                                          const std::function<void()>& eachFrame = {});

    // Plays the sample's fixture down the menu road (as `velmora --play ID --input` does): its
    // load is logged once and the in-game canvas sees its one finish.
    void PlayDownTheMenuRoad(const std::string& id, int maxFrames);

    // An endless sample's fixture without the lines that press the shell's back button (the game
    // stays open to be looked at after its play), in a temporary folder of its own.
    std::filesystem::path FixtureWithoutBack(const std::string& id);

    // Plays an endless sample's fixture down the menu road: its load is logged once, the back
    // button leaves it once, and nothing finishes.
    void LeaveByBackDownTheMenuRoad(const std::string& id, int maxFrames);

    // The fixture of the last PlayFixture touched nothing after the finish: from the line it was
    // playing then on, it only waits.
    void ExpectNoInputAfterTheFinish(const std::string& id);

    // Under the in-game canvas, once the game has finished: the end panel fades in over the
    // game's last frame, shown whole, and its shot (into screenshots/<file>) holds every key it
    // shows on open ground, as every shot holds the corner keys. Every play under the in-game
    // canvas (PlayFixture, PlayDownTheMenuRoad) ends with it, into screenshots/<id>-end.png
    // (-end-road.png down the menu road).
    void ShootTheEndPanel(const std::string& file);

    // Nothing more comes after the end.
    void ExpectNoSecondFinish();

    // A game is on the screen: opened by itself, or under the shell's canvas down the menu road.
    bool InAGame() const;

    std::string _sampleId; // the sample being played
    velmora::tools::PiecesGround _piecesSeen;
    bool _piecesNoted = false;
    int _pieceFrames = 0;
    std::map<const engine::SceneObject*, engine::RectInt> _lastPieceRects;
    std::set<std::string> _movedToldOnce;
    // The sample's pictures by their sprites' names: what each says of where its things belong,
    // its stages as packed, and the things the packer moves.
    using MovedOnPicture = velmora::content::testing::MovedOnPicture;
    using StagePicture = velmora::content::testing::StagePicture;
    using PictureArt = velmora::content::testing::PictureArt;
    using SkeletonArt = velmora::content::testing::SkeletonArt;
    velmora::content::testing::SamplePictures _samplePictures; // its moved things aside (_movedBySprite, read once)
    std::optional<std::map<std::string, MovedOnPicture>> _movedBySprite;
    const std::map<std::string, MovedOnPicture>& MovedScenery();
    // VELMORA_RECORD_PIECES=1: the samples are played to record where their pieces stand.
    static bool RecordingPieces();
    // The sample played from now on: what was noted of another one answers to its record first.
    void PlaySample(const std::string& id);
    // While the menu still shows under the way into a game, its tiles are no game's pieces.
    static bool MenuShows();

    int _shotSink = 0;
    // The game's shots are this fixture's to check, with the art's places and the pieces' ground.
    std::optional<engine::testing::ShotsChecked::Taker> _shotsTaken;
    int _shownFrames = 0;
    int _lineAtFinish = 0; // the fixture's line being played when the game finished

    static std::vector<int>& FinishFrames();

    std::unique_ptr<Launcher> launcher;
    std::filesystem::path _roadFolder; // the app data of a fixture started down the menu road

    // Which of the canvas's corner buttons the game has called up through the hub so far.
    struct CornerButtons {
        bool backHidden = false;
        bool repeat = false;
        bool megafon = false;
    };
    static CornerButtons& ButtonsInUse();

private:
    // The pictures drawn now of a size a child makes out: the game's own, or the scenery's.
    // `plain`: also the images that draw no picture, a rect in their colour (a card, a panel).
    static std::vector<ShownPicture> PicturesNow(bool scenery, bool plain = false);
    // Both at once, the game's own first and then the scenery: each picture's place worked out once.
    // `anySize`: the pictures too small for a child to make out as well (a part of a thing, a leaf
    // of its branch, still meets the thing).
    static std::array<std::vector<ShownPicture>, 2> AllPicturesNow(bool plain, bool anySize = false);
    static void RepeatShown() { ButtonsInUse().repeat = true; }
    static void MegafonShown() { ButtonsInUse().megafon = true; }
    static void BackShown(float) { ButtonsInUse().backHidden = false; }
    static void BackHidden(float) { ButtonsInUse().backHidden = true; }
    static void CountFinish() { FinishFrames().push_back(engine::Time::FrameCount()); }
    static int& BackPresses();
    static void CountBackPress() { ++BackPresses(); }
};

} // namespace Velmora::Cli::test
