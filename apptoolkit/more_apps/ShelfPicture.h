#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace PelloMi::MoreApps {

// What the pictures of one shelf screen may take once decoded (four bytes a pixel). A picture
// may be up to 8,192 pixels a side, and a screen shows a banner and a row of icons; 64 MB holds a
// 4,096 x 2,048 banner and eight 1,024 x 1,024 icons, far more than any shelf document asks for,
// while six pictures at the side cap would take 768 MB. The badge, kept for the whole run and
// shown beside every screen's pictures, takes its share of each screen's budget.
class ShelfPictureBudget {
public:
    static constexpr std::int64_t kScreenBytes = std::int64_t(64) << 20;

    explicit ShelfPictureBudget(std::int64_t bytes = kScreenBytes) : _total(bytes), _left(bytes) {}

    // Takes a picture of `width` x `height` from what is left; false, with one line naming
    // `fileName`, when it does not fit (nothing is taken then).
    bool Take(const std::string& fileName, int width, int height);
    // The screen is filled anew: its earlier pictures are gone.
    void Reset() { _left = _total; }
    // What is left for the screen's own pictures, beside the badge.
    std::int64_t Left() const;

private:
    std::int64_t _total;
    std::int64_t _left;
};

// A picture of the shelf folder as a sprite over the whole texture (pivot in the centre, 100
// pixels per unit); null when the name is no plain file name, the file holds no picture or the
// picture does not fit what is left of the screen's `budget` (its size is read from the file's
// header, before any pixel is decoded). The names come from the server's documents, so only
// plain names become paths.
std::shared_ptr<engine::Sprite> LoadShelfPicture(const std::string& fileName, ShelfPictureBudget& budget);

// The badge picture of the shelf folder, for the whole run: read and weighed as any picture
// (a whole screen's budget, the same line when it does not fit); null when refused.
std::shared_ptr<engine::Sprite> LoadShelfBadge(const std::string& fileName);

// Whether the picture of the shelf folder named `fileName` fits what is left of `budget` (taking
// it if so), judged by its header alone; a file whose header cannot be read is left to its
// decoder to refuse.
bool AdmitShelfPicture(const std::string& fileName, ShelfPictureBudget& budget);

} // namespace PelloMi::MoreApps
