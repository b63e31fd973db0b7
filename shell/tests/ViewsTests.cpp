/*
 * Drives a small string view built on the toggle base class through its model, its preset state,
 * direct SetOn calls and button clicks. The fixture builds each view on an inactive object, and a
 * test sets that object active once the fields are in place. Handlers on the view's three events
 * append to one shared list, so a test can check which events came and also their order.
 */
#include "shell/views/SelectableToggleView.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

using namespace Velmora::UI;

namespace {

// Records each model handed to the update hook, so a test sees how often it ran and with what.
class TopicView : public SelectableToggleView<std::string> {
public:
    std::vector<std::string> shown;

protected:
    void OnModelUpdated(std::string model) override { shown.push_back(model); }
};

class ViewsTest : public engine::test::EngineTest {
protected:
    // A view on an inactive object, so fields can be set before it goes live.
    TopicView* MakeView(bool presetOn, int highlights)
    {
        auto* obj = engine::SceneObject::Create("Topic");
        obj->SetActive(false);
        auto* view = obj->AddComponent<TopicView>();
        view->_button = obj->AddComponent<engine::Button>();
        view->IsOn = presetOn;
        for (int i = 0; i < highlights; ++i) {
            // Each mark starts in the state opposite to the preset: for presetOn true it is
            // created hidden. A test that then finds it shown knows the view did that itself.
            auto* mark = engine::SceneObject::Create("Mark" + std::to_string(i), obj->GetTransform());
            mark->SetActive(!presetOn);
            view->_selectedObjects.push_back(mark);
        }
        view->Selected() += [this](SelectableItemView<std::string>*) { events.push_back("Selected"); };
        view->Unselected() += [this](SelectableItemView<std::string>*) { events.push_back("Unselected"); };
        view->SelectUpdated() += [this](SelectableItemView<std::string>*, bool on) {
            events.push_back(on ? "SelectUpdated(true)" : "SelectUpdated(false)");
        };
        return view;
    }
    static bool MarksShown(TopicView* view, bool shown)
    {
        // With no highlights this is true for either value of `shown`, so in such a case it only
        // checks that nothing breaks.
        for (auto& m : view->_selectedObjects)
            if (m->ActiveSelf() != shown) return false;
        return true;
    }
    // Shared by every view the fixture makes in one test.
    std::vector<std::string> events;
};

TEST_F(ViewsTest, TheModelIsStoredThenShown)
{
    auto* view = MakeView(false, 0);
    view->GetSceneObject()->SetActive(true);
    view->SetModel("animals");
    EXPECT_EQ(view->Model, "animals");
    EXPECT_EQ(view->shown, (std::vector<std::string>{"animals"}));
}

TEST_F(ViewsTest, APresetViewShowsItsHighlightsQuietly)
{
    auto* on = MakeView(true, 2);
    on->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(MarksShown(on, true));
    auto* off = MakeView(false, 2);
    off->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(MarksShown(off, false));
    EXPECT_TRUE(events.empty()) << "going live raises nothing";
}

TEST_F(ViewsTest, SettingTheSameStateTwiceRaisesOnce)
{
    auto* view = MakeView(false, 1);
    view->GetSceneObject()->SetActive(true);
    view->SetOn(true);
    // The second call asks for the state the view is already in, so the list must still hold one
    // pair of events.
    view->SetOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"Selected", "SelectUpdated(true)"}));
    EXPECT_TRUE(MarksShown(view, true));
}

TEST_F(ViewsTest, TwoClicksOnAToggleGoAndComeBack)
{
    for (int highlights : {0, 2}) {
        SCOPED_TRACE(highlights);
        // Both rounds run in the same fixture, so the first round's four events would otherwise be
        // counted in the second.
        events.clear();
        auto* view = MakeView(false, highlights);
        view->GetSceneObject()->SetActive(true);
        view->_button->OnClick().Invoke();
        EXPECT_TRUE(view->IsOn);
        EXPECT_TRUE(MarksShown(view, true));
        view->_button->OnClick().Invoke();
        EXPECT_FALSE(view->IsOn);
        EXPECT_TRUE(MarksShown(view, false));
        EXPECT_EQ(events, (std::vector<std::string>{"Selected", "SelectUpdated(true)", "Unselected",
                                                    "SelectUpdated(false)"}));
    }
}

} // namespace
