// Every sample whose fixture drags a piece, played down the menu road twice: right, as its fixture
// is written, which tells the drags a holder takes (the piece does not come back); then with the
// wrong moves a child makes first: before each of those drags the piece is let go on the open
// point of the screen farthest from everything the fixture names, then on a holder of another kind
// (one that takes other pieces, named otherwise than the piece's own). Each time, once the piece
// has come to rest, it stands back where it was taken, drawn on the screen, and the fixture's own
// drag then takes it on; the fixture still ends as it does played right. A game whose drops are
// right moves where the pass would play them wrong says so in its fixture (WrongDrops.h), and what
// the pass holds there.
#include "content/tests/SampleFixture.h"
#include "content/tests/WrongDrops.h"

#include "app/cli/ScreenObjects.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/testing/CaseNames.h"
#include "engine/input/InputSimulator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;

// Holders a fixture names alike but for their numbers (Slot0, Slot1) are of one kind.
std::string KindOf(const std::string& holder)
{
    std::string kind;
    for (char c : holder)
        if (c < '0' || c > '9') kind += c;
    return kind;
}

fs::path FixtureOf(const std::string& id) { return engine::testing::SourceDir() / "content" / "games" / id / "play.input"; }

bool DragsAPiece(const ScriptCommand& command) { return command.kind == ScriptCommand::Kind::Drag && !command.target.IsPoint(); }

// Every sample whose fixture drags from a named piece.
std::vector<std::string> SamplesThatDragPieces()
{
    std::vector<std::string> ids;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(engine::testing::SourceDir() / "content" / "games", ec)) {
        std::string why;
        const auto script = InputScript::Load(entry.path() / "play.input", why);
        if (!script) continue; // no fixture, or one its own samples test tells of
        if (std::any_of(script->commands.begin(), script->commands.end(), DragsAPiece))
            ids.push_back(entry.path().filename().string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string At(engine::Vector2 p)
{
    std::ostringstream out;
    out << std::lround(p.x) << "," << std::lround(p.y);
    return out.str();
}

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether a pointer at `point` hits `object`, whatever lies in front of it there.
bool Hits(engine::Vector2 point, const engine::SceneObject* object)
{
    engine::PointerEventData pointer(engine::EventSystem::Current());
    pointer.position = point;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(pointer, hits);
    return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastResult& hit) { return hit.sceneObject.Get() == object; });
}

// A piece watched until it comes to rest: once it has stood still a while with nothing moving it,
// or still a longer while whatever plays on it (a wobble that never ends), or at the latest once
// the bound of frame-loop time is served.
class PieceWatch {
public:
    static constexpr double kStill = 0.5, kStillWhatever = 1.5, kBound = 8;

    PieceWatch() = default;
    PieceWatch(engine::SceneObject* piece, std::string name) : _piece(piece), _name(std::move(name)) { Restart(); }

    void Restart()
    {
        _waitFrom = _stillFrom = engine::Time::UnscaledTime();
        _seen.reset();
        _turn.reset();
    }

    // The piece as a child sees it now; once it is gone, whatever else bears its name.
    ObjectView Look() const
    {
        if (auto* piece = _piece.Get(); piece && piece->ActiveInHierarchy()) return ScreenObjects::Inspect(piece);
        return ScreenObjects::Inspect(_name);
    }

    // Looked at once a frame.
    bool AtRest()
    {
        const double now = engine::Time::UnscaledTime();
        ObjectView view = Look();
        const std::optional<engine::Vector2> point = view.hasPoint ? std::optional(view.point) : std::nullopt;
        // A shake turns the piece where it stands: it is not at rest until it stops turning.
        const std::optional<engine::Quaternion> turn =
            view.object ? std::optional(view.object->GetTransform()->Rotation()) : std::nullopt;
        const bool same = point.has_value() == _seen.has_value() && (!point || Distance(*point, *_seen) <= 1.0f) &&
                          turn.has_value() == _turn.has_value() && (!turn || engine::Quaternion::Angle(*turn, *_turn) <= 0.5f);
        if (!same) _stillFrom = now;
        _seen = point;
        _turn = turn;
        if (now - _waitFrom >= kBound) return true;
        const bool moved = view.object && engine::Tweens::IsTweeningTarget(view.object->GetTransform());
        return now - _stillFrom >= (moved ? kStillWhatever : kStill);
    }

    const std::string& Name() const { return _name; }

private:
    engine::Ref<engine::SceneObject> _piece;
    std::string _name;
    double _waitFrom = 0, _stillFrom = 0;
    std::optional<engine::Vector2> _seen;
    std::optional<engine::Quaternion> _turn;
};

class WrongMovesTest : public SampleFixtureTest, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override
    {
        SampleFixtureTest::TearDown();
        std::error_code ec;
        if (!_folder.empty()) fs::remove_all(_folder, ec);
    }

    // The fixture with its shots left out, each now a comment (the lines keep their numbers): the
    // pass takes no pictures.
    fs::path FixtureWithoutShots(const std::string& id)
    {
        std::error_code ec;
        if (!_folder.empty()) fs::remove_all(_folder, ec);
        _folder = engine::test::MakeTempDir("velmora-" + id + "-wrong");
        const fs::path fixture = _folder / "play.input";
        std::ifstream in(FixtureOf(id));
        std::ofstream out(fixture);
        for (std::string line; std::getline(in, line);) {
            const size_t first = line.find_first_not_of(" \t");
            const bool shot = first != std::string::npos && line.compare(first, 5, "shot ") == 0;
            out << (shot ? "# " : "") << line << "\n";
        }
        return fixture;
    }

    // How a play of the fixture ended.
    struct Ending {
        std::optional<int> status;
        size_t finishes = 0;
        std::string failure;
    };

    // One play of the fixture down the menu road, its app data its own; `before` asked before
    // each command, `eachFrame` after every frame.
    Ending PlayOnce(const fs::path& fixture, const std::function<bool(const ScriptCommand&)>& before,
                    const std::function<void()>& eachFrame)
    {
        Ending ending;
        const size_t finishesBefore = FinishFrames().size();
        StartFixture(GetParam(), fixture);
        if (HasFatalFailure()) return ending;
        launcher->Player()->SetBeforeEachCommand(before);
        for (int counted = 0; counted < kMostFrames && !ending.status;) {
            if (StepCounted()) ++counted;
            if (eachFrame) eachFrame();
            ending.status = launcher->ExitStatus();
        }
        ending.finishes = FinishFrames().size() - finishesBefore;
        ending.failure = launcher->Player()->Failure() + " / " + GameFailure();
        return ending;
    }

    void Play(const std::string& id)
    {
        std::string why;
        const auto script = InputScript::Load(FixtureOf(id), why);
        ASSERT_TRUE(script) << why;
        for (const auto& command : script->commands) {
            if (!DragsAPiece(command)) continue;
            for (const ScriptTarget* point : command.DragPoints())
                if (!point->IsPoint()) _named.push_back(point->objectName);
        }
        std::ifstream in(FixtureOf(id));
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const auto declared = ReadDeclaredDrops(text.str(), error);
        ASSERT_TRUE(declared) << "the fixture's declaration of its wrong moves, " << error;
        _dropsStay = declared->taken != DropsTaken::OnTheirHolders;
        _anyHolder = declared->taken == DropsTaken::AnyHolder;
        _slack = 0.05f * float(engine::Screen::Height());

        // Played right first: which of its drags a holder takes, and how it ends.
        const Ending right = PlayOnce(FixtureWithoutShots(id), [this](const ScriptCommand& c) { return WatchRightDrag(c); },
                                      [this] { WatchRightDrops(); });
        ASSERT_EQ(right.status, 0) << "played right, the fixture did not play to its end: " << right.failure;
        if (declared->taken == DropsTaken::EveryDrag) return;
        for (auto& watched : _rightDrops) Settle(watched, true);
        _rightDrops.clear();
        for (const auto& [line, takenBy] : _takes) _holderTook[takenBy.holder].insert(takenBy.piece);
        // The second play starts from an engine of its own, as a new test does.
        launcher.reset();
        SampleFixtureTest::TearDown();
        _roadFolder.clear();
        SampleFixtureTest::SetUp();

        // Then with wrong moves before each drag a holder takes.
        const Ending wrong = PlayOnce(FixtureWithoutShots(id), [this](const ScriptCommand& c) { return Before(c); }, {});
        ASSERT_EQ(wrong.status, 0) << "played with wrong moves, the fixture did not play to its end: " << wrong.failure;
        if (!_takes.empty()) {
            EXPECT_GT(_moves, 0) << "no wrong move was played";
        }
        EXPECT_EQ(wrong.finishes, right.finishes) << "it ends as it does played right";
        ExpectNoErrorLogged();
    }

private:
    static constexpr int kMostFrames = 40000;

    // A drag of the fixture played right, watched until its piece comes to rest.
    struct RightDrop {
        int line;
        std::string holder;
        engine::Vector2 taken;
        PieceWatch watch;
        bool settled = false;
    };
    // Which holder took the piece of a drag (by the drag's line).
    struct Taking {
        std::string piece, holder;
    };

    bool WatchRightDrag(const ScriptCommand& command)
    {
        if (!DragsAPiece(command) || command.to.IsPoint()) return true;
        ObjectView view = ScreenObjects::Inspect(command.target.objectName);
        // The piece watched from where it is taken (a drag of a piece still on its way is told by nothing).
        for (auto& watched : _rightDrops)
            if (!watched.settled && watched.watch.Name() == command.target.objectName) watched.settled = true;
        if (view.hasPoint)
            _rightDrops.push_back({command.line, command.to.objectName, view.point, PieceWatch(view.object, command.target.objectName)});
        return true;
    }

    void WatchRightDrops()
    {
        if (engine::InputSimulator::PendingCount() > 0) return;
        for (auto& watched : _rightDrops)
            if (!watched.settled && watched.watch.AtRest()) Settle(watched, false);
    }

    // A drop whose piece came not back where it was taken was taken by its holder.
    void Settle(RightDrop& watched, bool atTheEnd)
    {
        if (watched.settled) return;
        watched.settled = true;
        if (atTheEnd) return; // still moving as the play ended: told by nothing
        ObjectView view = watched.watch.Look();
        const bool back = view.hasPoint && Distance(view.point, watched.taken) <= _slack &&
                          ScreenObjects::WhyNotTakeable(view).empty();
        if (!back) _takes[watched.line] = {watched.watch.Name(), watched.holder};
    }

    enum class Phase { Idle, Settling, Moving, Resting };

    // Asked before each command: holds a drag that a holder takes while its wrong moves play.
    bool Before(const ScriptCommand& command)
    {
        if (!DragsAPiece(command) || !_takes.count(command.line) || _played.count(command.line)) return true;
        switch (_phase) {
        case Phase::Idle: {
            ObjectView view = ScreenObjects::Inspect(command.target.objectName);
            _watch = PieceWatch(view.object, command.target.objectName);
            _pieceName = command.target.objectName;
            _holder = command.to.objectName;
            _phase = Phase::Settling;
            return false;
        }
        case Phase::Settling: {
            if (!_watch.AtRest()) return false;
            ObjectView view = _watch.Look();
            // A piece no child could take now: the fixture's own drag stops on it, named.
            if (!view.object || !ScreenObjects::WhyNotTakeable(view).empty()) return Done(command);
            _taken = view.point;
            PlanMoves();
            return NextMove(command);
        }
        case Phase::Moving:
            if (engine::InputSimulator::PendingCount() > 0) return false;
            _watch.Restart();
            _phase = Phase::Resting;
            return false;
        case Phase::Resting: {
            if (!_watch.AtRest()) return false;
            Judge();
            return NextMove(command);
        }
        }
        return true;
    }

    bool Done(const ScriptCommand& command)
    {
        _played.insert(command.line);
        _phase = Phase::Idle;
        return true;
    }

    // The points of the screen the named things stand on now.
    std::vector<engine::Vector2> NamedPoints() const
    {
        std::vector<engine::Vector2> points;
        for (const auto& name : _named) {
            ObjectView view = ScreenObjects::Inspect(name);
            if (view.hasPoint) points.push_back(view.point);
        }
        return points;
    }

    // Holders of another kind than the piece's: ones that take pieces, none of which a holder
    // of this piece takes.
    std::vector<std::string> HoldersOfAnotherKind() const
    {
        std::set<std::string> ownHolders, sameKind;
        for (const auto& [line, taking] : _takes)
            if (taking.piece == _pieceName) ownHolders.insert(taking.holder);
        std::set<std::string> ownKinds;
        for (const auto& holder : ownHolders) {
            ownKinds.insert(KindOf(holder));
            for (const auto& piece : _holderTook.at(holder)) sameKind.insert(piece);
        }
        std::vector<std::string> others;
        for (const auto& [holder, pieces] : _holderTook) {
            if (ownHolders.count(holder) || ownKinds.count(KindOf(holder))) continue;
            if (std::none_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return sameKind.count(p) > 0; }))
                others.push_back(holder);
        }
        return others;
    }

    // The open point farthest from every named thing and the piece, clear of the canvas's keys;
    // then a holder of another kind, on the screen now.
    void PlanMoves()
    {
        _movesLeft.clear();
        const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
        if (!_keysRead) {
            _keys = CanvasButtons();
            _keysRead = true;
        }
        std::vector<engine::Vector2> away = NamedPoints();
        away.push_back(_taken);
        std::optional<engine::Vector2> farthest;
        float best = -1;
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 6; ++j) {
                const engine::Vector2 p{w * (0.1f + 0.1f * float(i)), h * (0.12f + 0.76f * float(j) / 6)};
                const bool onAKey = std::any_of(_keys.begin(), _keys.end(), [&](const auto& key) {
                    const auto& r = key.second;
                    return p.x >= float(r.x) - _slack && p.x <= float(r.x + r.width) + _slack &&
                           p.y >= float(r.y) - _slack && p.y <= float(r.y + r.height) + _slack;
                });
                if (onAKey) continue;
                float least = std::numeric_limits<float>::max();
                for (auto q : away) least = std::min(least, Distance(p, q));
                if (least > best) best = least, farthest = p;
            }
        if (farthest) _movesLeft.push_back({"a drop on open ground at " + At(*farthest), *farthest});
        if (_anyHolder) return;
        ObjectView right = ScreenObjects::Inspect(_holder);
        const std::optional<engine::RectInt> rightBox = right.object ? engine::testing::ScreenRectOf(right.object) : std::nullopt;
        const bool hasRightRect = rightBox.has_value();
        const engine::RectInt rightRect = rightBox.value_or(engine::RectInt{});
        for (const auto& name : HoldersOfAnotherKind()) {
            ObjectView view = ScreenObjects::Inspect(name);
            if (!view.object || !ScreenObjects::WhyOutOfReach(view).empty()) continue;
            if (Distance(view.point, _taken) <= 2 * _slack) continue;
            if (right.hasPoint && Distance(view.point, right.point) <= 2 * _slack) continue;
            // One that lies on the piece's own holder (a nail on its hand) is that holder: a drop
            // there lands on both.
            if (hasRightRect && view.point.x >= float(rightRect.x) && view.point.x <= float(rightRect.x + rightRect.width) &&
                view.point.y >= float(rightRect.y) && view.point.y <= float(rightRect.y + rightRect.height))
                continue;
            if (right.object && Hits(view.point, right.object)) continue;
            _movesLeft.push_back({"a drop on \"" + name + "\", a holder of another kind", view.point});
            break;
        }
    }

    bool NextMove(const ScriptCommand& command)
    {
        if (_movesLeft.empty()) return Done(command);
        _move = _movesLeft.front();
        _movesLeft.erase(_movesLeft.begin());
        engine::InputSimulator::DragThrough({_taken, _move.to}, InputScript::kDefaultDragSteps * 2);
        ++_moves;
        _phase = Phase::Moving;
        return false;
    }

    void Judge()
    {
        ObjectView view = _watch.Look();
        WrongDropSeen seen;
        seen.piece = _pieceName;
        seen.move = _move.what;
        seen.taken = _taken;
        seen.dropped = _move.to;
        seen.left = view.object && view.hasPoint;
        seen.rest = view.point;
        seen.outOfReach = ScreenObjects::WhyNotTakeable(view);
        const std::string fault = WrongDropFault(seen, _dropsStay, _slack);
        EXPECT_EQ(fault, "") << "before line " << launcher->Player()->Line() + 1 << " of the fixture";
        // The next move starts from where it stands.
        if (view.hasPoint) _taken = view.point;
    }

    struct Move {
        std::string what;
        engine::Vector2 to;
    };

    fs::path _folder;
    std::vector<std::string> _named;
    bool _dropsStay = false, _anyHolder = false;
    float _slack = 0;
    bool _keysRead = false;
    std::vector<std::pair<std::string, engine::RectInt>> _keys;

    std::vector<RightDrop> _rightDrops;
    std::map<int, Taking> _takes;
    std::map<std::string, std::set<std::string>> _holderTook;

    std::set<int> _played; // the drags whose wrong moves were played
    Phase _phase = Phase::Idle;
    PieceWatch _watch;
    std::string _pieceName, _holder;
    engine::Vector2 _taken;
    std::vector<Move> _movesLeft;
    Move _move;
    int _moves = 0;
};

TEST_P(WrongMovesTest, AWrongMoveBeforeEachDragLeavesThePieceToBeTakenAgainAndTheGameEndsAsPlayedRight)
{
    Play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Samples, WrongMovesTest, ::testing::ValuesIn(SamplesThatDragPieces()),
                         [](const auto& info) { return engine::testing::CaseName(info.param); });

// What the pass tells of a piece at rest after a wrong move.
struct DropCase {
    const char* name;
    WrongDropSeen seen;
    bool dropsStay;
    const char* told; // "" when nothing is
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class WrongDropFaultTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(WrongDropFaultTest, TellsAPieceLeftWhereAChildCannotTakeItOrWhereTheGameDoesNotTakeIt)
{
    const auto& c = GetParam();
    const std::string fault = WrongDropFault(c.seen, c.dropsStay, 50);
    if (std::string(c.told).empty()) EXPECT_EQ(fault, "");
    else EXPECT_THAT(fault, ::testing::HasSubstr(c.told));
}

const char* const kOff = "\"Cat\" has its centre off the screen, at 960,1270";

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongDropFaultTest,
    ::testing::Values(
        // Its start recorded while it was raised above the screen: it went back up there.
        DropCase{"StartRecordedWhileRaised",
                 {"Cat", "a drop on \"Basket\"", {960, 400}, {1500, 300}, true, {960, 1270}, kOff},
                 false,
                 "\"Cat\" after a drop on \"Basket\": it came to rest at 960,1270, not back where it was taken, at 960,400; "
                 "a child cannot take it: \"Cat\" has its centre off the screen"},
        DropCase{"Returns", {"Cat", "a drop on open ground at 200,900", {960, 400}, {200, 900}, true, {965, 396}, ""}, false, ""},
        DropCase{"LeftWhereDropped",
                 {"Cat", "a drop on open ground at 200,900", {960, 400}, {200, 900}, true, {200, 900}, ""},
                 false,
                 "it came to rest at 200,900, not back where it was taken, at 960,400"},
        DropCase{"Gone", {"Cat", "a drop on \"Basket\"", {960, 400}, {1500, 300}, false, {}, ""}, false, "it is gone"},
        DropCase{"FadedOutWhereItWasTaken",
                 {"Cat", "a drop on \"Basket\"", {960, 400}, {1500, 300}, true, {960, 400}, "\"Cat\" is not drawn"},
                 false,
                 "a child cannot take it: \"Cat\" is not drawn"},
        DropCase{"AFreePlacementKeepsIt", {"Sticker", "a drop on open ground at 200,900", {960, 400}, {200, 900}, true, {203, 898}, ""},
                 true, ""},
        DropCase{"AFreePlacementThatLosesIt",
                 {"Sticker", "a drop on open ground at 200,900", {960, 400}, {200, 900}, true, {200, 1200}, "\"Sticker\" has its centre off the screen"},
                 true,
                 "\"Sticker\" after a drop on open ground at 200,900: a child cannot take it"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pass reads of a fixture's declaration of its wrong moves.
struct DeclarationCase {
    const char* name;
    const char* fixture;
    std::optional<DropsTaken> taken; // nothing when it is told as not well formed
    const char* told;                // the why read, or what is told
};
void PrintTo(const DeclarationCase& c, std::ostream* os) { *os << c.name; }

class DeclaredDropsTest : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(DeclaredDropsTest, ReadsTheKindAndWhyOrTellsTheLine)
{
    const auto& c = GetParam();
    std::string error;
    const auto declared = ReadDeclaredDrops(c.fixture, error);
    if (!c.taken) {
        EXPECT_FALSE(declared);
        EXPECT_THAT(error, ::testing::HasSubstr(c.told));
        return;
    }
    ASSERT_TRUE(declared) << error;
    EXPECT_EQ(declared->taken, *c.taken);
    EXPECT_EQ(declared->why, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredDropsTest,
    ::testing::Values(
        DeclarationCase{"NoneSaid", "# the cat goes in the basket\ndrag Cat Basket\n", DropsTaken::OnTheirHolders, ""},
        DeclarationCase{"DropsStay", "# a cart\n# wrong moves: drops-stay: the cart runs along the ground\nseed 3\n",
                        DropsTaken::DropsStay, "the cart runs along the ground"},
        DeclarationCase{"AnyHolder", "# wrong moves: any-holder: any two colours mix\n", DropsTaken::AnyHolder, "any two colours mix"},
        DeclarationCase{"SharedStart", "# wrong moves:  shared-start:  the items share one start\n", DropsTaken::SharedStart,
                        "the items share one start"},
        DeclarationCase{"EveryDrag", "# wrong moves: every-drag: a tool washes along its way\n", DropsTaken::EveryDrag,
                        "a tool washes along its way"},
        DeclarationCase{"AMentionInAnotherCommentIsNone", "# the wrong moves: drops-stay: not at the start\n",
                        DropsTaken::OnTheirHolders, ""},
        DeclarationCase{"AnUnknownKind", "seed 1\n# wrong moves: drops-go: why\n", std::nullopt, "line 2: "},
        DeclarationCase{"NoWhy", "# wrong moves: drops-stay:\n", std::nullopt, "says not why"},
        DeclarationCase{"NoColon", "# wrong moves: drops-stay the cart\n", std::nullopt, "names no kind"},
        DeclarationCase{"TwoDeclarations", "# wrong moves: any-holder: a\n# wrong moves: drops-stay: b\n", std::nullopt,
                        "the first is on line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Velmora::Cli::test
