/*
 * Covers the data and the item views of the onboarding screens. The data tests check how an age
 * range is written, compared and turned into a birthday, with today passed in so the results do
 * not depend on the day of the run. The view tests build each item by hand, give it a model and
 * click its button: age rows and avatars stay on when clicked again, while topics toggle.
 */
#include "shell/accounts/onboarding/AgeRangeData.h"
#include "shell/login/OnboardingService.h"
#include "shell/login/SelectableAgeRangeView.h"
#include "shell/login/SelectableAvatarView.h"
#include "shell/login/SelectableTextView.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"

using namespace Velmora;
using namespace Velmora::UI;
using namespace std::chrono;

namespace {

TEST(AgeRangeDataTest, RangesReadAsYears)
{
    // An upper age of 0 or below means no upper bound, so {6, 0} and {6, -1} both read "6+ years".
    // Equal ends are still written as a range: {1, 1} reads "1-1 years".
    struct Case {
        int min, max;
        const char* text;
    } cases[] = {{3, 4, "3-4 years"}, {6, 0, "6+ years"}, {6, -1, "6+ years"}, {0, 0, "0+ years"}, {1, 1, "1-1 years"}};
    for (const auto& c : cases) EXPECT_EQ((AgeRangeData{c.min, c.max, "x"}.ToString()), c.text) << c.min << "/" << c.max;
}

TEST(AgeRangeDataTest, EqualityIgnoresTheDescription)
{
    EXPECT_EQ((AgeRangeData{3, 4, "toddlers"}), (AgeRangeData{3, 4, "little ones"}));
    EXPECT_FALSE((AgeRangeData{3, 4, ""}).Equals(AgeRangeData{3, 5, ""}));
    // A default range equals {0, 0} whatever its description, so it can stand for nothing chosen.
    EXPECT_EQ(AgeRangeData{}, (AgeRangeData{0, 0, "empty"}));
}

TEST(AgeRangeDataTest, TheBirthdayCountsTheOldestAgeBackFromToday)
{
    // The upper age counts, and each year is a fixed 365 days, not a calendar year. For {3, 4}
    // that is 1460 days, and a leap day in the span moves the result from 5 March to 6 March.
    const sys_days today = 2027y / March / 5;
    struct Case {
        AgeRangeData range;
        const char* birthday;
    } cases[] = {
        {{}, "03/05/2027"},            // nothing chosen: today
        {{6, 0, ""}, "03/05/2027"},    // no upper bound: today
        {{3, 4, ""}, "03/06/2023"},    // 4 x 365 days back, across 29 February 2024
        {{1, 2, ""}, "03/05/2025"},    // 2 x 365 days back, no leap day between
        {{0, 1, ""}, "03/05/2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.range.ToBirthday(today), c.birthday) << c.range.ToString();

    // This overload reads the real clock, so only the shape is checked: ten characters with
    // slashes after the month and the day.
    const std::string now = AgeRangeData{}.ToBirthday();
    ASSERT_EQ(now.size(), 10u);
    EXPECT_EQ(now[2], '/');
    EXPECT_EQ(now[5], '/');
}

// Every other birthdate of the app and of the server reads month/day/year, so the placeholder
// profile's does too: a day-first "25/12/2026" would name a 25th month.
TEST(OnboardingServiceTest, TheDefaultProfilesBirthdateIsTodayInTheAppsMonthDayYearForm)
{
    // A one-digit month and day are padded with zeros, which keeps the length at ten.
    EXPECT_EQ(Authorization::OnboardingService::DefaultBirthdate(2027y / March / 5), "03/05/2027");
    EXPECT_EQ(Authorization::OnboardingService::DefaultBirthdate(2026y / December / 25), "12/25/2026");
}

// Builds views without a scene file, filling in the fields that would otherwise be set in the
// editor.
class OnboardingItemViewsTest : public engine::test::EngineTest {
protected:
    template <class TView>
    TView* MakeView()
    {
        auto* obj = engine::SceneObject::Create("Item");
        // The object is switched off before the view is added, so the test can fill in the button
        // and the other fields before it switches the object on.
        obj->SetActive(false);
        auto* view = obj->AddComponent<TView>();
        view->_button = obj->AddComponent<engine::Button>();
        return view;
    }
    static engine::Text* AddText(engine::SceneObject* parent, const char* name)
    {
        return engine::SceneObject::Create(name, parent->GetTransform())->AddComponent<engine::Text>();
    }
};

TEST_F(OnboardingItemViewsTest, AnAgeRowShowsItsRangeAndStaysOnWhenClickedAgain)
{
    auto* view = MakeView<SelectableAgeRangeView>();
    view->_rangeText = AddText(view->GetSceneObject(), "Range");
    view->_descriptionText = AddText(view->GetSceneObject(), "Description");
    view->GetSceneObject()->SetActive(true);

    view->SetModel({3, 4, "Toddlers"});
    EXPECT_EQ(view->_rangeText->GetText(), "3-4 years");
    EXPECT_EQ(view->_descriptionText->GetText(), "Toddlers");

    int selected = 0;
    view->Selected() += [&](SelectableItemView<AgeRangeData>*) { ++selected; };
    view->_button->OnClick().Invoke();
    // The second click must neither clear the choice nor raise Selected again, so the count stays
    // at 1 after two clicks.
    view->_button->OnClick().Invoke();
    EXPECT_TRUE(view->IsOn);
    EXPECT_EQ(selected, 1);
}

TEST_F(OnboardingItemViewsTest, AnAvatarPanelShowsTheLargeRoundPicture)
{
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    // Each picture is a separate sprite, so the comparison with circleMax shows which one the view
    // took.
    AvatarData avatar{"wenbrook", engine::Sprite::Create(texture, {0, 0, 8, 8}),
                      engine::Sprite::Create(texture, {0, 0, 4, 4}), engine::Sprite::Create(texture, {0, 0, 8, 4})};
    auto* view = MakeView<SelectableAvatarView>();
    view->_icon = engine::SceneObject::Create("Icon", view->GetTransform())->AddComponent<engine::Image>();
    view->GetSceneObject()->SetActive(true);

    view->SetModel(avatar);
    EXPECT_EQ(view->_icon->GetSprite(), avatar.circleMax);
    EXPECT_EQ(view->Model.name, "wenbrook");
    view->_button->OnClick().Invoke();
    view->_button->OnClick().Invoke();
    EXPECT_TRUE(view->IsOn);
}

TEST_F(OnboardingItemViewsTest, ATopicShowsItsTextAndTogglesAndAMissingFieldIsSkipped)
{
    auto* view = MakeView<SelectableTextView>();
    view->_text = AddText(view->GetSceneObject(), "Label");
    view->GetSceneObject()->SetActive(true);
    view->SetModel("Animals");
    EXPECT_EQ(view->_text->GetText(), "Animals");
    view->_button->OnClick().Invoke();
    EXPECT_TRUE(view->IsOn);
    // Unlike the age and avatar items, a topic is switched off by a second click.
    view->_button->OnClick().Invoke();
    EXPECT_FALSE(view->IsOn);

    auto* bare = MakeView<SelectableTextView>();
    bare->GetSceneObject()->SetActive(true);
    bare->SetModel("Shapes"); // no text field set in the editor: the model is still kept
    EXPECT_EQ(bare->Model, "Shapes");
}

} // namespace
