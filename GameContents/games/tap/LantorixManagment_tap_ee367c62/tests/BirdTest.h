/*
 * Builds the objects the bird tests run against and puts the spawner's random draws under a test's
 * control. Blueprint makes one inactive template, and MakeSpawner wires eight of them and a row of
 * tree parts into a spawner without calling Init, so a test can still change it first. Script
 * swaps the spawner's random source for one that reads the fixture's queue and records each range
 * asked for. A test that wants the first dressing scripted calls Script and fills the queue before
 * Init.
 */
#pragma once
// The bird game's pieces in a scene made in code: branch templates of the four kinds on each
// side, a ring of tree parts, and draws that a test may script.
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Branches.h"
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Register.h"

#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/audio/AudioSource.h"

#include <deque>

namespace GameContents::LantorixManagment_tap_ee367c62::test {

using LantorixKit::test::TestClip;

// The animation name has to match the breakAnimName that Blueprint sets. It squashes the root bone
// to a fifth of its height in half a second.
inline const char* kBranchSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {"break": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 0.2}]}}}}})";

class BirdTest : public LantorixKit::test::ModuleTest {
protected:
    BirdTest() : ModuleTest(&Register) {}

    BranchState* Blueprint(const std::string& name, BranchType type)
    {
        auto* obj = Node(name, {0, 0, 0});
        // A template stays inactive. A test that uses one directly, without a pool, switches it on
        // first.
        obj->SetActive(false);
        auto* branch = obj->AddComponent<BranchState>();
        branch->Type = type;
        branch->audioSource = obj->AddComponent<engine::AudioSource>();
        branch->onBreakAudio = TestClip("crack", 0.2f);
        branch->breakAudio = TestClip("break", 0.3f);
        // Only this kind gets a skeleton, so the animator of the other three stays null.
        if (type == BranchType::Breakable) {
            auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
            graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kBranchSkeleton, name));
            graphic->Initialize();
            branch->animator = graphic;
            branch->breakAnimName = "break";
        }
        return branch;
    }

    // A spawner with the eight templates and `parts` tree parts 200 apart, each recycling the
    // one below it (the second recycles the last; the first recycles none).
    BranchSpawner* MakeSpawner(int parts, engine::Transform* parent = nullptr)
    {
        auto* obj = Node("Spawner", {0, 0, 0}, parent);
        auto* spawner = obj->AddComponent<BranchSpawner>();
        spawner->leftEmptyBlueprint = Blueprint("LeftEmpty", BranchType::Empty);
        spawner->leftDefaultBlueprint = Blueprint("LeftDefault", BranchType::Default);
        spawner->leftBreakableBlueprint = Blueprint("LeftBreakable", BranchType::Breakable);
        spawner->leftSpikeBlueprint = Blueprint("LeftSpike", BranchType::Spike);
        spawner->rightEmptyBlueprint = Blueprint("RightEmpty", BranchType::Empty);
        spawner->rightDefaultBlueprint = Blueprint("RightDefault", BranchType::Default);
        spawner->rightBreakableBlueprint = Blueprint("RightBreakable", BranchType::Breakable);
        spawner->rightSpikeBlueprint = Blueprint("RightSpike", BranchType::Spike);
        // One step above the highest part: with 4 parts they stand at y 100, 300, 500 and 700, and
        // this point is at 900.
        spawner->treePartSpawn = Node("TreePartSpawn", {960, 100 + 200.0f * float(parts), 0})->GetTransform();
        for (int i = 0; i < parts; ++i) {
            auto* partObj = Node("Part" + std::to_string(i), {960, 100 + 200.0f * float(i), 0}, parent);
            auto* part = partObj->AddComponent<TreePart>();
            part->leftPlaceholder = Node("L", {760, 100 + 200.0f * float(i), 0}, partObj->GetTransform())->GetTransform();
            part->rightPlaceholder = Node("R", {1160, 100 + 200.0f * float(i), 0}, partObj->GetTransform())->GetTransform();
            spawner->treeParts.emplace_back(part);
        }
        // With 4 parts this links 2 to 1 and 3 to 2, and the next line closes the ring with 1 to
        // 3. With 2 parts, part 1 is linked to itself.
        for (int i = 2; i < parts; ++i) spawner->treeParts[std::size_t(i)]->PreviousPart = spawner->treeParts[std::size_t(i - 1)];
        if (parts >= 2) spawner->treeParts[1]->PreviousPart = spawner->treeParts[std::size_t(parts - 1)];
        return spawner;
    }

    // The draws come from `script` while it lasts, then from the low end of each range.
    void Script(BranchSpawner* spawner)
    {
        // The range is recorded before the queue is read, so draws past the script's end are seen
        // too. A scripted value is returned as it is, without a check against the range.
        spawner->randomRange = [this](int from, int to) {
            ranges.emplace_back(from, to);
            if (script.empty()) return from;
            const int i = script.front();
            script.pop_front();
            return i;
        };
    }

    // A missing branch gives a value that equals no kind, so the comparison fails with a message
    // instead of reading through null.
    static BranchType TypeOf(BranchState* branch) { return branch ? branch->Type : BranchType(-1); }

    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;
};

} // namespace GameContents::LantorixManagment_tap_ee367c62::test
