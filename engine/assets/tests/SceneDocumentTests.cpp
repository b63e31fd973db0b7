/*
 * Follows scene content from JSON text to a parsed document, from there to live objects or a
 * loaded scene, and back again through writing out and cloning. The fixture registers the test
 * components, resets their shared wake counter and writes two resource files, so that documents
 * can name the assets "notes" and "spawn". Refusals come in two stages: Parse turns away broken
 * structure, unknown ids, layers and transforms out of range and oversized documents, while
 * Instantiate turns away component field values, missing assets and references that do not fit.
 * Scene loads are followed by engine steps before their outcome is checked.
 */
#include "engine/assets/DataAssets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/tests/TestComponents.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// The two objects refer to each other in both directions, and root names "child" before it is
// listed. The field decides what a reference becomes: the same {"ref": "child"} gives the object
// in _target, its Mover in _peer and its transform in _anchor. The way back is written twice: by
// the component's own id ("rootMover") and by object id plus component type. An asset is likewise
// named both ways, as a bare key in _notes and as {"asset": ...} in _spawn.
const char* kLevel = R"({
  "name": "Level",
  "objects": [
    {"id": "root", "name": "Root", "tag": "Respawn", "layer": 3,
     "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
     "components": [
       {"type": "Mover", "id": "rootMover", "fields": {
          "_speed": 4.5, "_count": 7, "_loop": true, "_label": "hero", "_direction": [0, 1, 0],
          "_turn": [0, 0, 45], "_tint": "#FF000080", "_mode": 2,
          "_limits": {"low": -1, "high": 5, "steps": [1, 2, 3]},
          "_target": {"ref": "child"}, "_peer": {"ref": "child"}, "_anchor": {"ref": "child"},
          "_waypoints": [{"ref": "root"}, null, {"ref": "child"}],
          "_notes": "notes", "_spawn": {"asset": "spawn"}}}]},
    {"id": "child", "name": "Child", "parent": "root", "active": false,
     "transform": {"type": "BoxTransform", "position": [0, 1, 0], "fields": {"_size": [20, 30]}},
     "components": [
       {"type": "Mover", "fields": {"_speed": 2, "_peer": {"ref": "rootMover"}}},
       {"type": "Marker", "enabled": false, "fields": {"_value": 9, "_mover": {"ref": "root", "component": "Mover"}}},
       {"type": "Plain"}]}
  ]})";

// The references run both ways between "s" and "part". The ids mean something only inside one
// copy, so two instances of this prefab must each end up with their own pair.
const char* kSpawn = R"({"objects": [
    {"id": "s", "name": "Spawned", "components": [{"type": "Mover", "fields": {"_target": {"ref": "part"}, "_label": "spawned"}}]},
    {"id": "part", "name": "Part", "parent": "s", "components": [{"type": "Marker", "fields": {"_mover": {"ref": "s"}}}]}]})";

class SceneDocumentTest : public EngineTest {
protected:
    void SetUp() override
    {
        // Runs first because the lines below use the engine and dataDir that come from the base
        // fixture.
        EngineTest::SetUp();
        RegisterTestTypes(*engine);
        // The counter is static and would carry over from an earlier test in the same process,
        // while tests here compare it with exact numbers.
        Mover::awakeCount = 0;
        resources = dataDir / "resources";
        // A key leaves out the ending: this file is loaded as "notes", and the one below as
        // "spawn".
        ASSERT_TRUE(Files::WriteAtomic(resources / "notes.txt", "some notes"));
        ASSERT_TRUE(Files::WriteAtomic(resources / "spawn.prefab.json", kSpawn));
        Resources::SetRootPath(resources);
    }
    std::shared_ptr<SceneDocument> Parse(const char* text)
    {
        // ASSERT_ macros can only be used in functions that return void, so a refused text is
        // recorded with EXPECT_ and null is handed back to the caller.
        std::string error;
        auto doc = SceneDocument::Parse(text, &error, "test");
        EXPECT_TRUE(doc) << error;
        return doc;
    }
    // Root of the resource keys. Tests write further files under it and then load them by their
    // path relative to it.
    std::filesystem::path resources;
};

TEST_F(SceneDocumentTest, LoadsObjectsComponentsFieldsAndReferences)
{
    auto doc = Parse(kLevel);
    ASSERT_TRUE(doc);
    std::string error;
    // The returned operation is null when the document is refused up front; otherwise it is
    // finished by stepping the engine, and its own Error() tells how the load went.
    auto op = SceneDocument::LoadScene(doc, "Level", LoadSceneMode::Single, nullptr, &error);
    ASSERT_TRUE(op) << error;
    Step(2);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->Error(), "");
    ASSERT_EQ(SceneManager::GetActiveScene()->Name(), "Level");

    SceneObject* root = SceneObject::Find("Root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Tag(), "Respawn");
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(root->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(root->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(root->GetTransform()->LocalEulerAngles().y, 90, 1e-3);
    auto* m = root->GetComponent<Mover>();
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->_speed, 4.5f);
    EXPECT_EQ(m->awakeSpeed, 4.5f); // Awake ran after the fields were set
    EXPECT_EQ(m->_count, 7);
    EXPECT_TRUE(m->_loop);
    EXPECT_EQ(m->_label, "hero");
    EXPECT_EQ(m->_direction, Vector3(0, 1, 0));
    EXPECT_NEAR(m->_turn.EulerAngles().z, 45, 1e-3);
    // The last two hex digits are the alpha: 0x80 is 128, so 128/255, about 0.5.
    EXPECT_EQ(m->_tint, Color(1, 0, 0, 128 / 255.0f));
    // The document gives an enum by its number; 2 is Fly.
    EXPECT_EQ(m->_mode, Mode::Fly);
    EXPECT_EQ(m->_limits.high, 5);
    EXPECT_EQ(m->_limits.steps, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(m->_notes);
    EXPECT_EQ(m->_notes->Text(), "some notes");
    ASSERT_TRUE(m->_spawn);

    SceneObject* child = m->_target.Get();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->Name(), "Child");
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(child->GetTransform()->Parent(), root->GetTransform());
    // The "type" in the child's transform chose the class, and its "fields" filled _size; position
    // and parent work as for a plain transform.
    auto* box = dynamic_cast<BoxTransform*>(child->GetTransform());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_size, Vector2(20, 30));
    EXPECT_EQ(m->_anchor.Get(), box);
    // The null in the middle keeps its place as an empty reference. If it were dropped, the
    // reference to the child would move from index 2 to 1.
    ASSERT_EQ(m->_waypoints.size(), 3u);
    EXPECT_EQ(m->_waypoints[0].Get(), root);
    EXPECT_EQ(m->_waypoints[1].Get(), nullptr);
    EXPECT_EQ(m->_waypoints[2].Get(), child);
    auto* childMover = child->GetComponent<Mover>();
    EXPECT_EQ(m->_peer.Get(), childMover);
    // Resolved through the component id "rootMover", whereas the marker's _mover below reaches the
    // same Mover through the object id and a type name.
    EXPECT_EQ(childMover->_peer.Get(), m);
    auto* marker = child->GetComponent<Marker>();
    EXPECT_EQ(marker->_value, 9);
    EXPECT_EQ(marker->_mover.Get(), m);
    EXPECT_FALSE(marker->Enabled());
    EXPECT_TRUE(child->GetComponent<Plain>());
    EXPECT_EQ(Mover::awakeCount, 1); // the inactive child did not wake
}

TEST_F(SceneDocumentTest, RoundTripKeepsEverythingAndPrefabCopiesAreRemapped)
{
    auto doc = Parse(kLevel);
    std::vector<SceneObject*> roots;
    std::string error;
    // Only objects without a parent are reported in `roots`, so the two objects of the level give
    // one entry.
    ASSERT_TRUE(doc->Instantiate(nullptr, nullptr, &roots, &error)) << error;
    ASSERT_EQ(roots.size(), 1u);

    // Written out and read again, the objects come back the same.
    auto written = SceneDocument::FromObjects(roots, "Again");
    auto reread = SceneDocument::Parse(written->ToJson(), &error);
    ASSERT_TRUE(reread) << error;
    // The first copy goes before the second is made, so whatever the second holds must have come
    // from the written text and not from objects still alive.
    Object::DestroyImmediate(roots[0]);
    std::vector<SceneObject*> again;
    ASSERT_TRUE(reread->Instantiate(nullptr, nullptr, &again, &error)) << error << written->ToJson();
    auto* m = again[0]->GetComponent<Mover>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->_label, "hero");
    EXPECT_EQ(m->_limits.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m->_target->Name(), "Child");
    // The reference was written out as an id and resolved anew: it must lead to the Mover of the
    // new child, not merely to one with equal values.
    EXPECT_EQ(m->_peer.Get(), m->_target->GetComponent<Mover>());
    EXPECT_EQ(m->_notes->Text(), "some notes"); // by its key
    EXPECT_EQ(dynamic_cast<BoxTransform*>(m->_target->GetTransform())->_size, Vector2(20, 30));
    EXPECT_FALSE(m->_target->GetComponent<Marker>()->Enabled());

    // A prefab made inside the scene: its inner references point into the new copy.
    SceneObject* spawned = m->_spawn->Instantiate(again[0]->GetTransform());
    // The argument becomes the parent, which puts this instance inside the tree that is cloned
    // further down.
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->GetTransform()->Parent(), again[0]->GetTransform());
    auto* sm = spawned->GetComponent<Mover>();
    EXPECT_EQ(sm->_label, "spawned");
    EXPECT_EQ(sm->_target->GetTransform()->Parent(), spawned->GetTransform());
    EXPECT_EQ(sm->_target->GetComponent<Marker>()->_mover.Get(), sm);
    // Made without a parent, so it stays outside the tree under again[0]. Its target differs from
    // that of the first instance although both come from the same ids.
    SceneObject* second = m->_spawn->Instantiate();
    EXPECT_NE(second->GetComponent<Mover>()->_target.Get(), sm->_target.Get());

    // Instantiate of a live tree: inside references to the copy, outside ones kept.
    auto* marker = m->_target->GetComponent<Marker>();
    auto* outside = second->GetComponent<Mover>();
    marker->_mover = outside; // points out of the tree that is copied below
    // The source tree now holds the level, the spawned prefab and one reference leading out of it,
    // so a single clone shows all three treatments.
    SceneObject* copy = Instantiate(again[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), again[0]->Name() + "(Clone)");
    auto* cm = copy->GetComponent<Mover>();
    EXPECT_NE(cm, m);
    EXPECT_EQ(cm->_target->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_EQ(cm->_peer.Get(), cm->_target->GetComponent<Mover>());
    // A full circle: from the copied root Mover to the copied child's Mover and back. Had either
    // half kept its old target, this would end at m or at another object.
    EXPECT_EQ(cm->_peer->_peer.Get(), cm);
    EXPECT_EQ(cm->_target->GetComponent<Marker>()->_mover.Get(), outside); // external: kept
    // The prefab instance under the original was copied too, with its inside references.
    Transform* copiedSpawn = copy->GetTransform()->Find("Spawned(Clone)");
    ASSERT_TRUE(copiedSpawn);
    auto* csm = copiedSpawn->GetSceneObject()->GetComponent<Mover>();
    EXPECT_NE(csm, sm);
    EXPECT_EQ(csm->_target->GetTransform()->Parent(), copiedSpawn);
    EXPECT_EQ(cm->_notes, m->_notes);                                   // assets are shared
    EXPECT_EQ(copy->GetTransform()->Position(), again[0]->GetTransform()->Position());
    // Given a component instead of an object, Instantiate returns the matching component of the
    // copy, here with the same _value.
    auto* copiedMarker = Instantiate(marker);
    ASSERT_TRUE(copiedMarker);
    EXPECT_EQ(copiedMarker->_value, 9);
    EXPECT_NE(copiedMarker, marker);
}

TEST_F(SceneDocumentTest, MalformedDocumentsFailClearlyAndLoadNothing)
{
    struct Case {
        const char* text;
        // A distinctive part of the expected error. It ties each row to its own reason, so a
        // document refused for some other reason still fails the test.
        const char* message;
    };
    // One defect per row. For the large layer: 4294967304 is 2^32 + 8, which cut down to 32 bits
    // would pass as layer 8, so the range has to be judged on the full number.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {R"({"objects": 3})", "\"objects\" array"},
        {R"({"objects": [{"id": "a"}, {"id": "a"}]})", "used twice"},
        {R"({"objects": [{"id": "a", "parent": "nobody"}]})", "unknown parent"},
        {R"({"objects": [{"id": "a", "parent": "b"}, {"id": "b", "parent": "a"}]})", "cycle"},
        {R"({"objects": [{"components": [{"type": "Mover", "fields": {"_target": {"ref": "ghost"}}}]}]})", "unknown id"},
        {R"({"objects": [{"transform": {"position": [1, 2]}}]})", "position"},
        {R"({"objects": [{"components": [{"fields": {}}]}]})", "needs a \"type\""},
        {R"({"objects": [{"layer": "x"}]})", "\"layer\" must be a whole number from 0 to 31, not \"x\""},
        // Beyond an int it wrapped round into some small layer; beyond 31 a mask shifted past its bits.
        {R"({"objects": [{"layer": 4294967304}]})", "\"layer\" must be a whole number from 0 to 31, not 4294967304"},
        {R"({"objects": [{"layer": 32}]})", "\"layer\" must be a whole number from 0 to 31, not 32"},
        {R"({"objects": [{"layer": 40}]})", "\"layer\" must be a whole number from 0 to 31, not 40"},
        {R"({"objects": [{"layer": -1}]})", "\"layer\" must be a whole number from 0 to 31, not -1"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SceneDocument::Parse(c.text, &error, "bad")) << c.text;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.text;
    }

    // Gives the failed loads below a scene with a known name and object that must survive them.
    SceneManager::LoadSceneFromBuilder("Before", [](Scene&) { SceneObject::Create("Keep"); }, LoadSceneMode::Single);
    Step(2);
    // Unknown types are found before any scene load starts: the old scene stays.
    auto unknown = Parse(R"({"objects": [{"name": "A", "components": [{"type": "Mover"}]},
                                         {"name": "B", "components": [{"type": "NoSuchThing"}]}]})");
    std::string error;
    // Parse accepted the document, since component types are looked up only here. Object A is
    // valid and B is not, yet no operation is returned and the reason goes both to `error` and to
    // the log.
    EXPECT_FALSE(SceneDocument::LoadScene(unknown, "Broken", LoadSceneMode::Single, nullptr, &error));
    EXPECT_THAT(error, HasSubstr("unknown component type \"NoSuchThing\""));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "NoSuchThing"));
    // Time for a load that was started by mistake to take effect; without it the old scene would
    // still be there and the checks below would prove nothing.
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Before");
    EXPECT_TRUE(SceneObject::Find("Keep"));
    EXPECT_FALSE(SceneObject::Find("A"));

    // A field value of the wrong kind: everything made is taken away again.
    auto wrongKind = Parse(R"({"objects": [{"name": "A", "components": [{"type": "Mover"}]},
                                           {"name": "B", "components": [{"type": "Mover", "fields": {"_speed": "fast"}}]}]})");
    // Taken before the attempt, since the document fails at its second object, after a valid first
    // one.
    int before = SceneManager::GetActiveScene()->ObjectCount();
    EXPECT_FALSE(wrongKind->Instantiate(nullptr, nullptr, nullptr, &error));
    EXPECT_THAT(error, HasSubstr("_speed: expected a number"));
    // A frame passes before counting, so the removal may be completed during that frame.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->ObjectCount(), before);
    EXPECT_FALSE(SceneObject::Find("A"));
    // A's Mover is valid and comes before the faulty one, so a count of zero means waking waits
    // until the whole document has been filled in.
    EXPECT_EQ(Mover::awakeCount, 0); // nothing woke

    // Missing assets and references that do not fit are errors too.
    auto missing = Parse(R"({"objects": [{"components": [{"type": "Mover", "fields": {"_notes": "nowhere"}}]}]})");
    // The key is well formed and Parse lets it through; only looking the asset up shows that it is
    // not there.
    EXPECT_FALSE(missing->Instantiate(nullptr, nullptr, nullptr, &error));
    EXPECT_THAT(error, HasSubstr("asset \"nowhere\" not found"));
    auto misfit = Parse(R"({"objects": [{"id": "a", "components": [{"type": "Marker", "fields": {"_mover": {"ref": "a"}}}]}]})");
    // The id "a" exists, so Parse is content. But that object carries only a Marker, and _mover
    // needs a Mover.
    EXPECT_FALSE(misfit->Instantiate(nullptr, nullptr, nullptr, &error));
    EXPECT_THAT(error, HasSubstr("does not fit"));

    // Unknown field names only warn.
    auto extra = Parse(R"({"objects": [{"components": [{"type": "Mover", "fields": {"_speeed": 3}}]}]})");
    EXPECT_TRUE(extra->Instantiate(nullptr, nullptr, nullptr, &error));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no field \"_speeed\""));
}

// The first and the last of the 32 layers a mask holds are layers like any other.
TEST_F(SceneDocumentTest, TheFirstAndLastLayerOfAMaskAreTaken)
{
    // An empty scene for the objects made below, which no other object shares.
    SceneManager::LoadSceneFromBuilder("Layers", [](Scene&) {}, LoadSceneMode::Single);
    Step(2);
    for (const int layer : {0, 31}) {
        SCOPED_TRACE(layer);
        // The object of the first round is still alive in the second, so each needs its own name
        // for Find to return the right one.
        const std::string name = "Layer" + std::to_string(layer);
        const std::string text =
            R"({"objects": [{"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + "}]}";
        auto doc = Parse(text.c_str());
        ASSERT_TRUE(doc);
        std::string error;
        ASSERT_TRUE(doc->Instantiate(nullptr, nullptr, nullptr, &error)) << error;
        SceneObject* made = SceneObject::Find(name);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Layer(), layer);
    }
}

// An object placed or sized beyond any screen (a billion units out, a size of -2^31) is damage:
// the document is refused with the object and the field; what scenes use stands.
TEST_F(SceneDocumentTest, ObjectsPlacedOrSizedFarBeyondAnyScreenAreRefusedWithTheObjectAndField)
{
    struct Case {
        // The members inside the braces of the transform, without the braces.
        const char* transform;
        const char* message; // empty: read
    };
    // Every refusal here comes from Parse, before any object exists. 1e308 is still a finite
    // double but far beyond a float, and large values are reported in shortened form:
    // 9223372036854775807 as 9.223372037e+18. The last row stays within the 1000000 units, with
    // 11340 as its largest value, and is read.
    const Case cases[] = {
        {R"("position": [-1000000000, 0, 0])", "object 0 (\"A\"): transform: position: -1000000000 lies beyond the 1000000 units"},
        {R"("position": [0, 9223372036854775807, 0])", "object 0 (\"A\"): transform: position: 9.223372037e+18 lies beyond"},
        {R"("scale": [1, 1e308, 1])", "object 0 (\"A\"): transform: scale: 1e+308 lies beyond"},
        {R"("type": "RectTransform", "fields": {"_sizeDelta": [-2147483648, 100]})",
         "object 0 (\"A\"): transform: _sizeDelta: -2147483648 lies beyond"},
        {R"("position": [11340, -5000, -10], "scale": [2, 2, 1], "fields": {"_sizeDelta": [11340, 1080]})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transform);
        std::string error;
        auto doc = SceneDocument::Parse(R"({"objects": [{"name": "A", "transform": {)" + std::string(c.transform) + "}}]}", &error,
                                        "Games/level/Main.kern");
        // An empty message starts with its terminating zero, which marks a row that must be read.
        if (!*c.message) {
            EXPECT_TRUE(doc) << error;
            continue;
        }
        EXPECT_FALSE(doc);
        EXPECT_THAT(error, HasSubstr("Games/level/Main.kern: "));
        EXPECT_THAT(error, HasSubstr(c.message));
    }
}

// What a component cannot hold is refused with the file, the object, the component and the
// field: numbers beyond a field's range, counts below zero or beyond any game, outsized texts,
// keys that climb out of the content, and documents too large to read.
TEST_F(SceneDocumentTest, ContentAComponentCannotHoldIsRefusedWithItsField)
{
    struct Case {
        // Owns its text, unlike the tables above: one row is put together at run time, and a plain
        // pointer into that temporary would dangle once the table is built.
        std::string fields;
        const char* message;
    };
    // The whole numbers fail at different steps: 2000000 fits the field but exceeds the 100000
    // allowed for a count, 9223372036854775807 fits 64 signed bits but not the field, and
    // 18446744073709551615 does not fit those either. The text is 300 * 1024 = 307200 bytes
    // against 256 * 1024 = 262144. A nested value is named by its full path, down to the index in
    // steps[1].
    const Case cases[] = {
        {R"("_count": -3)", "Mover._count: a count cannot be negative (-3)"},
        {R"("_count": 2000000)", "Mover._count: a count of 2000000 is more than the 100000"},
        {R"("_count": 9223372036854775807)", "Mover._count: the number 9223372036854775807 does not fit the field"},
        {R"("_count": 18446744073709551615)", "Mover._count: the number 18446744073709551615 is too large"},
        {R"("_count": 1e300)", "Mover._count: expected a whole number"},
        {R"("_speed": 1e300)", "Mover._speed: a number beyond the range of the field"},
        {R"("_direction": [1e300, 0, 0])", "Mover._direction: expected [x, y, z]"},
        {R"("_limits": {"steps": [1, 1e30]})", "Mover._limits.steps[1]: expected a whole number"},
        {R"("_label": ")" + std::string(300 * 1024, 'x') + "\"", "Mover._label: a text of 307200 bytes, more than the 262144"},
        {R"("_notes": "../../../../etc/passwd")", "Mover._notes: the asset key \"../../../../etc/passwd\" climbs out"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto doc = SceneDocument::Parse(R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {)" + c.fields + "}}]}]}",
                                        &error, "Games/level/Main.kern");
        // The documents are well formed, so Parse takes them; field values are judged in
        // Instantiate.
        ASSERT_TRUE(doc) << error;
        EXPECT_FALSE(doc->Instantiate(nullptr, nullptr, nullptr, &error));
        // Cut short because one row holds 300 KB of text that would flood the test output.
        EXPECT_THAT(error, HasSubstr(c.message)) << c.fields.substr(0, 80);
        EXPECT_THAT(error, HasSubstr("Games/level/Main.kern object 0 (\"A\")")) << "the file and the object";
        // The file name must lead the message once and not be put in front a second time on the
        // way out.
        EXPECT_EQ(error.find("Main.kern: Games/level/Main.kern"), std::string::npos) << "the file once: " << error.substr(0, 200);
    }
    std::string error;
    // The name alone fills the limit of 16 * 1024 * 1024 = 16777216 bytes, so the JSON around it
    // takes the document over. The message reports the size of the whole text, not of the name.
    const std::string large = R"({"objects": [{"name": ")" + std::string(kMaxDocumentBytes, 'x') + "\"}]}";
    EXPECT_FALSE(SceneDocument::Parse(large, &error, "Games/level/Main.kern"));
    EXPECT_THAT(error, HasSubstr("Games/level/Main.kern: the document is " + std::to_string(large.size()) +
                                 " bytes, more than the 16777216 a document may hold"));

    // A count's "none" (-1) stands, and so does a field's own value when the document leaves it out.
    {
        // The one negative value a count may bring from content; -3 in the table above is refused.
        auto doc = SceneDocument::Parse(R"({"objects": [{"name": "B", "components": [{"type": "Mover", "fields": {"_count": -1}}]}]})",
                                        &error, "Games/level/Main.kern");
        ASSERT_TRUE(doc) << error;
        EXPECT_TRUE(doc->Instantiate(nullptr, nullptr, nullptr, &error)) << error;
    }

    // The values of live objects are copied as they stand: the count rule is for content only.
    auto* original = SceneObject::Create("Live")->AddComponent<Mover>();
    // Put on the live object directly. The same -7 in a document would be refused, so cloning must
    // not apply the content rules to the values it copies.
    original->_count = -7;
    SceneObject* copy = Instantiate(original->GetSceneObject(), nullptr, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<Mover>()->_count, -7);
}

// Count fields as games name them, and one whose own value is below a count's "none".
class Tally : public Behaviour {
public:
    // The three names differ in form: a leading underscore with camel case, camel case alone, and
    // a field whose own value of -3 lies below the -1 that content may use.
    int _itemCount = 0;
    int roundsCount = 0;
    int _spareCount = -3;
    template <class V>
    void Fields(V& v)
    {
        // Hands each name and member to the visitor in one chain of calls. Documents and error
        // messages use these names, so they must match the texts in the tests below.
        v("_itemCount", _itemCount)("roundsCount", roundsCount)("_spareCount", _spareCount);
    }
};

// The component of `type` in a one-object document from the game's content with `fields`;
// null with `error` set when the document is refused.
template <class T>
T* InstantiateFields(const char* type, const std::string& fields, std::string& error)
{
    // Both stages can refuse: Parse for the document and Instantiate for its fields. Either way
    // the caller gets null and reads the reason from `error`.
    auto doc = SceneDocument::Parse(std::string(R"({"objects": [{"name": "A", "components": [{"type": ")") + type +
                                        R"(", "fields": {)" + fields + "}}]}]}",
                                    &error, "Games/level/Main.kern");
    if (!doc) return nullptr;
    std::vector<SceneObject*> roots;
    // front() on an empty vector is undefined, so a document that made no root counts as refused
    // too.
    if (!doc->Instantiate(nullptr, nullptr, &roots, &error) || roots.empty()) return nullptr;
    return roots.front()->GetComponent<T>();
}

// A count is known by the last word of its name, in camel case as well as after a separator.
TEST_F(SceneDocumentTest, ACountNamedInCamelCaseIsRefusedWithItsField)
{
    // Tally is local to these tests and not among the types the fixture registers; without this
    // its type name would be unknown and the document refused for that reason.
    engine->GetRegistry().RegisterComponent<Tally>("Tally");
    struct Case {
        const char* fields;
        const char* message;
    };
    // Each row spells out Case because the type of a bare nested list could not be deduced in a
    // range-for.
    for (const Case& c : {Case{R"("_itemCount": -5)", "Tally._itemCount: a count cannot be negative (-5)"},
                          Case{R"("roundsCount": 200000)", "Tally.roundsCount: a count of 200000 is more than the 100000"}}) {
        SCOPED_TRACE(c.fields);
        std::string error;
        EXPECT_FALSE(InstantiateFields<Tally>("Tally", c.fields, error));
        EXPECT_THAT(error, HasSubstr(c.message));
        EXPECT_THAT(error, HasSubstr("Games/level/Main.kern object 0 (\"A\")"));
    }
    std::string error;
    // Both ends of what content may bring: the cap of 100000 itself and the "none" of -1.
    auto* fit = InstantiateFields<Tally>("Tally", R"("_itemCount": 100000, "roundsCount": -1)", error);
    ASSERT_TRUE(fit) << error;
    EXPECT_EQ(fit->_itemCount, 100000);
    EXPECT_EQ(fit->roundsCount, -1);
}

// Only what a document brings is judged: a count field it leaves out keeps the component's own
// value, even one below "none".
TEST_F(SceneDocumentTest, ACountFieldTheDocumentLeavesOutKeepsItsOwnValue)
{
    engine->GetRegistry().RegisterComponent<Tally>("Tally");
    std::string error;
    // Names one field of three. If the rule ran over every count of the finished component, the -3
    // that _spareCount starts with would make this fail.
    auto* tally = InstantiateFields<Tally>("Tally", R"("_itemCount": 4)", error);
    ASSERT_TRUE(tally) << error;
    EXPECT_EQ(tally->_itemCount, 4);
    EXPECT_EQ(tally->_spareCount, -3);
}

// A text of the cap is read whole; one byte more is refused with the file, object and field.
TEST_F(SceneDocumentTest, ATextOfTheCapIsReadAndOneByteMoreRefused)
{
    std::string error;
    // Each 'x' is one byte, so the label is exactly 262144 bytes long: the cap itself is still
    // allowed.
    auto* mover = InstantiateFields<Mover>("Mover", R"("_label": ")" + std::string(kMaxTextBytes, 'x') + "\"", error);
    ASSERT_TRUE(mover) << error.substr(0, 200);
    EXPECT_EQ(mover->_label.size(), kMaxTextBytes);

    // 262145 bytes, the smallest size that is refused; together with the case above it pins the
    // comparison to "more than".
    EXPECT_FALSE(InstantiateFields<Mover>("Mover", R"("_label": ")" + std::string(kMaxTextBytes + 1, 'x') + "\"", error));
    EXPECT_THAT(error, HasSubstr("Games/level/Main.kern object 0 (\"A\")"));
    EXPECT_THAT(error, HasSubstr("Mover._label: a text of 262145 bytes, more than the 262144 a text field may hold"));
}

// A key climbs out of the content only through a whole ".." step, at its end as anywhere else;
// dots inside a name are a name.
TEST_F(SceneDocumentTest, AssetKeysWithADotDotStepAreRefusedAndDotsInANameTaken)
{
    // The first name begins with two dots and the second has them in the middle; a plain search
    // for ".." in the key would refuse both.
    ASSERT_TRUE(Files::WriteAtomic(resources / "Textures" / "..x.txt", "in a folder"));
    ASSERT_TRUE(Files::WriteAtomic(resources / "a..b.txt", "in the root"));
    struct Case {
        const char* key;
        const char* text; // null: refused as climbing out
    };
    // "Textures/.." would only lead back to the root and "a/../.." one folder above it, yet both
    // are refused: the step itself counts, not where the path ends up.
    for (const Case& c : {Case{"Textures/..", nullptr}, Case{"a/../..", nullptr}, Case{"Textures/..x", "in a folder"},
                          Case{"a..b", "in the root"}}) {
        SCOPED_TRACE(c.key);
        std::string error;
        auto* mover = InstantiateFields<Mover>("Mover", R"("_notes": ")" + std::string(c.key) + "\"", error);
        if (!c.text) {
            EXPECT_FALSE(mover);
            EXPECT_THAT(error, HasSubstr("Mover._notes: the asset key \"" + std::string(c.key) + "\" climbs out"));
            continue;
        }
        ASSERT_TRUE(mover) << error;
        ASSERT_TRUE(mover->_notes);
        EXPECT_EQ(mover->_notes->Text(), c.text);
    }
}

TEST_F(SceneDocumentTest, ScenesLoadAdditivelyAndByNameOrBuildIndex)
{
    auto doc = Parse(R"({"objects": [{"name": "FromDoc", "components": [{"type": "Mover"}]}]})");
    // Registers the document under a name and returns its build index. The test loads it by index
    // first and by name later.
    int index = SceneDocument::RegisterScene(engine->GetRegistry(), "Doc", doc);
    SceneManager::LoadSceneFromBuilder("Base", [](Scene&) { SceneObject::Create("Base"); }, LoadSceneMode::Single);
    Step(2);
    // Additive keeps "Base" loaded beside the new scene, hence two scenes and both objects.
    SceneManager::LoadSceneAsync(index, LoadSceneMode::Additive);
    Step(3);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_TRUE(SceneObject::Find("Base"));
    ASSERT_TRUE(SceneObject::Find("FromDoc"));
    EXPECT_EQ(SceneObject::Find("FromDoc")->GetScene()->Name(), "Doc");
    // No mode is given, and the load replaces everything: both "Base" and the copy of "Doc" added
    // above make way for a single new one.
    SceneManager::LoadScene("Doc");
    Step(2);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_FALSE(SceneObject::Find("Base"));
}

TEST_F(SceneDocumentTest, NestedPrefabInstancesAndSelfContainingPrefabs)
{
    // The "inst" entry takes its content from the prefab "spawn" and lays its own name, parent and
    // position over it. A reference to "inst" means the root object of that instance.
    auto doc = Parse(R"({"objects": [
        {"id": "holder", "name": "Holder", "components": [{"type": "Mover", "fields": {"_target": {"ref": "inst"}}},
          {"type": "Marker", "fields": {"_mover": {"ref": "inst", "component": "Mover"}}}]},
        {"id": "inst", "prefab": "spawn", "name": "Renamed", "parent": "holder", "transform": {"position": [5, 0, 0]}}]})");
    std::vector<SceneObject*> roots;
    std::string error;
    ASSERT_TRUE(doc->Instantiate(nullptr, nullptr, &roots, &error)) << error;
    auto* holder = roots[0]->GetComponent<Mover>();
    ASSERT_TRUE(holder->_target);
    EXPECT_EQ(holder->_target->Name(), "Renamed");
    EXPECT_EQ(holder->_target->GetTransform()->LocalPosition(), Vector3(5, 0, 0));
    // The entry overrides nothing in the components, so the label is still the one from the
    // prefab.
    EXPECT_EQ(holder->_target->GetComponent<Mover>()->_label, "spawned");
    // A component that the prefab brings is found by its type name through the instance.
    EXPECT_EQ(roots[0]->GetComponent<Marker>()->_mover.Get(), holder->_target->GetComponent<Mover>());

    // The prefab contains itself, so building it would never end; a limit on nesting turns that
    // into an error.
    ASSERT_TRUE(Files::WriteAtomic(resources / "loop.prefab.json", R"({"objects": [{"id": "x", "prefab": "loop"}]})"));
    // Parses without complaint, because the prefab behind the key is opened only when the document
    // is instantiated.
    auto looping = Parse(R"({"objects": [{"prefab": "loop"}]})");
    EXPECT_FALSE(looping->Instantiate(nullptr, nullptr, nullptr, &error));
    EXPECT_THAT(error, HasSubstr("nested too deep"));
}

TEST_F(SceneDocumentTest, DataAssetsAndPackedResources)
{
    std::string error;
    // The "text" member is a resource key, resolved to the loaded asset while parsing.
    auto settings = DataAssets::Parse<GameSettings>(
        R"({"type": "GameSettings", "fields": {"title": "Shapes", "level": 2, "words": ["a", "b"], "text": "notes"}})", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->title, "Shapes");
    EXPECT_EQ(settings->words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(settings->text->Text(), "some notes");
    auto back = DataAssets::Parse<GameSettings>(DataAssets::ToJson(*settings), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level, 2);
    // Compares the asset itself, not its text: written out as a key and read again, it leads to
    // the same object that `settings` still holds.
    EXPECT_EQ(back->text, settings->text);

    EXPECT_FALSE(DataAssets::Parse(R"({"type": "Nope"})", nullptr, &error));
    EXPECT_THAT(error, HasSubstr("unknown data-asset type"));
    EXPECT_FALSE(DataAssets::Parse<GameSettings>(R"({"type": "GameSettings", "fields": {"level": "x"}})", &error));

    // Valid JSON but without a "type", so it can be loaded as text but not as a data asset.
    ASSERT_TRUE(Files::WriteAtomic(resources / "games.json", R"({"games": []})"));
    ASSERT_TRUE(Files::WriteAtomic(resources / "Settings" / "main.asset.json",
                                   R"({"type": "GameSettings", "fields": {"title": "Main"}})"));
    auto games = Resources::Load<TextAsset>("games");
    ASSERT_TRUE(games);
    EXPECT_EQ(games->Text(), R"({"games": []})");
    EXPECT_EQ(games->Name(), "games");
    EXPECT_EQ(Resources::Load<TextAsset>("games"), games); // one object while it lives
    // The folder is part of the key, while the whole ".asset.json" ending is left out.
    EXPECT_EQ(Resources::Load<GameSettings>("Settings/main")->title, "Main");
    EXPECT_FALSE(Resources::Load<TextAsset>("nothing"));
    // With the step resolved, this path would lead to the existing games.json, so the null comes
    // from the ".." and not from a missing file.
    EXPECT_FALSE(Resources::Load<TextAsset>("../resources/games")); // never out of the folder
    EXPECT_FALSE(Resources::Load<GameSettings>("games"));          // not a data asset
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Resources: \"games\""));

    auto request = Resources::LoadAsync<TextAsset>("games");
    bool completed = false;
    // Set before any stepping, so the callback is in place when the load finishes. It captures
    // `completed` by reference, which outlives the wait below.
    request->OnCompleted([&](ResourceRequest&) { completed = true; });
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }, 100000));
    EXPECT_TRUE(completed);
    // `games` still holds the asset, so the asynchronous load must return that same object and not
    // a second copy.
    EXPECT_EQ(request->GetAsset<TextAsset>(), games);
    // Runs while `games` and `request` still hold the asset.
    Resources::UnloadUnusedAssets();
}

} // namespace
} // namespace engine::test
