#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "apptoolkit/for_parents/pages/PageFiller.h"
#include "engine/core/Routine.h"


namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// The downloads page: the host's texts and one item per downloaded game. A first tap on an item
// arms its bin for 2 s, a second tap within that time removes it.
class DownloadsFiller : public PageFiller {
public:
    static constexpr float ArmedSeconds = 2.0f;
    static constexpr float TintSeconds = 0.2f;

    engine::Ref<engine::Text> _heading;
    engine::Ref<engine::Text> _paragraph;
    engine::Ref<engine::SceneObject> _deleteButton;
    engine::Ref<engine::Transform> _itemContainer;

    void Init() override;
    void OnDeleteAll();

    const char* TypeName() const override { return "DownloadsFiller"; }
    template <class V>
    void Fields(V& v)
    {
        PageFiller::Fields(v);
        v("_heading", _heading)("_paragraph", _paragraph)("_deleteButton", _deleteButton)("_itemContainer", _itemContainer);
    }

protected:
    void Start() override;

private:
    void OnItemTap(engine::SceneObject* item);
    void RemoveItem(engine::SceneObject* item);
    engine::Routine DisarmLater(engine::Ref<engine::SceneObject> bin, engine::Ref<engine::Image> image);

    engine::Ref<engine::Image> _icon;
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
