#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/platform/Date.h"

namespace engine {

class SceneObject;
struct NativeDialogRecord;

// The drawn form of the desktop dialogs: a root overlay canvas above every other, kept across
// scene loads, with a dim backdrop over the whole screen that is a ray-cast target, so the
// interface beneath gets no pointer events, and the top dialog's panel on it. It only draws:
// its buttons are plain images, answering stays with DesktopNativeDialogs. While shown it is
// the interface's pointer modal and holds the event system's selection (so Return does not
// also submit the control selected beneath); it hands the selection back when it goes.
class NativeDialogModal {
public:
    static constexpr int kSortingOrder = 32767;
    static constexpr const char* kRootName = "Native Dialog";

    NativeDialogModal() = default;
    NativeDialogModal(const NativeDialogModal&) = delete;
    NativeDialogModal& operator=(const NativeDialogModal&) = delete;

    // Shows `top` laid out by DesktopNativeDialogs::Layout; the panel is rebuilt when the
    // dialog, its date or the screen size changed.
    void Show(const NativeDialogRecord& top);
    // Hides and destroys the objects.
    void Hide();
    // The root object while shown, else null.
    SceneObject* Root() const;

private:
    void CreateRoot();
    void BuildPanel(const NativeDialogRecord& top);

    Ref<SceneObject> _root;
    Ref<SceneObject> _backdrop;
    Ref<SceneObject> _panel;
    Ref<SceneObject> _previousSelection;
    int _shownId = 0;
    Date _shownDate;
    Vector2 _shownScreen;
};

} // namespace engine
