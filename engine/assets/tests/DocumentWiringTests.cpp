// What documents of game modules rely on: wired event calls, enums by name, maps, scene
// references, prefab settings read without a scene, and component names scoped by module.
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneReference.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>

#include <map>

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Tests feed JSON text to the fixture, which parses it and instantiates the objects, then look
// objects up by name and check what their components hold or recorded. Small components stand in
// for a game's own: one logs the calls that events make on it, another carries the field kinds
// under test. The fixture registers these types and methods before a test body runs, since
// documents refer to both by registered name. Later tests register further types themselves, to
// see how names clash, take a module's prefix and come from a written list.
enum class Difficulty { Easy = 1, Hard = 5 };
// The parameter is unnamed because only its type matters: it picks this overload for Difficulty.
// The order of the table shows up in the error text for an unknown name, "one of Easy, Hard".
inline std::span<const EnumName> EnumNames(Difficulty)
{
    // Static storage is needed: the returned span does not own the array, so a plain local would
    // be gone after the return.
    static constexpr EnumName names[] = {{Difficulty::Easy, "Easy"}, {Difficulty::Hard, "Hard"}};
    return names;
}

// Carries one number, so a test can tell that a reference reached this very component and not
// merely some object.
class Target : public Behaviour {
public:
    int _value = 0;
    // One template serves whichever visitor is passed in. The text is the key used in documents,
    // and the member goes along with it under that key.
    template <class V>
    void Fields(V& v)
    {
        v("_value", _value);
    }
};

// Records every wired call it gets.
class ScoreBoard : public Behaviour {
public:
    // In order of arrival, each with its argument as text, so one comparison checks order, method
    // and argument together.
    std::vector<std::string> calls;
    void Reset() { calls.push_back("Reset"); }
    void AddPoints(int points) { calls.push_back("AddPoints " + std::to_string(points)); }
    // to_string gives six decimals, so 2.5 becomes "2.500000" and the first four characters leave
    // "2.50". With two digits before the point only one decimal would be left.
    void SetSpeed(float speed) { calls.push_back("SetSpeed " + std::to_string(speed).substr(0, 4)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    void SetFlag(bool on) { calls.push_back(on ? "SetFlag true" : "SetFlag false"); }
    // A null object is recorded as "nothing", so a lost reference shows in the list instead of
    // crashing the test.
    void Follow(SceneObject* object) { calls.push_back("Follow " + (object ? object->Name() : std::string("nothing"))); }
    // Takes a component, while the document's argument names the object "hero". The recorded 42
    // shows that the object was resolved to its Target.
    void Aim(Target* target) { calls.push_back("Aim " + (target ? std::to_string(target->_value) : std::string("nothing"))); }
};

// A component of a game with an event of its own and the field kinds documents now carry.
class Level : public Behaviour {
public:
    Difficulty _difficulty = Difficulty::Easy;
    std::map<std::string, int> _scores;
    std::map<int, std::string> _names;
    // A null in the document still makes an entry: the key is kept with an empty Ref.
    std::map<std::string, Ref<SceneObject>> _spots;
    SceneReference _next;
    // Listed in Fields like the other members, which is how a document can wire calls to it.
    UIEvent<> _onWin;
    void Win() { _onWin.Invoke(); }
    template <class V>
    void Fields(V& v)
    {
        // The calls chain, so each call on the visitor must return something that takes the next
        // pair.
        v("_difficulty", _difficulty)("_scores", _scores)("_names", _names)("_spots", _spots)("_next", _next)(
            "_onWin", _onWin);
    }
};

// What a loader reads of a level before it enters its scene.
struct LevelSettings {
    // No component, only a plain struct with a Fields of its own, so it can be filled without a
    // scene object.
    Difficulty difficulty = Difficulty::Easy;
    std::map<std::string, int> scores;
    SceneReference next;
    std::map<std::string, Ref<SceneObject>> spots;
    template <class V>
    void Fields(V& v)
    {
        // The keys must match those in Level::Fields, because the same document text is read
        // through both. The member names are free to differ, and Level's other keys may be left
        // out.
        v("_difficulty", difficulty)("_scores", scores)("_next", next)("_spots", spots);
    }
};

class DocumentWiringTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the engine used on the next line is needed for
        // everything after it.
        EngineTest::SetUp();
        auto& r = engine->GetRegistry();
        RegisterUi(r);
        r.RegisterComponent<ScoreBoard>("ScoreBoard");
        r.RegisterComponent<Target>("Target");
        r.RegisterComponent<Level>("Level");
        // A wired call finds its method by this name. Without the entry, a click logs an error and
        // skips the call, as "Explode" does below.
        r.RegisterMethod<ScoreBoard>("Reset", &ScoreBoard::Reset);
        r.RegisterMethod<ScoreBoard>("AddPoints", &ScoreBoard::AddPoints);
        r.RegisterMethod<ScoreBoard>("SetSpeed", &ScoreBoard::SetSpeed);
        r.RegisterMethod<ScoreBoard>("Say", &ScoreBoard::Say);
        r.RegisterMethod<ScoreBoard>("SetFlag", &ScoreBoard::SetFlag);
        r.RegisterMethod<ScoreBoard>("Follow", &ScoreBoard::Follow);
        r.RegisterMethod<ScoreBoard>("Aim", &ScoreBoard::Aim);
    }
    // Returns the root objects, or an empty list on failure. Without an error pointer a failure
    // fails the test; with one, the reason is handed to the caller, who expects it. Parsing must
    // succeed either way, so tests of bad field values see errors raised while instantiating.
    std::vector<SceneObject*> Load(const std::string& text, std::string* error = nullptr)
    {
        std::string why;
        auto doc = SceneDocument::Parse(text, &why, "test");
        EXPECT_TRUE(doc) << why;
        std::vector<SceneObject*> roots;
        // The expectation above does not stop the function, so doc is tested again before use.
        // Clearing makes an empty list the one sign of failure, whatever had been gathered.
        if (doc && !doc->Instantiate(nullptr, nullptr, &roots, &why)) roots.clear();
        if (error) *error = why;
        else EXPECT_FALSE(roots.empty()) << why;
        return roots;
    }
    // Calls the handler directly, with no input or hit testing in between, so a test depends only
    // on the button and its event.
    static void Click(Button* button)
    {
        PointerEventData click(nullptr);
        click.button = PointerEventData::InputButton::Left;
        button->OnPointerClick(click);
    }
};

// Shows three ways to name a target: an object's id, a component's id, or an object's id with a
// component type. The key beside the method name gives the kind of argument: "int", "float",
// "string", "bool" or "object".
const char* kBoard = R"({"objects": [
  {"id": "board", "name": "Board", "components": [{"type": "ScoreBoard", "id": "boardComp"}]},
  {"id": "hero", "name": "Hero", "components": [{"type": "Target", "id": "heroTarget", "fields": {"_value": 42}}]},
  {"id": "play", "name": "Play", "components": [{"type": "Button", "fields": {"_onClick": [
    {"target": {"ref": "board"}, "method": "Reset"},
    {"target": {"ref": "boardComp"}, "method": "AddPoints", "int": 3},
    {"target": {"ref": "board", "component": "ScoreBoard"}, "method": "SetSpeed", "float": 2.5},
    {"target": {"ref": "board"}, "method": "Say", "string": "well done"},
    {"target": {"ref": "board"}, "method": "SetFlag", "bool": true},
    {"target": {"ref": "board"}, "method": "Follow", "object": {"ref": "hero"}},
    {"target": {"ref": "board"}, "method": "Aim", "object": {"ref": "hero"}}]}}]}
]})";

TEST_F(DocumentWiringTest, AButtonClickCallsTheWiredMethodsWithEachKindOfArgument)
{
    Load(kBoard);
    // Find goes by the object's name, "Board", not by the document id "board", which serves
    // references inside the text.
    auto* board = SceneObject::Find("Board")->GetComponent<ScoreBoard>();
    auto* play = SceneObject::Find("Play");
    Click(play->GetComponent<Button>());
    // ElementsAre compares order too: calls must run in the order the document lists them.
    EXPECT_THAT(board->calls, ElementsAre("Reset", "AddPoints 3", "SetSpeed 2.50", "Say well done", "SetFlag true",
                                          "Follow Hero", "Aim 42"));
    EXPECT_EQ(play->GetComponent<Button>()->OnClick().GetPersistentEventCount(), 7u);

    // A copy keeps its wiring; its calls still reach the board outside the copied tree.
    board->calls.clear();
    auto* copy = Instantiate(play);
    Click(copy->GetComponent<Button>());
    // The list was emptied before the copy was clicked, so seven means each wired call ran once
    // for the copy alone.
    EXPECT_EQ(board->calls.size(), 7u);
}

TEST_F(DocumentWiringTest, EventTriggerEntriesAndAnyComponentsEventAreWiredToo)
{
    Load(R"({"objects": [
      {"id": "board", "name": "Board", "components": [{"type": "ScoreBoard"}]},
      {"name": "Pad", "components": [{"type": "EventTrigger", "fields": {"_triggers": [
         {"eventID": "PointerDown", "callback": [{"target": {"ref": "board"}, "method": "AddPoints", "int": 7}]},
         {"eventID": "PointerUp", "callback": [{"target": {"ref": "board"}, "method": "Say", "string": "up"}]}]}}]},
      {"name": "Level", "components": [{"type": "Level", "fields": {"_onWin": [
         {"target": {"ref": "board"}, "method": "SetFlag", "bool": false}]}}]}]})");
    auto* board = SceneObject::Find("Board")->GetComponent<ScoreBoard>();
    auto* trigger = SceneObject::Find("Pad")->GetComponent<EventTrigger>();
    // An assertion, since the calls below make sense only if both entries were read.
    ASSERT_EQ(trigger->Triggers().size(), 2u);
    PointerEventData data(nullptr);
    // Each handler must run only the entry whose eventID it matches. If both entries ran each
    // time, the list would hold four trigger calls instead of two.
    trigger->OnPointerDown(data);
    trigger->OnPointerUp(data);
    SceneObject::Find("Level")->GetComponent<Level>()->Win();
    EXPECT_THAT(board->calls, ElementsAre("AddPoints 7", "Say up", "SetFlag false"));
}

TEST_F(DocumentWiringTest, ABrokenWiredCallIsLoggedAndTheOthersStillRun)
{
    Load(R"({"objects": [
      {"id": "board", "name": "Board", "components": [{"type": "ScoreBoard"}]},
      {"name": "Play", "components": [{"type": "Button", "fields": {"_onClick": [
        {"target": {"ref": "board"}, "method": "Explode"},
        {"target": null, "method": "Reset"},
        {"target": {"ref": "board"}, "method": "Reset"}]}}]}]})");
    // Started after loading, so the errors it holds come from the click. The document itself loads
    // without failure, as Load checks, and a broken call shows only once it is invoked.
    LogCapture log;
    Click(SceneObject::Find("Play")->GetComponent<Button>());
    // The valid call stands last on purpose: it is reached only if the two broken ones before it
    // do not end the run.
    EXPECT_THAT(SceneObject::Find("Board")->GetComponent<ScoreBoard>()->calls, ElementsAre("Reset"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Board\" has no method \"Explode\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no target"));
}

TEST_F(DocumentWiringTest, MethodsRegisterOncePerTypeAndName)
{
    LogCapture log;
    // SetUp has already registered "Reset" for this type, so this is the second attempt and must
    // return false.
    EXPECT_FALSE(engine->GetRegistry().RegisterMethod<ScoreBoard>("Reset", &ScoreBoard::Reset));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "registered twice"));
}

// JSON keys are text, so the keys of the int map are written "1" and "20" and converted on
// reading. Both objects lack a parent, which the prefab test below also relies on.
const char* kWiredLevel = R"({"objects": [
  {"id": "spot", "name": "Spot"},
  {"name": "Level", "components": [{"type": "Level", "fields": {
    "_difficulty": "Hard", "_scores": {"anna": 3, "ben": 5}, "_names": {"1": "one", "20": "twenty"},
    "_spots": {"start": {"ref": "spot"}, "none": null}, "_next": "Menu"}}]}]})";

TEST_F(DocumentWiringTest, EnumsByNameMapsAndSceneNamesReadAndSurviveACopy)
{
    Load(kWiredLevel);
    auto* level = SceneObject::Find("Level")->GetComponent<Level>();
    EXPECT_EQ(level->_difficulty, Difficulty::Hard);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(level->_scores, (std::map<std::string, int>{{"anna", 3}, {"ben", 5}}));
    EXPECT_EQ(level->_names, (std::map<int, std::string>{{1, "one"}, {20, "twenty"}}));
    // Checked before the lookups, because operator[] inserts a missing key: without this, an
    // absent "none" would look just like one read as null.
    ASSERT_EQ(level->_spots.size(), 2u);
    EXPECT_EQ(level->_spots["start"].Get(), SceneObject::Find("Spot"));
    EXPECT_FALSE(level->_spots["none"]);
    EXPECT_EQ(level->_next.name, "Menu");

    auto* copy = Instantiate(level)->GetComponent<Level>();
    EXPECT_EQ(copy->_difficulty, Difficulty::Hard);
    EXPECT_EQ(copy->_scores, level->_scores);
    EXPECT_EQ(copy->_names, level->_names);
    EXPECT_EQ(copy->_next, level->_next);

    // Written back by name, never as a number or a build index.
    auto written = SceneDocument::FromObjects({level->GetSceneObject()})->ToJson();
    EXPECT_THAT(written, HasSubstr(R"("_difficulty": "Hard")"));
    EXPECT_THAT(written, HasSubstr(R"("_next": "Menu")"));
    // The int key 20 has to turn back into text for the JSON object.
    EXPECT_THAT(written, HasSubstr(R"("20": "twenty")"));
}

TEST_F(DocumentWiringTest, BadEnumNamesMapKeysAndSceneNumbersFailTheDocument)
{
    struct Case {
        const char* fields;
        const char* message;
    };
    // One case for each way to go wrong: an unknown enum name, an enum given as a bool, a key that
    // is no int, an array for a map, and a number for a scene.
    for (auto c : {Case{R"({"_difficulty": "Medium"})", "unknown value \"Medium\" (one of Easy, Hard)"},
                   Case{R"({"_difficulty": true})", "expected the name of a value"},
                   Case{R"({"_names": {"x": "?"}})", "\"x\" is no valid key"},
                   Case{R"({"_scores": [1, 2]})", "expected an object of keys and values"},
                   Case{R"({"_next": 3})", "expected a text"}}) {
        std::string error;
        // The pieces form a whole document around the faulty fields. Passing the error pointer
        // tells Load that failure is expected.
        auto roots = Load(std::string(R"({"objects": [{"name": "Bad", "components": [{"type": "Level", "fields": )") +
                              c.fields + "}]}]}",
                          &error);
        EXPECT_TRUE(roots.empty()) << c.fields;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.fields;
        // A failed load must leave no half-made object in the scene.
        EXPECT_FALSE(SceneObject::Find("Bad")) << c.fields;
    }
}

TEST_F(DocumentWiringTest, APrefabsRootFieldsReadWithoutMakingAnything)
{
    std::string error;
    auto prefab = Prefab::Parse(kWiredLevel, &error, "level");
    ASSERT_FALSE(prefab) << "two roots are no prefab";
    // Here "spot" names "root" as its parent, leaving a single root. Target stands before Level,
    // so the read has to pick the component by type name and not take the first.
    prefab = Prefab::Parse(R"({"objects": [
      {"id": "root", "name": "LevelRoot", "components": [{"type": "Target"}, {"type": "Level", "fields": {
        "_difficulty": "Hard", "_scores": {"anna": 3}, "_next": "Menu", "_spots": {"start": {"ref": "spot"}}}}]},
      {"id": "spot", "name": "Spot", "parent": "root"}]})",
                           &error, "level");
    ASSERT_TRUE(prefab) << error;
    LevelSettings settings;
    ASSERT_TRUE(prefab->ReadRootFields("Level", settings, &error)) << error;
    EXPECT_EQ(settings.difficulty, Difficulty::Hard);
    EXPECT_EQ(settings.scores, (std::map<std::string, int>{{"anna", 3}}));
    EXPECT_EQ(settings.next.name, "Menu");
    // The key survives even though its reference has nothing to resolve to.
    ASSERT_EQ(settings.spots.size(), 1u);
    EXPECT_FALSE(settings.spots["start"]); // nothing was made to point at
    EXPECT_FALSE(SceneObject::Find("LevelRoot"));
    EXPECT_FALSE(SceneObject::Find("Spot"));

    EXPECT_FALSE(prefab->ReadRootFields("ScoreBoard", settings, &error));
    EXPECT_THAT(error, HasSubstr("its root has no ScoreBoard"));
    // Lives on the stack, outside any scene object; reading fields needs no more than that.
    Target target;
    ASSERT_TRUE(prefab->ReadRootFields(target, &error)) << error; // by the type's registered name
    // The document gives this Target no fields, so the member keeps its default.
    EXPECT_EQ(target._value, 0);
}

// Two game modules, each with a ball of its own.
namespace fakes_a {
class Ball : public Behaviour {
public:
    // Three values tell the origins apart: 1 is the default, 2 comes from a document and 3 from
    // the factory below.
    int _size = 1;
    template <class V>
    void Fields(V& v)
    {
        v("_size", _size);
    }
};
void Register(Registry& r)
{
    // Names registered through m get the module's prefix, so "Ball" becomes "FakesA.Ball".
    auto m = r.ForModule("FakesA");
    m.RegisterComponent<Ball>("Ball");
    // One type under a second name, set up by its own factory.
    m.RegisterComponent<Ball>("BigBall", std::function<Ball*(SceneObject&)>([](SceneObject& o) {
                                  // The factory adds the component to the object itself and
                                  // returns it ready set up.
                                  auto* b = o.AddComponent<Ball>();
                                  b->_size = 3;
                                  return b;
                              }));
}
} // namespace fakes_a
namespace fakes_b {
// Shares only its short name with the other Ball; to the registry it is a different type.
class Ball : public Behaviour {};
void Register(Registry& r) { r.ForModule("FakesB").RegisterComponent<Ball>("Ball"); }
} // namespace fakes_b

TEST_F(DocumentWiringTest, TwoModulesCannotShareATypeNameButEachHasItsPrefix)
{
    auto& r = engine->GetRegistry();
    {
        LogCapture log;
        // Registered on the registry itself, so the name has no prefix and both modules' types
        // compete for it.
        EXPECT_TRUE(r.RegisterComponent<fakes_a::Ball>("Ball"));
        EXPECT_FALSE(r.RegisterComponent<fakes_b::Ball>("Ball"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Component type name \"Ball\" is taken by another type"));
        auto roots = Load(R"({"objects": [{"name": "Old", "components": [{"type": "Ball"}]}]})");
        EXPECT_TRUE(SceneObject::Find("Old")->GetComponent<fakes_a::Ball>()); // the first stays
    }
    fakes_a::Register(r);
    fakes_b::Register(r);
    Load(R"({"objects": [
      {"name": "A", "components": [{"type": "FakesA.Ball", "fields": {"_size": 2}}]},
      {"name": "B", "components": [{"type": "FakesB.Ball"}]},
      {"name": "Big", "components": [{"type": "FakesA.BigBall"}]}]})");
    EXPECT_EQ(SceneObject::Find("A")->GetComponent<fakes_a::Ball>()->_size, 2);
    EXPECT_TRUE(SceneObject::Find("B")->GetComponent<fakes_b::Ball>());
    auto* big = SceneObject::Find("Big")->GetComponent<fakes_a::Ball>();
    // The document gives no fields for this one, so the factory's 3 must still stand.
    EXPECT_EQ(big->_size, 3);
    // The type has three names by now, so the component has to remember which one it was made
    // under.
    EXPECT_EQ(big->RegisteredTypeName(), "FakesA.BigBall");
    EXPECT_THAT(r.ComponentTypeNames(typeid(fakes_a::Ball)), ElementsAre("Ball", "FakesA.Ball", "FakesA.BigBall"));

    // Copies are made through the name the original was made under.
    auto* copy = Instantiate(big)->GetComponent<fakes_a::Ball>();
    EXPECT_EQ(copy->RegisteredTypeName(), "FakesA.BigBall");
    EXPECT_EQ(copy->_size, 3);
    EXPECT_THAT(SceneDocument::FromObjects({big->GetSceneObject()})->ToJson(), HasSubstr("\"FakesA.BigBall\""));
}

namespace listed {
class Ball : public Behaviour {};
class Goal : public Behaviour {};
// The registered name is the spelling written in the list, so the alias below is what documents
// use for this instantiation.
template <class A, class B>
class Pair : public Behaviour {};
using BallGoal = Pair<Ball, Goal>;
} // namespace listed

TEST_F(DocumentWiringTest, AWrittenListRegistersEachTypeUnderItsOwnNameAndAMiscountedListNone)
{
    using namespace listed;
    // Only commas outside angle brackets and parentheses separate entries, and spaces around an
    // entry are dropped. The text therefore gives four entries, although it holds six commas.
    EXPECT_THAT(SplitTypeList(" Ball,Goal , Pair<Ball, Pair<Goal, Ball>>, std::function<void(int, int)> "),
                ElementsAre("Ball", "Goal", "Pair<Ball, Pair<Goal, Ball>>", "std::function<void(int, int)>"));
    // Empty text gives no entries, rather than one empty name.
    EXPECT_TRUE(SplitTypeList("").empty());

    auto& r = engine->GetRegistry();
    auto module = r.ForModule("Listed");
    bool listed = VELMORA_REGISTER_COMPONENTS(module, Ball, BallGoal);
    EXPECT_TRUE(listed);
    EXPECT_THAT(r.ComponentTypeNames(typeid(Ball)), ElementsAre("Listed.Ball"));
    EXPECT_THAT(r.ComponentTypeNames(typeid(BallGoal)), ElementsAre("Listed.BallGoal"));
    Load(R"({"objects": [{"name": "Pitch", "components": [{"type": "Listed.Ball"}, {"type": "Listed.BallGoal"}]}]})");
    EXPECT_TRUE(SceneObject::Find("Pitch")->GetComponent<BallGoal>());

    // A taken name is refused alone; the rest of the list still registers.
    {
        LogCapture log;
        // Goal takes the plain name "Ball" first, which sets up the clash for the list on the next
        // line.
        EXPECT_TRUE(r.RegisterComponent<Goal>("Ball"));
        bool again = VELMORA_REGISTER_COMPONENTS(r, Goal, Ball);
        // False means that at least one name was refused, not that nothing was registered: Goal
        // still gets its own name.
        EXPECT_FALSE(again);
        EXPECT_THAT(r.ComponentTypeNames(typeid(Goal)), ElementsAre("Ball", "Goal"));
    }
    // Names that do not pair one to one with the types register nothing.
    LogCapture log;
    using BallBall = Pair<Ball, Ball>;
    // Called without the macro so that names and types can disagree: the text splits into two
    // names for one type. The counts are compared before anything is registered, so not even
    // "Twice" is taken.
    EXPECT_FALSE(module.RegisterComponents<BallBall>("Twice, Over"));
    EXPECT_TRUE(r.ComponentTypeNames(typeid(BallBall)).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A component list names 2 types but lists 1"));
}

namespace taken_midway {
class First : public Behaviour {};
class Second : public Behaviour {};
class Third : public Behaviour {};
class Squatter : public Behaviour {};
} // namespace taken_midway

// A name taken in the middle of a list is refused with its line; the types after it still
// register, so one clash does not leave a module's later components unknown to its documents.
TEST_F(DocumentWiringTest, ATakenNameInTheMiddleOfAWrittenListLeavesTheNamesAfterItRegistered)
{
    using namespace taken_midway;
    auto& r = engine->GetRegistry();
    // The dotted name is given whole to the registry and is the same name the module's prefix
    // would form for Second.
    ASSERT_TRUE(r.RegisterComponent<Squatter>("Midway.Second"));
    auto module = r.ForModule("Midway");
    LogCapture log;
    bool listed = VELMORA_REGISTER_COMPONENTS(module, First, Second, Third);
    EXPECT_FALSE(listed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Component type name \"Midway.Second\" is taken by another type"));
    EXPECT_THAT(r.ComponentTypeNames(typeid(First)), ElementsAre("Midway.First"));
    // Second was offered only under the taken name, so it ends up with none at all.
    EXPECT_TRUE(r.ComponentTypeNames(typeid(Second)).empty());
    EXPECT_THAT(r.ComponentTypeNames(typeid(Third)), ElementsAre("Midway.Third"));
    // Using the types on both sides of the clash in a document shows that they can be created, not
    // just listed.
    Load(R"({"objects": [{"name": "Row", "components": [{"type": "Midway.First"}, {"type": "Midway.Third"}]}]})");
    SceneObject* row = SceneObject::Find("Row");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->GetComponent<Third>());
}

} // namespace
} // namespace engine::test
