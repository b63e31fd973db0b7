// The toggle buttons and groups in every form: the order of deselections and selections a click
// raises, clicks on the selected button, the initial button, pictures handed out by the group
// (or by the lists of an on/off switch's position), and set-up by the group itself or its
// controller.
#include "GameContents/kits/instrument_kit/tests/KitTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameContents::InstrumentKit::test {
namespace {

// Builds groups in code and records what they report. Groups made in one test share the same log,
// so a test clears it between groups or before the step it wants to look at.
class ToggleTest : public InstrumentKitTest {
protected:
    // A group of `n` buttons (each with an image and an engine button) made through the
    // registered names of `form`; the group's reports go to `log`.
    ToggleGroup* MakeGroup(const ToggleForm& form, int n, int initial = -1)
    {
        // A new prefix for each group, "Toggles0", then "Toggles1" and so on, lets one test
        // register several forms side by side without taking a name twice.
        const std::string prefix = "Toggles" + std::to_string(_modules++);
        auto module = Module(prefix);
        RegisterToggles(module, form);
        auto* root = UiObject("Group");
        auto* group = Make<ToggleGroup>(prefix + ".ToggleGroup", *root);
        for (int i = 0; i < n; ++i) {
            auto* obj = UiObject("Button" + std::to_string(i), root->GetTransform());
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::Button>();
            group->buttons.emplace_back(Make<ToggleButton>(prefix + ".ToggleButton", *obj));
        }
        // With the default -1 the group has no initial button. Any other value must be below n, as
        // the index is not checked here.
        if (initial >= 0) group->initiallySelectedButton = group->buttons[size_t(initial)].Get();
        // The listeners are added before any set-up runs, so a selection raised by Init is logged
        // too. The index is read when the report comes, not now.
        group->OnButtonSelected.Add([this](ToggleButton* b) { log.push_back("sel " + std::to_string(b->index)); });
        group->OnButtonDeselected.Add([this](ToggleButton* b) { log.push_back("desel " + std::to_string(b->index)); });
        return group;
    }
    // Invokes the engine button's click event directly, with no pointer involved, so a form that
    // listens for the pointer going down does not react to it.
    static void Click(ToggleGroup* group, int i) { group->buttons[size_t(i)]->button->OnClick().Invoke(); }
    static std::vector<bool> States(ToggleGroup* group)
    {
        std::vector<bool> out;
        for (auto& b : group->buttons) out.push_back(b->isSelected);
        return out;
    }

    // Hides the base fixture's log of engine messages, which is why tests that count those
    // messages spell out engine::test::EngineTest::log.
    std::vector<std::string> log;
    int _modules = 0;
};

using Log = std::vector<std::string>;

// Clicks on a group of three in each form: the reports in order and the selection after.
TEST_F(ToggleTest, ClickOrdersInEveryForm)
{
    // One row: the group is set up with `initial` selected (-1 for none), the clicks are made in
    // order, and `reports` holds only what the clicks raise.
    struct Case {
        const char* name;
        ToggleForm form;
        int initial;
        std::vector<int> clicks;
        Log reports;
        std::vector<bool> selected;
    };
    // The full form with one option off: a click on the selected button then changes nothing,
    // where the plain full form deselects it.
    ToggleForm fixed = ToggleForm::Full();
    fixed.canHaveNonSelectedButtons = false;
    // The forms differ in whom they deselect. With button 0 selected, a click on another button
    // reports only "desel 0" in the full form, while both slim forms report a deselection for all
    // three buttons before the new selection. On the selected button itself, slim 1 deselects it
    // and slim 2 does nothing.
    const Case cases[] = {
        {"full: second button", ToggleForm::Full(), 0, {1}, {"desel 0", "sel 1"}, {false, true, false}},
        {"full: nothing selected before", ToggleForm::Full(), -1, {2}, {"sel 2"}, {false, false, true}},
        {"full: selected clicked", ToggleForm::Full(), 1, {1}, {"desel 1"}, {false, false, false}},
        {"full, kept selection: selected clicked", fixed, 1, {1}, {}, {false, true, false}},
        {"slim 1: third after first", ToggleForm::SlimSelfStarting(), 0, {2},
         {"desel 0", "desel 1", "desel 2", "sel 2"}, {false, false, true}},
        {"slim 1: selected clicked", ToggleForm::SlimSelfStarting(), 0, {0}, {"desel 0"}, {false, false, false}},
        {"slim 2: selected clicked", ToggleForm::SlimControllerStarted(), 0, {0}, {}, {true, false, false}},
        {"slim 2: another", ToggleForm::SlimControllerStarted(), 0, {1}, {"desel 0", "desel 1", "desel 2", "sel 1"},
         {false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* group = MakeGroup(c.form, 3, c.initial);
        // Forms with initOnStart set themselves up in their first frame; the others wait for an
        // explicit Init, as a controller would call it.
        if (c.form.initOnStart) Step(1);
        else group->Init();
        // Drops the report of the initial selection; without this a row with initial 0 would begin
        // with "sel 0".
        log.clear();
        for (int i : c.clicks) Click(group, i);
        EXPECT_EQ(log, c.reports);
        EXPECT_EQ(States(group), c.selected);
    }
}

TEST_F(ToggleTest, InitSelectsTheInitialButtonOrNoneOrTheFirst)
{
    auto* full = MakeGroup(ToggleForm::Full(), 3);
    full->Init();
    EXPECT_EQ(log, Log{}) << "the deselections inside init reach nobody";
    EXPECT_EQ(States(full), (std::vector<bool>{false, false, false}));

    // The log needs no clearing here, since the check above has just shown it empty.
    auto* withInitial = MakeGroup(ToggleForm::Full(), 3, 2);
    withInitial->Init();
    EXPECT_EQ(log, Log{"sel 2"});
    EXPECT_EQ(withInitial->InitialSelectedButtonIndex(), 2);

    log.clear();
    // With no initial button this form falls back to selecting button 0, yet
    // InitialSelectedButtonIndex still gives -1: it tells of the configured button, not of the one
    // that ended up selected.
    auto* slim2 = MakeGroup(ToggleForm::SlimControllerStarted(), 3);
    slim2->Init();
    EXPECT_EQ(log, Log{"sel 0"});
    EXPECT_EQ(slim2->InitialSelectedButtonIndex(), -1);

    log.clear();
    // Making the group selects nothing by itself; the selection comes with the first frame, so the
    // log is checked both before and after the step.
    auto* slim1 = MakeGroup(ToggleForm::SlimSelfStarting(), 2, 1);
    EXPECT_EQ(log, Log{});
    Step(1);
    EXPECT_EQ(log, Log{"sel 1"}) << "the group sets itself up when its object starts";
    EXPECT_EQ(slim1->buttons[0]->index, 0);
}

TEST_F(ToggleTest, SelectButtonLeavesTheOthersAndResetRaisesNothing)
{
    auto* group = MakeGroup(ToggleForm::Full(), 3, 0);
    group->Init();
    log.clear();
    // Unlike a click, a selection from code deselects nobody: button 0 stays selected beside
    // button 2.
    group->SelectButton(2);
    EXPECT_EQ(States(group), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(log, Log{"sel 2"});
    // One index past the end and one below zero, for a group whose valid indices are 0 to 2.
    group->SelectButton(7);
    group->SelectButton(-1);
    EXPECT_EQ(log, Log{"sel 2"}) << "an index off the group is logged and skipped";
    group->ResetToDeselectedState();
    EXPECT_EQ(States(group), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(log, Log{"sel 2"});
    // The reset does not forget the configured initial button, so button 0 can be selected again,
    // and this time it is reported.
    group->SelectInitialButton();
    EXPECT_EQ(log, (Log{"sel 2", "sel 0"}));
}

TEST_F(ToggleTest, PicturesFollowTheStateAndComeFromTheGroup)
{
    auto d0 = SpriteOf("d0"), d1 = SpriteOf("d1"), p0 = SpriteOf("p0"), p1 = SpriteOf("p1");
    auto* group = MakeGroup(ToggleForm::Full(), 3, 1);
    // The lists must be filled before Init, which hands their entries to the buttons by index. Two
    // entries for three buttons leave button 2 without one.
    group->defaultButtonStates = {d0, d1};
    group->pressedButtonStates = {p0, p1};
    auto own = SpriteOf("own");
    group->buttons[2]->defaultState = own;
    group->Init();
    auto shown = [&](int i) { return group->buttons[size_t(i)]->image->GetSprite(); };
    EXPECT_EQ(shown(0), d0);
    EXPECT_EQ(shown(1), p1);
    EXPECT_EQ(shown(2), own) << "past the state arrays a button keeps its own pictures";
    // One click changes two pictures: button 0 goes from d0 to p0, and button 1, selected since
    // Init, falls back from p1 to d1.
    Click(group, 0);
    EXPECT_EQ(shown(0), p0);
    EXPECT_EQ(shown(1), d1);

    // In this form entry 0 serves the whole group, so lists of one entry are enough for three
    // buttons.
    auto* shared = MakeGroup(ToggleForm::SharedStates(), 3);
    shared->defaultButtonStates = {d0};
    shared->pressedButtonStates = {p0};
    shared->Init();
    Click(shared, 2);
    EXPECT_EQ(shared->buttons[0]->image->GetSprite(), d0);
    EXPECT_EQ(shared->buttons[2]->image->GetSprite(), p0) << "every button gets the one pair";

    // A pressed list shorter than the default list is not read past its end.
    auto* shortPressed = MakeGroup(ToggleForm::Full(), 2);
    // Each list is bounded by its own length: button 1 takes d1 from the default list, while its
    // selected picture stays null because the pressed list ends at entry 0.
    shortPressed->defaultButtonStates = {d0, d1};
    shortPressed->pressedButtonStates = {p0};
    shortPressed->Init();
    EXPECT_EQ(shortPressed->buttons[1]->defaultState, d1);
    EXPECT_EQ(shortPressed->buttons[1]->selectedState, nullptr);
}

TEST_F(ToggleTest, ClickComesFromTheEngineButtonOrThePointerGoingDown)
{
    auto* clicks = MakeGroup(ToggleForm::Full(), 2);
    clicks->Init();
    engine::PointerEventData data(nullptr);
    // The handler is called directly with a bare event, so only the form decides whether it counts
    // as a click.
    clicks->buttons[1]->OnPointerDown(data);
    EXPECT_EQ(log, Log{}) << "the full form clicks through its engine button only";
    Click(clicks, 1);
    EXPECT_EQ(log, Log{"sel 1"});

    log.clear();
    // The reverse of the full form: the engine button's click is ignored and the pointer going
    // down selects.
    auto* down = MakeGroup(ToggleForm::PointerDown(), 2);
    down->Init();
    Click(down, 1);
    EXPECT_EQ(log, Log{});
    down->buttons[1]->OnPointerDown(data);
    EXPECT_EQ(log, Log{"sel 1"});

    // The group passes the setting on to the engine buttons: it is looked up on button 0 when
    // turned off and on button 1 when turned back on.
    clicks->EnableInteraction(false);
    EXPECT_FALSE(clicks->buttons[0]->button->Interactable());
    clicks->EnableInteraction(true);
    EXPECT_TRUE(clicks->buttons[1]->button->Interactable());
}

// The switch form: the buttons take the pictures of the switch's state at Init and again at every
// switch, keeping their selection; without a switch they keep their own pictures.
TEST_F(ToggleTest, TheSwitchFormTakesThePicturesOfTheSwitchsState)
{
    auto onD = SpriteOf("onD"), onP = SpriteOf("onP"), offD0 = SpriteOf("offD0"), offD1 = SpriteOf("offD1"),
         offP0 = SpriteOf("offP0");
    auto* sw = UiObject("Switch")->AddComponent<ToggleSwitch>();
    // Set before Init, which picks the on or off lists by this field.
    sw->isTurnedOn = true;
    auto* group = MakeGroup(ToggleForm::Switched(), 2, 1);
    group->switcher = sw;
    group->defaultStates_ON = {onD, onD};
    group->pressedStates_ON = {onP, onP};
    group->defaultStates_OFF = {offD0, offD1};
    // Deliberately one entry for two buttons, so the off look has no pressed picture for button 1.
    group->pressedStates_OFF = {offP0};
    std::vector<std::string> heard;
    // Added before Init, so this listener stands ahead of the group in the switch's event.
    sw->OnSwitched.Add([&](bool on) { heard.push_back(on ? "on" : "off"); });
    group->Init();
    auto shown = [&](int i) { return group->buttons[size_t(i)]->image->GetSprite(); };
    EXPECT_EQ(shown(0), onD);
    EXPECT_EQ(shown(1), onP) << "the initial button shows selected in the on look";
    EXPECT_EQ(group->currentDefaultState, group->defaultStates_ON);

    // A flip takes two steps here, the field first and then the event, so that listeners reading
    // either one see the same position.
    sw->isTurnedOn = false;
    sw->OnSwitched.Raise(false);
    EXPECT_EQ(heard, std::vector<std::string>{"off"}) << "an earlier listener hears the switch first";
    EXPECT_EQ(shown(0), offD0);
    EXPECT_TRUE(group->buttons[1]->isSelected) << "a switch keeps the selection";
    // The rest picture is replaced even though button 1 is selected and not showing it. Its
    // selected picture is still onP from Init, as the off list has no entry for it.
    EXPECT_EQ(group->buttons[1]->defaultState, offD1);
    EXPECT_EQ(shown(1), onP) << "a short pressed list is not read past its end: the own picture stays";
    EXPECT_EQ(log, Log{"sel 1"}) << "switching raises no selection";

    auto keep = SpriteOf("keep");
    auto* lone = MakeGroup(ToggleForm::Switched(), 1);
    lone->buttons[0]->defaultState = keep;
    // Filled to show that a missing switch is not taken for one turned off: offD0 must not appear.
    lone->defaultStates_OFF = {offD0};
    lone->Init();
    EXPECT_EQ(lone->buttons[0]->image->GetSprite(), keep) << "no switch: the button keeps its pictures";
    EXPECT_EQ(engine::test::EngineTest::log->Count("no switcher"), 1);
}

// The switch form: the buttons show the lists of the switch's position at Init and change look,
// keeping their selection, whenever the switch is flipped; whoever listened first hears first.
TEST_F(ToggleTest, TheSwitchFormFollowsTheSwitchsPosition)
{
    auto onD = SpriteOf("onD0"), onD1 = SpriteOf("onD1"), onP = SpriteOf("onP0"), onP1 = SpriteOf("onP1");
    auto offD = SpriteOf("offD0"), offD1 = SpriteOf("offD1"), offP = SpriteOf("offP0"), offP1 = SpriteOf("offP1");
    auto* switcher = UiObject("Switch")->AddComponent<ToggleSwitch>();
    switcher->isTurnedOn = true;
    auto* group = MakeGroup(ToggleForm::Switched(), 2, 1);
    group->switcher = switcher;
    group->defaultStates_ON = {onD, onD1};
    group->pressedStates_ON = {onP, onP1};
    group->defaultStates_OFF = {offD, offD1};
    group->pressedStates_OFF = {offP, offP1};
    // The plain state list is filled as well, to show that this form passes it over.
    group->defaultButtonStates = {SpriteOf("unused")};
    std::vector<std::string> heard;
    switcher->OnSwitched.Add([&](bool on) { heard.push_back(std::string("game ") + (on ? "on" : "off")); });
    group->Init();
    auto shown = [&](int i) { return group->buttons[size_t(i)]->image->GetSprite(); };
    EXPECT_EQ(shown(0), onD) << "the lists of the position at Init, not the state arrays";
    EXPECT_EQ(shown(1), onP1) << "the initial button shows selected";
    EXPECT_EQ(group->currentDefaultState, (std::vector<SpritePtr>{onD, onD1}));
    EXPECT_TRUE(heard.empty()) << "Init applies the position without raising the switch";

    // Removes the "sel 1" raised by Init, so that anything logged from here on would come from the
    // flip.
    log.clear();
    switcher->isTurnedOn = false;
    switcher->OnSwitched.Raise(false);
    EXPECT_EQ(heard, std::vector<std::string>{"game off"});
    EXPECT_EQ(shown(0), offD);
    EXPECT_EQ(shown(1), offP1) << "the selected button keeps its selection in the new look";
    EXPECT_EQ(States(group), (std::vector<bool>{false, true}));
    EXPECT_EQ(log, Log{}) << "a flip raises no selection";
    EXPECT_EQ(group->currentPressedState, (std::vector<SpritePtr>{offP, offP1}));
    // Shows that the flip replaced both pictures of each button: button 0 now selects into offP,
    // and button 1 drops back to offD1, which it had not shown before.
    Click(group, 0);
    EXPECT_EQ(shown(0), offP);
    EXPECT_EQ(shown(1), offD1);

    // Without a switcher the buttons keep their own pictures, and that is said once.
    engine::test::EngineTest::log->Clear();
    auto* lone = MakeGroup(ToggleForm::Switched(), 1);
    auto own = SpriteOf("own");
    lone->buttons[0]->defaultState = own;
    lone->Init();
    EXPECT_EQ(lone->buttons[0]->image->GetSprite(), own);
    EXPECT_EQ(engine::test::EngineTest::log->Count("no switcher"), 1);

    // A group gone before its switch is no longer called.
    group->GetSceneObject()->SetActive(false);
    // The switch outlives the group. Raising it afterwards must reach only the test's own
    // listener, which brings `heard` to two entries.
    engine::SceneObject::DestroyImmediate(group->GetSceneObject());
    switcher->OnSwitched.Raise(true);
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
} // namespace GameContents::InstrumentKit::test
