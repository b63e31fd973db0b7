/*
 * Builds the settings records that the kit's classes read through their profile pointers. Each
 * function keeps its record in a local static, made on the first call and returned by const
 * reference, so a stored pointer stays valid while the game runs. A record starts from the
 * struct's defaults and sets what differs, except the last, which starts from another book's
 * record.
 */
#include "GameContents/kits/paint_book/PaintBookProfile.h"

namespace GameContents::PaintBook {

const PaintBookProfile& OnePictureBook()
{
    static const PaintBookProfile profile{};
    return profile;
}

const PaintBookProfile& GalleryBook()
{
    // These values go by position, in the order the struct declares its fields: fitYLimit is 13
    // and boardZShift is -0.1. Inserting or moving a field ahead of boardZShift would silently
    // give them to other settings.
    static const PaintBookProfile profile{BookForm::Gallery, 1, 0, true, true, BoardFit::Grow, 13, true, -0.1f};
    return profile;
}

const PaintBookProfile& FramedDrawingBook()
{
    static const PaintBookProfile profile = [] {
        PaintBookProfile p;
        p.names = OnePictureNames::BookAndItem;
        p.blank = BlankBoard::RenderedFrame;
        p.fit = BoardFit::HeightThenWidth;
        p.targetFrameRate = 60;
        p.toolPress = ToolPress::None;
        p.paletteSelectSound = true;
        p.burstZ = -2;
        p.surfaceTouch = SurfaceTouch::OnSurfaceKeepsBrush;
        p.undoLogged = false;
        p.wakeHidesBack = false;
        p.startPanelPressLoads = true;
        // SaveRoutine reads this in its one-picture branch, which this record reaches because book
        // keeps its default.
        p.saveDestroysBoard = true;
        p.surfaceStartLoads = true;
        p.paletteFromTools = true;
        return p;
    }();
    return profile;
}

const PaintBookProfile& OutlineGalleryBook()
{
    static const PaintBookProfile profile = [] {
        PaintBookProfile p;
        p.book = BookForm::OutlineGallery;
        p.burstZ = -2;
        p.surfaceTouch = SurfaceTouch::OnSurfaceKeepsBrush;
        p.patternTileScale = 1;
        p.fit = BoardFit::Idle;
        p.targetFrameRate = 60;
        p.toolPress = ToolPress::None;
        p.paletteSelectSound = true;
        p.tilesLeftOn = true;
        p.lookUpToolsOnEnable = true;
        p.iconsReadable = true;
        p.doubleTapLogged = false;
        p.paletteFromTools = true;
        p.undoLogged = false;
        p.wakeHidesBack = false;
        return p;
    }();
    return profile;
}

const PaintBookProfile& ColoringPageBook()
{
    static const PaintBookProfile profile = [] {
        PaintBookProfile p;
        p.book = BookForm::StrokeGallery;
        p.patternTileScale = 1;
        p.toolPress = ToolPress::Any;
        p.legacyPrefix = "coloringpack_";
        p.fit = BoardFit::OnLoad;
        p.shaderSizeIsBrush = true;
        p.brushLogNamesBrush = true;
        p.musicByPage = true;
        p.undoLogged = false;
        p.wakeHidesBack = false;
        p.plainColourFrames = true;
        p.burstOnCamera = true;
        p.burstZ = -2;
        p.surfaceTouch = SurfaceTouch::OffTheBars;
        return p;
    }();
    return profile;
}

const PaintBookProfile& ColoringGalleryBook()
{
    static const PaintBookProfile profile = [] {
        // Copied from the colouring page's record, so a setting changed there changes here too.
        PaintBookProfile p = ColoringPageBook();
        p.edition = ColoringEdition::Second;
        return p;
    }();
    return profile;
}

} // namespace GameContents::PaintBook
