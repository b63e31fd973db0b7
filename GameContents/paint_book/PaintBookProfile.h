#pragma once

namespace GameContents::PaintBook {

// One picture per game, left through the shell's back action; or a gallery of pictures "0"-"14"
// whose back button shows in the gallery.
enum class BookForm { OnePicture, Gallery };
// How the board is fitted to the screen: shrunk from scale 1 until it fits, or grown until it fills.
enum class BoardFit { Shrink, Grow };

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
};

const PaintBookProfile& OnePictureBook();
const PaintBookProfile& GalleryBook();

} // namespace GameContents::PaintBook
