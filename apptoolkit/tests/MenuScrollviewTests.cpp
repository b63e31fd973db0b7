#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/uikit/MenuScrollview.h"
#include "apptoolkit/uikit/TestScroll.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>

namespace uikit_test {
namespace {

using engine::SceneObject;
using engine::Vector2;
using PelloMi::MenuScrollview;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Carousel : public MenuScrollview {
public:
    std::vector<std::string> hooks;
    void OnItemClicked(SceneObject* item) override { Add("Clicked", item); }
    void OnItemPressed(SceneObject* item) override { Add("Pressed", item); }
    void OnItemReleased(SceneObject* item) override { Add("Released", item); }
    void OnInnerItemClicked(SceneObject* item) override { Add("InnerClicked", item); }
    void OnInnerItemPressed(SceneObject* item) override { Add("InnerPressed", item); }
    void OnInnerItemReleased(SceneObject* item) override { Add("InnerReleased", item); }

private:
    void Add(const char* what, SceneObject* item) { hooks.push_back(std::string(what) + ":" + (item ? item->Name() : "-")); }
};

int64_t EngineClock() { return int64_t(engine::Time::UnscaledTime() * 1000.0); }

class MenuScrollviewTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        MenuScrollview::SetClock(EngineClock);
        auto* camera = SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }
    void TearDown() override
    {
        MenuScrollview::SetClock(nullptr);
        UiKitTest::TearDown();
    }
    Carousel* Build(int count, MenuScrollview::Orientation orientation = MenuScrollview::Orientation::Horizontal)
    {
        auto* menu = SceneObject::CreateWith<engine::RectTransform>("Menu");
        auto* carousel = menu->AddComponent<Carousel>();
        carousel->orientation = orientation;
        std::vector<SceneObject*> items;
        for (int i = 0; i < count; ++i) {
            auto* item = SceneObject::CreateWith<engine::RectTransform>("item");
            static_cast<engine::RectTransform*>(item->GetTransform())->SetSizeDelta({200, 200});
            item->AddComponent<engine::Image>();
            auto* icon = SceneObject::CreateWith<engine::RectTransform>("Icon", item->GetTransform());
            icon->AddComponent<engine::Image>();
            items.push_back(item);
        }
        carousel->CreateScrollView(items, 100);
        carousel->SetTouchEnabled(true);
        return carousel;
    }
    static std::vector<std::string> Order(const Carousel* carousel)
    {
        std::vector<std::string> names;
        for (auto* child : carousel->scrollRect->Children()) names.push_back(child->GetSceneObject()->Name());
        return names;
    }
    static SceneObject* Item(const Carousel* carousel, const std::string& name)
    {
        auto* t = carousel->scrollRect->Find(name);
        return t ? t->GetSceneObject() : nullptr;
    }
    engine::PointerEventData Pointer(float x, SceneObject* under)
    {
        engine::PointerEventData e(nullptr);
        e.position = {x, 540};
        e.pointerCurrentRaycast.sceneObject = under;
        return e;
    }
    // Press at `from`, drag through `xs` one frame apart, release.
    void Gesture(Carousel* carousel, float from, std::initializer_list<float> xs, float dt = kFrame)
    {
        SceneObject* under = Item(carousel, "1");
        auto down = Pointer(from, under);
        carousel->OnPointerDown(down);
        for (float x : xs) {
            Step(1, dt);
            auto drag = Pointer(x, under);
            carousel->OnDrag(drag);
        }
        Step(1, dt);
        auto up = Pointer(*(xs.end() - 1), under);
        carousel->OnPointerUp(up);
    }
};

TEST_F(MenuScrollviewTest, BuildingLaysTheItemsOutFromTheFirst)
{
    auto* carousel = Build(5);
    EXPECT_EQ(carousel->scrollRectParent->GetSceneObject()->Name(), "ScrollView_main");
    EXPECT_EQ(carousel->scrollRect->GetSceneObject()->Name(), "ScrollView_rect");
    EXPECT_THAT(Order(carousel), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_FLOAT_EQ(carousel->distanceBtwContents, 300);
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), Item(carousel, "1"));
    auto* third = static_cast<engine::RectTransform*>(Item(carousel, "3")->GetTransform());
    EXPECT_EQ(third->AnchoredPosition(), Vector2(600, 0));
    auto* canvas = carousel->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->SortingOrder(), 100);
    EXPECT_EQ(carousel->GetEase(), engine::Ease::OutBack);
}

TEST_F(MenuScrollviewTest, FiveItemsWrapToTwoLeftAndThreeRight)
{
    auto* carousel = Build(5);
    Step(4);
    EXPECT_THAT(Order(carousel), ElementsAre("4", "5", "1", "2", "3"));
    EXPECT_EQ(carousel->GetPreviousObjectToCenter(), Item(carousel, "5"));
    EXPECT_EQ(carousel->GetNextObjectToCenter(), Item(carousel, "2"));
    EXPECT_EQ(carousel->GetObjectRelativeToCenter(2), Item(carousel, "3"));
    EXPECT_EQ(carousel->GetObjectRelativeToCenter(3), nullptr);

    const std::pair<const char*, int> orders[] = {{"4", 2010}, {"5", 2020}, {"1", 1990}, {"2", 1980}, {"3", 1970}};
    for (auto [name, order] : orders) EXPECT_EQ(Item(carousel, name)->GetComponent<engine::Canvas>()->SortingOrder(), order) << name;
    for (auto* child : carousel->scrollRect->Children())
        EXPECT_EQ(child->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);

    carousel->ScrollToItem(Item(carousel, "4"), false, 1);
    EXPECT_EQ(carousel->GetObjectRelativeToCenter(-1), nullptr);
    EXPECT_EQ(carousel->GetPreviousObjectToCenter(), Item(carousel, "3"));
}

TEST_F(MenuScrollviewTest, SlowDragSnapsToTheNearestChildAndRewraps)
{
    auto* carousel = Build(5);
    Step(4);
    Gesture(carousel, 960, {950, 900, 850, 800, 750, 700, 660}, 0.2f);
    EXPECT_FALSE(carousel->isMoving);
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), Item(carousel, "2"));
    Step(70);
    EXPECT_NEAR(Item(carousel, "2")->GetTransform()->Position().x, 0, 1e-3);
    EXPECT_THAT(Order(carousel), ElementsAre("5", "1", "2", "3", "4"));
}

TEST_F(MenuScrollviewTest, OnlyAPositiveFlingIsCapped)
{
    struct Case {
        std::initializer_list<float> drags;
        const char* centred;
    };
    // 0.5 x 2700 px/s = 1350: capped at 3 pitches (900) to the right, whole to the left.
    const Case cases[] = {{{970, 1030, 1090, 1150}, "8"}, {{950, 890, 830, 770}, "6"}};
    for (const Case& c : cases) {
        auto* carousel = Build(11);
        Step(6);
        ASSERT_THAT(Order(carousel), ElementsAre("7", "8", "9", "10", "11", "1", "2", "3", "4", "5", "6"));
        Gesture(carousel, 960, c.drags);
        EXPECT_FLOAT_EQ(carousel->maxPosition, 900);
        EXPECT_EQ(carousel->GetCurrentObjectInCenter()->Name(), c.centred);
        engine::Object::DestroyImmediate(carousel->GetSceneObject());
    }
}

TEST_F(MenuScrollviewTest, TapHooksOnTheCentredItemAndOnASideItem)
{
    auto* carousel = Build(5);
    Step(4);
    SceneObject* icon = Item(carousel, "1")->GetTransform()->Find("Icon")->GetSceneObject();
    auto down = Pointer(960, icon);
    carousel->OnPointerDown(down);
    EXPECT_THAT(carousel->hooks, ElementsAre("InnerPressed:Icon", "Pressed:1"));
    carousel->hooks.clear();
    auto up = Pointer(960, icon);
    carousel->OnPointerUp(up);
    EXPECT_THAT(carousel->hooks, ElementsAre("Released:1", "InnerReleased:Icon", "Clicked:1", "InnerClicked:Icon"));

    carousel->hooks.clear();
    SceneObject* side = Item(carousel, "2");
    auto sideDown = Pointer(1200, side);
    carousel->OnPointerDown(sideDown);
    auto sideUp = Pointer(1200, side);
    carousel->OnPointerUp(sideUp);
    EXPECT_THAT(carousel->hooks, ElementsAre("Clicked:2"));
}

TEST_F(MenuScrollviewTest, TappingASideItemWithMoveBringsItToTheCentre)
{
    auto* carousel = Build(5);
    Step(4);
    EXPECT_EQ(carousel->OnTappedScrollView(Item(carousel, "3"), true), nullptr);
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), Item(carousel, "3"));
    Step(3);
    // Moving, so not yet counted as tapped in the centre.
    EXPECT_EQ(carousel->OnTappedScrollView(Item(carousel, "3"), false), nullptr);
    Step(60);
    EXPECT_EQ(carousel->OnTappedScrollView(Item(carousel, "3"), false), Item(carousel, "3"));
}

TEST_F(MenuScrollviewTest, InputIsIgnoredUntilSwitchedOn)
{
    auto* carousel = Build(5);
    carousel->SetTouchEnabled(false);
    Step(4);
    Gesture(carousel, 960, {950, 800, 700});
    EXPECT_THAT(carousel->hooks, IsEmpty());
    EXPECT_FALSE(carousel->IsDraged);
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), Item(carousel, "1"));
    EXPECT_EQ(carousel->scrollRect->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(MenuScrollviewTest, AnimatedScrollToAWrappedItemTakesItsDistance)
{
    auto* carousel = Build(5);
    Step(4);
    SceneObject* wrapped = Item(carousel, "4"); // left of the content's origin
    carousel->scrollEase = MenuScrollview::ScrollEase::SineOut;
    carousel->ScrollToItem(wrapped, true, 0.5f);
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), wrapped);
    Step(30);
    const float halfway = carousel->scrollRect->AnchoredPosition().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 600);
    Step(35);
    EXPECT_NEAR(carousel->scrollRect->AnchoredPosition().x, 600, 1e-3);

    carousel->ScrollToItem(nullptr, true, 1); // nothing happens
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), wrapped);
}

TEST_F(MenuScrollviewTest, VerticalCarouselNeverWrapsSortsOrFades)
{
    auto* carousel = Build(5, MenuScrollview::Orientation::Vertical);
    Step(5);
    EXPECT_THAT(Order(carousel), ElementsAre("1", "2", "3", "4", "5"));
    auto* last = static_cast<engine::RectTransform*>(Item(carousel, "5")->GetTransform());
    EXPECT_EQ(last->AnchoredPosition(), Vector2(0, -1200));
    for (auto* child : carousel->scrollRect->Children()) {
        EXPECT_EQ(child->GetComponent<engine::Canvas>()->SortingOrder(), 100);
        EXPECT_EQ(child->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    }
    carousel->ScrollToItem(Item(carousel, "3"), false, 1);
    EXPECT_EQ(carousel->scrollRect->AnchoredPosition(), Vector2(0, 600));
}

TEST_F(MenuScrollviewTest, EmptyCarouselDoesNothing)
{
    auto* carousel = Build(0);
    Step(3);
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), nullptr);
    EXPECT_EQ(carousel->GetNextObjectToCenter(), nullptr);
    Gesture(carousel, 960, {950, 900});
    EXPECT_EQ(carousel->GetCurrentObjectInCenter(), nullptr);
}

TEST_F(MenuScrollviewTest, TestScrollBuildsSevenItemsAndLogsClicks)
{
    engine::RegisterUi(engine->GetRegistry());
    if (!engine->GetRegistry().FindTransform(std::type_index(typeid(engine::RectTransform))))
        engine->GetRegistry().RegisterTransform<engine::RectTransform>("RectTransform");
    auto* blueprintSource = SceneObject::CreateWith<engine::RectTransform>("Template");
    static_cast<engine::RectTransform*>(blueprintSource->GetTransform())->SetSizeDelta({150, 150});
    auto blueprint = engine::Prefab::FromObject(blueprintSource);
    ASSERT_TRUE(blueprint);
    engine::Object::DestroyImmediate(blueprintSource);
    auto* menu = SceneObject::CreateWith<engine::RectTransform>("Menu");
    auto* scroll = menu->AddComponent<PelloMi::TestScroll>();
    scroll->menuItemblueprint = blueprint;
    Step(1);
    EXPECT_TRUE(scroll->TouchEnabled());
    ASSERT_EQ(scroll->scrollItems.size(), 7u);
    EXPECT_GT(scroll->distanceBtwContents, 100);
    auto* first = scroll->scrollRect->Find("1")->GetSceneObject();
    auto down = Pointer(960, first);
    scroll->OnPointerDown(down);
    auto up = Pointer(960, first);
    scroll->OnPointerUp(up);
    EXPECT_EQ(log->Count("menu item: 1"), 2);
}

} // namespace
} // namespace uikit_test
