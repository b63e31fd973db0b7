#pragma once
// Checks that a drawn frame shows what a test is about. Tests that write a screenshot assert
// with these, so an empty, black or background-only picture fails the test that wrote it.
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/testing/ThingsInPlace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class SceneObject;
class Texture;
class Texture2D;
} // namespace engine

namespace engine::testing {

// The screen pixels an object covers (x from the left, y from the bottom, like the frame's
// rows): its rect transform as its canvas shows it together with the graphics drawn under it
// (only its own rectangle without `withChildren`), else the bounds of the renderers under it
// through the main camera. Empty when the object has neither.
std::optional<RectInt> ScreenRectOf(const SceneObject* object, bool withChildren = true);

// The frame is not one flat colour, and inside `where` enough pixels differ from every colour
// of the background around it (a band just outside `where`, or the whole frame when `where`
// covers it). `what` names the object in the failure message.
::testing::AssertionResult Shows(const Texture& frame, RectInt where, const std::string& what = "the region");
// The same for an object's screen rect (see ScreenRectOf).
::testing::AssertionResult Shows(const Texture& frame, const SceneObject* object);
// The same for the object of this name that is active now.
::testing::AssertionResult Shows(const Texture& frame, const std::string& objectName);
// The last frame the renderer drew (a screenshot's frame, right after it was written).
::testing::AssertionResult ShowsNow(const std::string& objectName);
::testing::AssertionResult ShowsNow(RectInt where, const std::string& what = "the region");
// Text that reads: inside `where`, at least a few dozen pixels stand `ratio` or more (in
// luminance contrast) from the commonest colour there, the ground the text is written on.
::testing::AssertionResult Reads(const Texture& frame, RectInt where, float ratio = 3.0f, const std::string& what = "the text");
// The contrast Reads measures inside `where`: what the ink's strongest few dozen pixels reach
// from the commonest colour there.
float InkContrastIn(const Texture& frame, RectInt where);
// The same for the object of this name that is active now, on the last frame drawn.
::testing::AssertionResult ReadsNow(const std::string& objectName, float ratio = 3.0f);
// Whether a layer that takes touches and is drawn lies in front of `drawn` at a screen point (a
// dialog's dimmer, a panel over it): a pointer there reaches that layer first. A graphic of a
// canvas is made a target of the pointer for the look, so its place among the hits tells, or a
// layer of a canvas drawn after its own; of a renderer of the world, only an overlay canvas's
// layer is in front. What lies behind such a layer is not what a reader reads while it is up.
bool CoveredByALayer(const SceneObject* drawn, Vector2 point);
// Every text shown now (active, drawn near opaque, its letters inside the frame and its list's
// view, not the caption of a control that cannot be pressed, not covered in its middle by a
// drawn layer that takes touches in front of it, as a dialog's dimmer) reads on the last frame
// drawn: its letters' box, a few pixels around it for the ground, measured as Reads
// does. Large text (see IsLargeText) needs `largeRatio`, the rest `ratio`. Where the fails go,
// the shot's name and each text's measure.
struct TextMeasure {
    std::string path;   // the text's object, from its root
    std::string text;   // what it says
    int pixels = 0;     // its font's size on the screen
    float points = 0;   // the same in points at the screen's density
    bool bold = false;
    float figure = 0;   // what it must reach
    float contrast = 1; // what its ink reaches from its ground
};
// Large text as a reader's eye meets it: 18 points, or 14 points bold, at the screen's density
// (a point is dpi / 72 pixels).
bool IsLargeText(float points, bool bold);
// A font `pixels` high on the screen, in points at its density (Screen::Dpi; 96 where unknown).
float PointsOnScreen(float pixels);
std::vector<TextMeasure> MeasureTexts(const Texture& frame, float ratio = 4.5f, float largeRatio = 3.0f);
std::vector<TextMeasure> MeasureTextsNow(float ratio = 4.5f, float largeRatio = 3.0f);
// Every measured text reaches its figure; the failure lists those that do not.
::testing::AssertionResult TextsRead(const std::vector<TextMeasure>& measures, const std::string& shot);
::testing::AssertionResult TextsReadNow(const std::string& shot, float ratio = 4.5f, float largeRatio = 3.0f);
// Layout checks on screen rects: whether two share a pixel, and whether one lies inside another.
bool Overlap(RectInt a, RectInt b);
// The smallest rect holding both.
RectInt Union(RectInt a, RectInt b);
::testing::AssertionResult Inside(RectInt inner, RectInt outer, const std::string& what = "the rect");
// A round key drawn by its picture over its own rect: its disc's colour (`isDisc`) low inside the
// rect, under what the key carries, and not at the rect's corner, where what lies behind shows; a
// flat square of the key's colour fails.
::testing::AssertionResult ShowsRoundKey(const Texture& frame, const SceneObject* key,
                                         const std::function<bool(Color32)>& isDisc, const std::string& what = "the key");
// A PNG file as a frame.
std::shared_ptr<Texture2D> LoadPicture(const std::filesystem::path& png);

// While it lives, every screenshot written (by a test, a script or the command line) shows only
// texts that read on their ground (see TextsReadNow), every control of a panel inside the panel
// and every thing the content gives a place in it (ThingsOutOfPlace over PanelsAmong the objects
// now and the places added), or the test fails with the shot's name.
// Every test program holds one over each of its tests (TestMain.cpp), so no shot goes unchecked;
// one made while another lives leaves the shots to it.
class ShotsChecked {
public:
    ShotsChecked();
    ~ShotsChecked();
    ShotsChecked(const ShotsChecked&) = delete;
    ShotsChecked& operator=(const ShotsChecked&) = delete;

    // Where the things of the shot now belong (the grounds and the placed things a sample's art
    // says): a reader of the content adds itself once, and every shot's things are held to it.
    // The reader tells what else it finds wrong with the shot itself, naming it.
    using Places = void (*)(const std::string& shot, std::vector<GroundOnScreen>& grounds, std::vector<PlacedOnScreen>& things);
    static bool AddPlaces(Places places);

    // A fixture that checks some shots itself, with more than this knows (the art's places, the
    // pieces' ground), takes those for which `takes` says so while the returned Taker lives.
    class Taker {
    public:
        explicit Taker(std::function<bool()> takes);
        ~Taker();
        Taker(const Taker&) = delete;
        Taker& operator=(const Taker&) = delete;
    };

private:
    int _logSink = -1;
};

// Keeps, for every screenshot written while it lives (by an input script, the command line or a
// test), the frame and the screen rects of the objects named by Watch, taken as it was drawn.
// A test that plays a script watches its shots' objects first and checks them after the run.
class ShotWatch {
public:
    ShotWatch();
    ~ShotWatch();
    ShotWatch(const ShotWatch&) = delete;
    ShotWatch& operator=(const ShotWatch&) = delete;

    // The shot whose file name ends in `fileName` is about the object `objectName`.
    void Watch(const std::string& fileName, const std::string& objectName);
    // Several shots at once: {file name, object name} each.
    void Watch(const std::vector<std::pair<std::string, std::string>>& shots)
    {
        for (const auto& [file, object] : shots) Watch(file, object);
    }
    // Asserts every watched shot was written and shows its object.
    void ExpectAllShown() const;
    // Asserts that on every watched shot each text shown reads on its ground (see TextsRead).
    void ExpectAllTextsRead() const;
    // Asserts one shot; false when it was not written or does not show its object.
    ::testing::AssertionResult Shown(const std::string& fileName) const;
    // Asserts that the shot's object's text reads on its ground (see Reads).
    ::testing::AssertionResult Reads(const std::string& fileName, float ratio = 3.0f) const;
    // Asserts that every text shown on the shot reads on its ground (see MeasureTexts), and the
    // texts as they were measured.
    ::testing::AssertionResult TextsRead(const std::string& fileName) const;
    const std::vector<TextMeasure>& Texts(const std::string& fileName) const;

private:
    struct Shot {
        std::shared_ptr<Texture2D> frame;
        std::optional<RectInt> rect;
        std::string object;
        std::vector<TextMeasure> texts;
        bool written = false;
    };
    void OnFrame(const Texture& frame);
    void OnWritten(const std::string& path);

    std::map<std::string, Shot> _shots;   // by file name
    std::shared_ptr<Texture2D> _lastFrame; // the frame last drawn
    std::map<std::string, std::optional<RectInt>> _lastRects; // the watched objects at that frame
    int _frameListener = 0;
    int _logSink = 0;
};

} // namespace engine::testing
