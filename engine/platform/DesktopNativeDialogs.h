#pragma once
#include "engine/core/Rect.h"
#include "engine/platform/INativeDialogs.h"
#include "engine/platform/NativeDialogModal.h"

#include <optional>
#include <set>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

enum class NativeDialogKind { Alert, DatePicker };

// One dialog as it was opened, and how it ended.
struct NativeDialogRecord {
    int id = 0;
    NativeDialogKind kind = NativeDialogKind::Alert;
    std::string title;
    std::string message;
    std::vector<std::string> buttons; // one or two for an alert, none for a date picker
    std::string locale;               // date picker
    Date date;                        // date picker: the date shown now (or when it closed)
    bool open = true;
    std::optional<int> answer;        // alert: index of the pressed button
};

// Where each part of a desktop dialog sits, in screen pixels from the bottom left. What is
// drawn and what a tap hits both come from here.
struct NativeDialogLayout {
    Rect panel;
    Rect title;                // empty when there is no title
    Rect message;              // an alert's message; a date picker's date
    Rect hint;                 // a date picker's hint line; empty for an alert
    std::vector<Rect> buttons; // in button order: 0 (the only or the "yes" one) on the right
};

// The desktop form of the native dialogs: an in-app modal. Dialogs stack, the newest on top.
// While one is open the top one is drawn through the interface (NativeDialogModal): a dim
// backdrop over the whole screen, above every other canvas and kept across scene loads, and
// on it a panel in the middle (PanelRect) with the title, the message and the buttons along
// its bottom ("yes" on the right as on a phone); a date picker shows its date as yyyy-mm-dd
// and that Return closes it. The backdrop takes every pointer, so nothing beneath gets
// pointer events from the interface or mouse callbacks on colliders, and the modal holds the
// interface's selection meanwhile. It goes when the last dialog closes; when input closed
// it, in that frame's LateUpdate step, so the answering frame's pointer reaches nothing
// beneath either.
// Whoever plays the user reads Pending() and answers the top one, through Answer() or with
// input: a tap or click pressed while the dialog is on top and released on one of its drawn
// buttons (ButtonRect), Return for the first button, Escape (the back key) for the last.
// Return or Escape closes a date picker. Input is read in the frame's EventSystem step, at
// most one answer a frame, never in the frame the dialog came on top in (that input was
// meant for what opened it). The button's action reaches the app in the EventSystem step of
// the frame after a call to Answer() (of the same frame for input), never inside the call
// that pressed it. Everything opened is recorded. An engine service: NativeDialogs::Desktop().
class DesktopNativeDialogs final : public INativeDialogs {
public:
    explicit DesktopNativeDialogs(Engine& engine);
    ~DesktopNativeDialogs() override;
    DesktopNativeDialogs(const DesktopNativeDialogs&) = delete;
    DesktopNativeDialogs& operator=(const DesktopNativeDialogs&) = delete;

    int ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                  std::function<void()> onClosed) override;
    int ShowAlert(const std::string& title, const std::string& message, const std::string& yesButton,
                  const std::string& noButton, std::function<void()> onYes, std::function<void()> onNo) override;
    int ShowDatePicker(Date initial, const std::string& locale, std::function<void(Date)> onChanged,
                       std::function<void(Date)> onClosed) override;

    // Open dialogs, oldest first; the last one is on top.
    std::vector<NativeDialogRecord> Pending() const;
    // The dialog on top, if any.
    std::optional<NativeDialogRecord> Top() const;
    // Presses button `button` (0 = the only or the "yes" button, 1 = "no") of the alert on
    // top, or of the open alert `dialogId`. False (and a warning) when there is no such open
    // alert or button; the dialog then stays open.
    bool Answer(int button);
    bool Answer(int dialogId, int button);
    // Date picker on top: shows `date` (the changed action follows); false for an invalid
    // date or when no date picker is on top.
    bool ChangeDate(Date date);
    // Closes the date picker on top with the date it shows.
    bool CloseDatePicker();

    // Where the dialog is drawn, in screen pixels from the bottom left.
    static Rect PanelRect();
    // Where each part of the dialog is drawn at the current screen size.
    static NativeDialogLayout Layout(const NativeDialogRecord& record);
    // Button `button` of an open alert (the top one without an id); nothing when there is
    // no such alert or button.
    std::optional<Rect> ButtonRect(int button) const;
    std::optional<Rect> ButtonRect(int dialogId, int button) const;

    // Every dialog opened while this engine ran, in order, open ones included.
    const std::vector<NativeDialogRecord>& History() const { return _history; }
    // The drawn modal's root object (a canvas) while a dialog is open, else null.
    SceneObject* Modal() const { return _modal.Root(); }

private:
    static constexpr int kMousePointer = -1;
    struct Open {
        int id;
        std::vector<std::function<void()>> buttonActions;
        std::function<void(Date)> onChanged;
        std::function<void(Date)> onClosed;
    };
    int Add(NativeDialogRecord record, Open open);
    NativeDialogRecord* RecordOf(int id);
    const NativeDialogRecord* RecordOf(int id) const;
    void ReadInput();
    void Deliver();
    // Brings the drawn modal in line with the top dialog; `now` hides it at once.
    void SyncModal(bool now);
    void TopChanged();

    Engine& _engine;
    int _hook;
    int _nextId = 1;
    std::vector<Open> _open; // oldest first
    std::vector<NativeDialogRecord> _history;
    std::vector<std::function<void()>> _deliveries;
    NativeDialogModal _modal;
    int _layoutHook;
    // Pointers (finger ids, kMousePointer) that went down while the top dialog was shown:
    // only their release answers it.
    std::set<int> _armed;
    int _topFrame = -1;          // the frame the top dialog came on top in
    bool _answeringByInput = false;
};

} // namespace engine
