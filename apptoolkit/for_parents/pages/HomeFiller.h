#pragma once
#include "engine/core/SceneObject.h"
#include "apptoolkit/for_parents/pages/PageFiller.h"

#include <functional>
#include <map>


namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// The home page's promotion blocks: pairs of an image block (a gallery) and a text block
// (heading, text and a button with or without icon), one pair per promotion record.
class HomeFiller : public PageFiller {
public:
    std::vector<engine::Ref<engine::SceneObject>> _imageBlocks;
    std::vector<engine::Ref<engine::SceneObject>> _textBlocks;

    // Run before a promotion address opens, with the opening as its argument: a host a child
    // can reach puts the parental gate there. Unset: the address opens at once.
    static inline std::function<void(std::function<void()> open)> s_beforeOpen;

    void Init() override;
    // Only web and store addresses open from a promotion button.
    static bool IsOpenableAddress(const std::string& address);
    int GalleryImageCount() const { return _galleryImageCount; }

    const char* TypeName() const override { return "HomeFiller"; }
    template <class V>
    void Fields(V& v)
    {
        PageFiller::Fields(v);
        v("_imageBlocks", _imageBlocks)("_textBlocks", _textBlocks);
    }

private:
    void FillButton(engine::SceneObject* textBlock, const struct PromoBlockContent& promo);
    void OnButtonTap(const std::string& address);
    void OnButtonIcon(const std::shared_ptr<engine::Texture2D>& picture);
    void OnGalleryImage(const std::shared_ptr<engine::Texture2D>& picture);

    // By icon path and by button address; blocks sharing one each keep their own object too.
    std::multimap<std::string, engine::Ref<engine::SceneObject>> _buttons;
    std::multimap<std::string, engine::Ref<engine::SceneObject>> _buttons2;
    int _galleryImageCount = 0;
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
