#pragma once
#include "shell/catalogue/AvatarData.h"
#include "shell/views/SelectableItemView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Velmora::UI {

// A panel of the avatar question: the avatar's large round picture; a click picks it.
class SelectableAvatarView : public SelectableItemView<AvatarData> {
public:
    engine::Ref<engine::Image> _icon;

    const char* TypeName() const override { return "SelectableAvatarView"; }
    template <class V>
    void Fields(V& v)
    {
        SelectableItemView<AvatarData>::Fields(v);
        v("_icon", _icon);
    }

protected:
    void OnModelUpdated(AvatarData model) override
    {
        if (auto* icon = _icon.Get()) icon->SetSprite(model.circleMax);
    }
    void OnClicked() override { SetOn(true); }
};

} // namespace Velmora::UI
