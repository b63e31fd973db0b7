#pragma once
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "apptoolkit/for_parents/IParentalContent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>


namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// Copies its content asset into the page each time the asset reports new content. Picture
// listeners are bound to the filler, so they fall silent once it is destroyed.
class PageFiller : public engine::Behaviour {
public:
    std::shared_ptr<IParentalContent> _remoteContent;

    virtual void Init() = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_remoteContent", _remoteContent);
    }

protected:
    void Awake() override { Subscribe(); }
    void OnDestroy() override;
    virtual void Subscribe();

    // The picture over the whole image, pivot at its lower-left corner, 100 pixels per unit.
    static void ShowPicture(engine::Image* target, const std::shared_ptr<engine::Texture2D>& picture);
    // Child `index` of `parent`, if it has one.
    static engine::SceneObject* ChildAt(engine::SceneObject* parent, int index);
    // A label found on the object or under it.
    static void SetLabel(engine::SceneObject* holder, const std::string& text);

private:
    std::shared_ptr<IParentalContent> _subscribed;
};

// The about-us page: the home record's heading, text and picture.
class AboutUsFiller : public PageFiller {
public:
    engine::Ref<engine::Text> _heading;
    engine::Ref<engine::Text> _paragraph;
    engine::Ref<engine::Image> _image;

    void Init() override;

    const char* TypeName() const override { return "AboutUsFiller"; }
    template <class V>
    void Fields(V& v)
    {
        PageFiller::Fields(v);
        v("_heading", _heading)("_paragraph", _paragraph)("_image", _image);
    }

private:
    void OnPicture(const std::shared_ptr<engine::Texture2D>& picture);
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
