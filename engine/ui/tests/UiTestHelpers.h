/*
 * Shared scaffolding for UI tests: a fixture that builds small scenes on a screen of fixed size,
 * and a component that logs the events it receives. A test makes an event system and a canvas,
 * hangs rectangles or images under the canvas, feeds input through InputSimulator and then reads
 * object state, the hit list or the log. The builders nest: MakeImage adds an Image to what
 * MakeRect makes. HitsAt asks the current EventSystem, so one must exist before it is called.
 */
#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/SortingLayer.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// A fresh engine with a 1000 x 800 screen.
class UiTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 800);
        // Sorting layers are static state, so layers from an earlier test would otherwise carry
        // over into this one.
        SortingLayer::Reset();
    }

    // The cast is unchecked: pass only objects made with CreateWith<RectTransform>, as MakeCanvas
    // and MakeRect do, not ones from plain SceneObject::Create.
    static RectTransform* RectOf(SceneObject* obj) { return static_cast<RectTransform*>(obj->GetTransform()); }

    // An overlay canvas (with a graphic ray caster) spanning the screen.
    SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0)
    {
        SceneObject* obj = SceneObject::CreateWith<RectTransform>(name);
        auto* canvas = obj->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        obj->AddComponent<GraphicRaycaster>();
        return obj;
    }

    // A rectangle anchored at the parent's centre, at `position` from it, of `size`.
    static SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 position = {}, Vector2 size = {100, 100})
    {
        SceneObject* obj = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
        // Both anchors and the pivot are 0.5, so `position` is the offset between the two centres
        // and `size` is the full size: 100 wide at x 0 reaches from -50 to 50.
        RectOf(obj)->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return obj;
    }

    // The same with an image (a ray-cast target).
    static SceneObject* MakeImage(const std::string& name, SceneObject* parent, Vector2 position = {}, Vector2 size = {100, 100})
    {
        SceneObject* obj = MakeRect(name, parent, position, size);
        obj->AddComponent<Image>();
        return obj;
    }

    // The input module sits on the same object as the event system. Tests that send input or call
    // HitsAt need this object in the scene.
    SceneObject* MakeEventSystem()
    {
        SceneObject* obj = SceneObject::Create("EventSystem");
        obj->AddComponent<EventSystem>();
        obj->AddComponent<StandaloneInputModule>();
        return obj;
    }

    // The names of what lies under a screen point, front first.
    std::vector<std::string> HitsAt(Vector2 point)
    {
        // The current event system is used without a null check, so call MakeEventSystem first.
        EventSystem* es = EventSystem::Current();
        PointerEventData data(es);
        data.position = point;
        std::vector<RaycastResult> results;
        es->RaycastAll(data, results);
        std::vector<std::string> names;
        for (auto& r : results) names.push_back(r.sceneObject->Name());
        return names;
    }
};

// Writes "<object>:<event>" for every interface event that reaches it.
class EventRecorder : public Behaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IDropHandler {
public:
    // The log is shared, so the test can still read it after the recorder's object is gone, and
    // several recorders can write to one log in order. The two flags only mute entries: the
    // handler interfaces stay implemented either way, so the object still counts as a handler for
    // drags.
    EventRecorder(std::shared_ptr<std::vector<std::string>> log, bool enterExit = false, bool drag = true)
        : _log(std::move(log)), _enterExit(enterExit), _drag(drag)
    {
    }
    void OnPointerEnter(PointerEventData&) override { if (_enterExit) Add("enter"); }
    void OnPointerExit(PointerEventData&) override { if (_enterExit) Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    // The click count is part of the entry: a second click in a row on "A" reads "A:click2".
    void OnPointerClick(PointerEventData& d) override { Add("click" + std::to_string(d.clickCount)); }
    void OnInitializePotentialDrag(PointerEventData&) override { if (_drag) Add("initdrag"); }
    void OnBeginDrag(PointerEventData&) override { if (_drag) Add("begindrag"); }
    void OnDrag(PointerEventData&) override { if (_drag) Add("drag"); }
    void OnEndDrag(PointerEventData&) override { if (_drag) Add("enddrag"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }

private:
    void Add(const std::string& what) { _log->push_back(GetSceneObject()->Name() + ":" + what); }
    std::shared_ptr<std::vector<std::string>> _log;
    bool _enterExit;
    bool _drag;
};

} // namespace engine::test
