/*
 * Declares the title view of a menu row. Show activates the object, while SetIsVisible acts on the
 * canvas alone, so the title subscription stays in place while the row is hidden.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora::Navigation::MainMenu {

// The title of a menu row; a row off screen keeps its objects but its canvas draws nothing.
class GroupView : public engine::Behaviour, public IGroupView {
public:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _icon;

    void Show(std::shared_ptr<GroupInfo> info) override;
    // Not const, as the first call may fill the canvas cache; without a canvas the answer is
    // false.
    bool IsVisible();
    void SetIsVisible(bool visible);
    const std::shared_ptr<GroupInfo>& Info() const { return _groupInfo; }

    const char* TypeName() const override { return "GroupView"; }
    template <class V>
    void Fields(V& v)
    {
        v("_title", _title)("_icon", _icon);
    }

protected:
    void OnDestroy() override { _disposables.Dispose(); }

private:
    engine::Canvas* GetCanvas();

    engine::Ref<engine::Canvas> _canvas;
    std::shared_ptr<GroupInfo> _groupInfo;
    engine::reactive::CompositeDisposable _disposables;
};

} // namespace Velmora::Navigation::MainMenu
