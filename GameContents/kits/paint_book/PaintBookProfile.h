#pragma once

namespace GameContents::PaintBook {

// One picture per game, left through the shell's back action; or a gallery of pictures "0"-"14"
// whose back button shows in the gallery; or a gallery of outline pictures named after their
// textures, each opened on its outline until it has a drawing of its own.
// The colouring book's plain gallery stage lists its pictures by their outline sprites and places
// the chosen one on the painting stage.
enum class BookForm { OnePicture, Gallery, OutlineGallery, StrokeGallery };
// How a one-picture book names its files: both after the book; or the drawing after the book and
// its item, the icon after the book.
enum class OnePictureNames { Book, BookAndItem };
// The colouring book's first edition opens on its colouring page, keeps one picture named after
// its template and leaves after a save; the second opens on its gallery, keeps a picture per
// picture name in its scene-set folder and returns to the gallery after a save.
enum class ColoringEdition { First, Second };
// Which tool-button presses switch the main brush off (so a press on a tool never paints).
enum class ToolPress { PaletteOnly, Any, None };
// A blank board: the tiles cleared over no underlay; or the capture camera's render of the board
// with its frame shown, put under the tiles.
enum class BlankBoard { Cleared, RenderedFrame };
// How the board is fitted to the screen: shrunk from scale 1 until it fits, or grown until it
// fills; or (the drawing book) shrunk from its own scale, its height then its width, each pass
// ending at a scale of 13; or not at all, the board keeping its scene scale; or (the colouring
// book) only when a saved picture is put back, the board brought to the right edge and its
// height into the screen.
enum class BoardFit { Shrink, Grow, HeightThenWidth, Idle, OnLoad };
// What the touch surface takes for a stroke: a press on the surface itself, which switches the
// main brush on (and a press elsewhere switches it off); a press anywhere but on the two bars
// (the colouring book); or a press on the surface itself that leaves the brush as it is (the
// framed drawing book).
enum class SurfaceTouch { OnSurface, OffTheBars, OnSurfaceKeepsBrush };

// What one drawing book's copy of the kit changes. A module's Register picks one; the kit's
// classes read what differs from it, so the books share one set of classes.
struct PaintBookProfile {
    BookForm book = BookForm::OnePicture;
    float patternTileScale = 10;  // the pattern brush's tile transform scale per pattern scale
    int saveOnDepth = 16;         // depth bits of the screen grab's render texture
    bool tilesLeftOn = false;     // the board stays on after its tiles are built
    bool lookUpToolsOnEnable = false; // the manager finds its tool state again each time it is switched on
    BoardFit fit = BoardFit::Shrink;
    float fitYLimit = 0;          // a grow pass also ends at this local y scale (0: none)
    bool iconsReadable = false;   // gallery icons stay readable after decoding
    float boardZShift = 0;        // added to the board's z when the scene starts
    OnePictureNames names = OnePictureNames::Book;
    BlankBoard blank = BlankBoard::Cleared;
    const char* legacyPrefix = "drawing_pack_"; // what the older release's file names hold
    ColoringEdition edition = ColoringEdition::First;
    int targetFrameRate = 120; // what `FpsLimit` fixes; its meter shows at 120 only
    ToolPress toolPress = ToolPress::PaletteOnly;
    bool paletteSelectSound = false; // the palette button plays the select sound, not the open one
    bool shaderSizeIsBrush = false;  // the shader painter's size setter sizes the textured brush, not the stroke
    SurfaceTouch surfaceTouch = SurfaceTouch::OnSurface;
    float burstZ = -0.1f;            // the depth of a stroke's burst and of the pointer's world point
    bool burstOnCamera = false;      // the burst is carried by the camera and goes after 1 s (not timed by the surface)
    bool plainColourFrames = false; // a colour choice keeps the frame colour and the colour tool tints frames with the fill
    bool startPanelPressLoads = false; // a press on the one-picture start panel names and loads the drawing again
    bool surfaceStartLoads = false;  // the touch surface loads the drawing as it starts (a scene may have no start panel)
    bool paletteFromTools = false;   // palette items take the tool state's palette on their first touch, not one
                                     // found by name at start
    bool undoLogged = true;          // an undo writes "Undo!"
    bool doubleTapLogged = true;     // the trash button's second tap writes "double Click"
    bool wakeHidesBack = true;       // the save manager hides the shell's back button when it wakes
    bool saveDestroysBoard = false;  // the leaving save destroys the board's tiles and clears every other paintable
    bool musicByPage = false;        // the page controller plays the music and lends its player to the effects
    bool brushLogNamesBrush = false; // the chosen brush is logged by name ("[brushes] selected:"), not as "brushes"
};

const PaintBookProfile& OnePictureBook();
const PaintBookProfile& GalleryBook();
// The drawing book whose drawing is named after its book and item, on a board with a frame.
const PaintBookProfile& FramedDrawingBook();
// The gallery of outline pictures.
const PaintBookProfile& OutlineGalleryBook();
// The colouring book's painting screen (its pattern tiles take the pattern's scale itself).
const PaintBookProfile& ColoringPageBook();
// The colouring book's second edition.
const PaintBookProfile& ColoringGalleryBook();

} // namespace GameContents::PaintBook
