/*
 * Keeps a stack of open dialogs beside a history of records, the two joined by id. Showing a
 * dialog adds to both; answering or closing it marks the record, queues the app's action and
 * removes the stack entry. The EventSystem callback reads input and then runs the queue, while the
 * LateUpdate callback brings the drawn modal in line with the top of the stack. Each change of the
 * top entry has to go through TopChanged, which input handling relies on.
 */
#include "engine/platform/DesktopNativeDialogs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace engine {

DesktopNativeDialogs::DesktopNativeDialogs(Engine& engine) : _engine(engine)
{
    // Input is read before the queue runs, so an action answered by input runs in the same frame;
    // the other way round it would wait for the next one.
    _hook = _engine.AddPhaseCallback(FramePhase::EventSystem, [this] {
        ReadInput();
        Deliver();
    });
    // Before drawing: follows screen size changes and hides a modal that input closed.
    _layoutHook = _engine.AddPhaseCallback(FramePhase::LateUpdate, [this] { SyncModal(true); });
}

DesktopNativeDialogs::~DesktopNativeDialogs()
{
    // Both callbacks capture this, so they must be gone before the object is.
    _engine.RemovePhaseCallback(_hook);
    _engine.RemovePhaseCallback(_layoutHook);
}

void DesktopNativeDialogs::SyncModal(bool now)
{
    const NativeDialogRecord* top = _open.empty() ? nullptr : RecordOf(_open.back().id);
    if (top) {
        _modal.Show(*top);
        return;
    }
    // Closed by input: the backdrop stays through the rest of this frame's event step, so the
    // release that answered (or a press in the same frame) cannot reach what lies beneath.
    if (now || !_answeringByInput) _modal.Hide();
}

// Runs after an entry is pushed, or the top one removed. The new frame stamp makes ReadInput
// ignore the rest of this frame, and clearing _armed keeps a press that began on the former top
// dialog from answering the new one.
void DesktopNativeDialogs::TopChanged()
{
    _topFrame = Time::FrameCount();
    _armed.clear();
    SyncModal(false);
}

int DesktopNativeDialogs::Add(NativeDialogRecord record, Open open)
{
    // Record and stack entry get the same id, the only link between them. Ids count up from 1.
    record.id = open.id = _nextId++;
    std::string text = "Native dialog " + std::to_string(record.id) + " opened: ";
    if (record.kind == NativeDialogKind::Alert) {
        text += "\"" + record.title + "\" \"" + record.message + "\" [";
        // Names are joined with a bar, so buttons Yes and No are logged as [Yes|No].
        for (size_t i = 0; i < record.buttons.size(); ++i) text += (i ? "|" : "") + record.buttons[i];
        text += "]";
    } else {
        text += "date picker on " + record.date.ToIsoString();
    }
    Log::Info(text);
    _history.push_back(std::move(record));
    _open.push_back(std::move(open));
    const int id = _history.back().id;
    // Drawing looks up the top entry's record, so both pushes must come before this.
    TopChanged();
    return id;
}

int DesktopNativeDialogs::ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                                    std::function<void()> onClosed)
{
    NativeDialogRecord record;
    record.title = title;
    record.message = message;
    record.buttons = {button};
    Open open{};
    // Actions run parallel to record.buttons: Answer checks an index against the actions and then
    // uses it on the names, so both lists need the same length.
    open.buttonActions = {std::move(onClosed)};
    return Add(std::move(record), std::move(open));
}

int DesktopNativeDialogs::ShowAlert(const std::string& title, const std::string& message,
                                    const std::string& yesButton, const std::string& noButton,
                                    std::function<void()> onYes, std::function<void()> onNo)
{
    NativeDialogRecord record;
    record.title = title;
    record.message = message;
    record.buttons = {yesButton, noButton};
    Open open{};
    open.buttonActions = {std::move(onYes), std::move(onNo)};
    return Add(std::move(record), std::move(open));
}

int DesktopNativeDialogs::ShowDatePicker(Date initial, const std::string& locale,
                                         std::function<void(Date)> onChanged, std::function<void(Date)> onClosed)
{
    // Together with the check in ChangeDate this keeps the date in a picker's record valid.
    if (!initial.IsValid()) {
        Log::Warning("Native date picker: invalid initial date " + initial.ToIsoString() + "; opening on today");
        initial = Date::Today();
    }
    NativeDialogRecord record;
    record.kind = NativeDialogKind::DatePicker;
    record.locale = locale;
    record.date = initial;
    Open open{};
    open.onChanged = std::move(onChanged);
    open.onClosed = std::move(onClosed);
    return Add(std::move(record), std::move(open));
}

// Returns null for an unknown id. The pointer leads into _history, so the next Add may invalidate
// it; closing a dialog does not, because records stay in the history.
NativeDialogRecord* DesktopNativeDialogs::RecordOf(int id)
{
    for (auto& r : _history)
        if (r.id == id) return &r;
    return nullptr;
}

const NativeDialogRecord* DesktopNativeDialogs::RecordOf(int id) const
{
    for (const auto& r : _history)
        if (r.id == id) return &r;
    return nullptr;
}

// Sized from the shorter screen side, so the panel keeps its size when the screen turns. At
// 1920x1080 that side is 1080, which gives a 972x540 panel at (474, 270).
Rect DesktopNativeDialogs::PanelRect()
{
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const float side = std::min(w, h);
    const float panelW = std::min(w, side * 0.9f), panelH = side * 0.5f;
    return Rect((w - panelW) / 2, (h - panelH) / 2, panelW, panelH);
}

std::optional<Rect> DesktopNativeDialogs::ButtonRect(int button) const
{
    if (_open.empty()) return std::nullopt;
    return ButtonRect(_open.back().id, button);
}

// Also gives a rectangle for an open alert lower in the stack, placed as if it were on top. The
// layout is computed anew on each call and so follows the screen size.
std::optional<Rect> DesktopNativeDialogs::ButtonRect(int dialogId, int button) const
{
    auto it = std::find_if(_open.begin(), _open.end(), [&](const Open& o) { return o.id == dialogId; });
    const NativeDialogRecord* record = RecordOf(dialogId);
    if (it == _open.end() || !record || record->kind != NativeDialogKind::Alert) return std::nullopt;
    const auto buttons = Layout(*record).buttons;
    if (button < 0 || size_t(button) >= buttons.size()) return std::nullopt;
    return buttons[size_t(button)];
}

// Heights are shares of the panel and y grows upwards. For a 972x540 panel at (474, 270) pad is
// 32.4 and the button row is 135 high. With two buttons each cell is 486 wide, button 0 at x 960
// and button 1 at x 474. A title starts at y 669.6, and the message fills 437.4 to 653.4.
NativeDialogLayout DesktopNativeDialogs::Layout(const NativeDialogRecord& record)
{
    NativeDialogLayout layout;
    const Rect panel = layout.panel = PanelRect();
    const float pad = panel.height * 0.06f;
    const float innerX = panel.x + pad, innerW = std::max(0.0f, panel.width - 2 * pad);
    const float top = panel.YMax() - pad;
    // A date picker leaves the title and the button list empty.
    if (record.kind == NativeDialogKind::DatePicker) {
        layout.message = Rect(innerX, panel.y + panel.height * 0.4f, innerW, panel.height * 0.35f);
        layout.hint = Rect(innerX, panel.y + pad, innerW, panel.height * 0.2f);
        return layout;
    }
    const int count = int(record.buttons.size());
    const float rowH = panel.height * 0.25f;
    const float cellW = count > 0 ? panel.width / float(count) : 0;
    // "Yes" (button 0) sits on the right, "no" on the left.
    for (int b = 0; b < count; ++b)
        layout.buttons.push_back(Rect(panel.x + cellW * float(count - 1 - b), panel.y, cellW, rowH));
    // Without a title the message reaches up to the top padding; with one it ends half a pad below
    // the title.
    float messageTop = top;
    if (!record.title.empty()) {
        const float titleH = panel.height * 0.2f;
        layout.title = Rect(innerX, top - titleH, innerW, titleH);
        messageTop = layout.title.y - pad * 0.5f;
    }
    const float messageBottom = panel.y + rowH + pad;
    layout.message = Rect(innerX, messageBottom, innerW, std::max(0.0f, messageTop - messageBottom));
    return layout;
}

void DesktopNativeDialogs::ReadInput()
{
    if (_open.empty()) return;
    const NativeDialogRecord* top = RecordOf(_open.back().id);
    // Input of the frame the dialog came up in was meant for what opened it.
    if (!top || Time::FrameCount() == _topFrame) return;
    _answeringByInput = true;
    // Clears the flag on every way out, early returns included. Left set, it would delay hiding
    // the modal after later calls from app code.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_answeringByInput};

    const bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    const bool back = Input::GetKeyDown(KeyCode::Escape);
    if (top->kind == NativeDialogKind::DatePicker) {
        if (enter || back) CloseDatePicker();
        return;
    }
    const int count = int(top->buttons.size());
    if (enter) {
        Answer(0);
        return;
    }
    if (back) {
        // The last button is "no" when there are two; with a single button this is index 0, the
        // same as Return.
        Answer(count - 1);
        return;
    }
    const auto buttons = Layout(*top).buttons;
    auto buttonAt = [&](Vector2 point) {
        for (size_t b = 0; b < buttons.size(); ++b)
            if (buttons[b].Contains(point)) return int(b);
        return -1;
    };
    // A release answers only for a pointer that went down on the dialog. A touch also
    // drives the simulated mouse; one release answers once.
    for (const auto& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) _armed.insert(touch.fingerId);
        if (touch.phase == TouchPhase::Canceled) _armed.erase(touch.fingerId);
        // erase returns 0 for a finger that is not armed, which skips a touch that began before
        // this dialog came on top. For an armed finger it also ends the arming. Only the release
        // position is tested, so a press beside a button that slides onto it answers.
        if (touch.phase != TouchPhase::Ended || !_armed.erase(touch.fingerId)) continue;
        if (int b = buttonAt(touch.position); b >= 0) {
            Answer(b);
            // After an answer, buttons describes a dialog that is closed, so neither the loop nor
            // the mouse check may go on.
            return;
        }
    }
    // The press is handled before the release, so a click that starts and ends within one frame
    // still counts.
    if (Input::GetMouseButtonDown(0)) _armed.insert(kMousePointer);
    if (Input::GetMouseButtonUp(0) && _armed.erase(kMousePointer)) {
        auto mouse = Input::MousePosition();
        if (int b = buttonAt(Vector2{mouse.x, mouse.y}); b >= 0) Answer(b);
    }
}

// Follows the order of _open and returns copies, which do not change when a dialog is answered
// later.
std::vector<NativeDialogRecord> DesktopNativeDialogs::Pending() const
{
    std::vector<NativeDialogRecord> result;
    for (const auto& o : _open)
        for (const auto& r : _history)
            if (r.id == o.id) result.push_back(r);
    return result;
}

std::optional<NativeDialogRecord> DesktopNativeDialogs::Top() const
{
    if (_open.empty()) return std::nullopt;
    for (const auto& r : _history)
        if (r.id == _open.back().id) return r;
    return std::nullopt;
}

bool DesktopNativeDialogs::Answer(int button)
{
    if (_open.empty()) {
        Log::Warning("Native dialog: no dialog is open to answer");
        return false;
    }
    return Answer(_open.back().id, button);
}

bool DesktopNativeDialogs::Answer(int dialogId, int button)
{
    auto it = std::find_if(_open.begin(), _open.end(), [&](const Open& o) { return o.id == dialogId; });
    NativeDialogRecord* record = RecordOf(dialogId);
    if (it == _open.end() || !record || record->kind != NativeDialogKind::Alert) {
        Log::Warning("Native dialog: no open alert " + std::to_string(dialogId) + " to answer");
        return false;
    }
    // A refused button changes nothing, since the record and the stack are touched only below this
    // check.
    if (button < 0 || size_t(button) >= it->buttonActions.size()) {
        Log::Warning("Native dialog " + std::to_string(dialogId) + ": no button " + std::to_string(button));
        return false;
    }
    record->open = false;
    record->answer = button;
    Log::Info("Native dialog " + std::to_string(dialogId) + " closed with \"" + record->buttons[size_t(button)] + "\"");
    // An empty action is not queued, because calling an empty std::function throws. Moving it out
    // is fine as the entry is erased below.
    if (auto action = std::move(it->buttonActions[size_t(button)])) _deliveries.push_back(std::move(action));
    // Must be worked out before erase, which invalidates the iterator. Answering a lower dialog
    // leaves the top one's armed pointers and frame stamp alone.
    const bool wasTop = std::next(it) == _open.end();
    _open.erase(it);
    if (wasTop) TopChanged();
    return true;
}

bool DesktopNativeDialogs::ChangeDate(Date date)
{
    if (_open.empty() || !RecordOf(_open.back().id) || RecordOf(_open.back().id)->kind != NativeDialogKind::DatePicker) {
        Log::Warning("Native date picker: none is open");
        return false;
    }
    if (!date.IsValid()) {
        Log::Warning("Native date picker: " + date.ToIsoString() + " is not a date");
        return false;
    }
    RecordOf(_open.back().id)->date = date;
    // The action is copied, not moved, because the picker stays open and may change again. Each
    // delivery holds its own date, so two changes in one frame report both dates in order.
    if (auto& changed = _open.back().onChanged) _deliveries.push_back([changed, date] { changed(date); });
    SyncModal(false);
    return true;
}

bool DesktopNativeDialogs::CloseDatePicker()
{
    NativeDialogRecord* record = _open.empty() ? nullptr : RecordOf(_open.back().id);
    if (!record || record->kind != NativeDialogKind::DatePicker) {
        Log::Warning("Native date picker: none is open");
        return false;
    }
    record->open = false;
    Log::Info("Native dialog " + std::to_string(record->id) + " closed on " + record->date.ToIsoString());
    // Queued behind any date changes still waiting, so the app hears of the last change before the
    // close.
    if (auto closed = std::move(_open.back().onClosed)) {
        Date date = record->date;
        _deliveries.push_back([closed = std::move(closed), date] { closed(date); });
    }
    _open.pop_back();
    TopChanged();
    return true;
}

void DesktopNativeDialogs::Deliver()
{
    // An action may open or answer dialogs; those are delivered on a later frame.
    auto due = std::move(_deliveries);
    _deliveries.clear();
    for (auto& action : due) {
        // Each action has its own try block, so one that throws does not keep the rest from
        // running.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Native dialog action failed: ") + e.what());
        } catch (...) {
            Log::Error("Native dialog action failed");
        }
    }
}

} // namespace engine
