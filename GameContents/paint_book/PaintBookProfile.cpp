/*
 * Holds the two book profiles as function-local statics, built on the first call and shared by
 * reference from then on.
 */
#include "GameContents/paint_book/PaintBookProfile.h"

namespace GameContents::PaintBook {

const PaintBookProfile& OnePictureBook()
{
    static const PaintBookProfile profile{};
    return profile;
}

const PaintBookProfile& GalleryBook()
{
    static const PaintBookProfile profile{BookForm::Gallery, 1, 0, true, true, BoardFit::Grow, 13, true, -0.1f};
    return profile;
}

} // namespace GameContents::PaintBook
