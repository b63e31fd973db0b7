// Every sample whose fixture drags a piece, played down the menu road once more with the wrong
// moves a child makes first: before each of the fixture's drags, the piece is let go on the open
// point of the screen farthest from everything the fixture names, then on a holder of another
// kind the fixture names. Each time, once the piece has come to rest, it stands back where it was
// taken, drawn on the screen, and the fixture's own drag then takes it on; the fixture still ends
// as it does played right. A game where a drop off every holder is a right move says so below,
// and its pieces are held to stay where they were let go.
#include "content/tests/SampleFixture.h"
#include "content/tests/WrongDrops.h"

#include "app/cli/ScreenObjects.h"

#include "engine/core/Ref.h"
#include "engine/testing/CaseNames.h"
#include "engine/input/InputSimulator.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;

// The samples where a drop off every holder is a right move, and why: their pieces stay where a
// child lets them go.
const std::map<std::string, const char*>& DropsStay()
{
    static const std::map<std::string, const char*> samples{};
    return samples;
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

    void Play(const std::string& id)
    {
        std::string why;
        const auto script = InputScript::Load(FixtureOf(id), why);
        ASSERT_TRUE(script) << why;
        for (const auto& command : script->commands) {
            if (!DragsAPiece(command)) continue;
            _takenTo[command.target.objectName].insert(command.to.objectName);
            for (const ScriptTarget* point : command.DragPoints())
                if (!point->IsPoint()) _named.push_back(point->objectName);
            if (!command.to.IsPoint()) _holders.push_back(command.to.objectName);
        }
        _endsByBack = std::any_of(script->commands.begin(), script->commands.end(), [](const ScriptCommand& c) {
            return c.kind == ScriptCommand::Kind::Tap && c.target.objectName == "BackButton";
        });
        _dropsStay = DropsStay().count(id) > 0;
        _slack = 0.05f * float(engine::Screen::Height());

        StartFixture(id, FixtureWithoutShots(id));
        if (HasFatalFailure()) return;
        launcher->Player()->SetBeforeEachCommand([this](const ScriptCommand& command) { return Before(command); });
        std::optional<int> status;
        for (int counted = 0; counted < kMostFrames && !status;) {
            if (StepCounted()) ++counted;
            status = launcher->ExitStatus();
        }
        ASSERT_EQ(status, 0) << "played with wrong moves, the fixture did not play to its end: "
                             << launcher->Player()->Failure() << " / " << GameFailure();
        EXPECT_GT(_moves, 0) << "no wrong move was played";
        if (_endsByBack) EXPECT_TRUE(FinishFrames().empty()) << "it is left by back";
        else EXPECT_EQ(FinishFrames().size(), 1u) << "it finishes once";
        ExpectNoErrorLogged();
    }

private:
    static constexpr int kMostFrames = 40000;
    // A piece is at rest once it has stood still this long with nothing moving it, or still this
    // long whatever plays on it (a wobble that never ends), or at the latest after the bound.
    static constexpr double kStill = 0.5, kStillWhatever = 1.5, kBound = 8;

    enum class Phase { Idle, Settling, Moving, Resting };

    // Asked before each command: holds a drag from a piece while its wrong moves play.
    bool Before(const ScriptCommand& command)
    {
        if (!DragsAPiece(command) || _played.count(command.line)) return true;
        const double now = engine::Time::UnscaledTime();
        switch (_phase) {
        case Phase::Idle: {
            ObjectView view = ScreenObjects::Inspect(command.target.objectName);
            _piece = view.object;
            _pieceName = command.target.objectName;
            _holder = command.to.IsPoint() ? std::string() : command.to.objectName;
            StartWaiting(now);
            _phase = Phase::Settling;
            return false;
        }
        case Phase::Settling: {
            if (!AtRest(now)) return false;
            ObjectView view = Look();
            // A piece no child could take now: the fixture's own drag stops on it, named.
            if (!view.object || !ScreenObjects::WhyOutOfReach(view).empty()) return Done(command);
            _taken = view.point;
            PlanMoves();
            return NextMove(command, now);
        }
        case Phase::Moving:
            if (engine::InputSimulator::PendingCount() > 0) return false;
            StartWaiting(now);
            _phase = Phase::Resting;
            return false;
        case Phase::Resting: {
            if (!AtRest(now)) return false;
            Judge();
            return NextMove(command, now);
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

    ObjectView Look()
    {
        if (auto* piece = _piece.Get(); piece && piece->ActiveInHierarchy()) return ScreenObjects::Inspect(piece);
        return ScreenObjects::Inspect(_pieceName);
    }

    void StartWaiting(double now)
    {
        _waitFrom = _stillFrom = now;
        _seen.reset();
    }

    bool AtRest(double now)
    {
        ObjectView view = Look();
        const std::optional<engine::Vector2> point = view.hasPoint ? std::optional(view.point) : std::nullopt;
        const bool same = point.has_value() == _seen.has_value() && (!point || Distance(*point, *_seen) <= 1.0f);
        if (!same) _stillFrom = now;
        _seen = point;
        if (now - _waitFrom >= kBound) return true;
        const bool moved = view.object && engine::Tweens::IsTweeningTarget(view.object->GetTransform());
        return now - _stillFrom >= (moved ? kStillWhatever : kStill);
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
        const auto& own = _takenTo[_pieceName];
        ObjectView right = _holder.empty() ? ObjectView{} : ScreenObjects::Inspect(_holder);
        for (const auto& name : _holders) {
            if (own.count(name) || name == _pieceName) continue;
            ObjectView view = ScreenObjects::Inspect(name);
            if (!view.object || !ScreenObjects::WhyOutOfReach(view).empty()) continue;
            if (Distance(view.point, _taken) <= 2 * _slack) continue;
            if (right.hasPoint && Distance(view.point, right.point) <= 2 * _slack) continue;
            _movesLeft.push_back({"a drop on \"" + name + "\", a holder of another kind", view.point});
            break;
        }
    }

    bool NextMove(const ScriptCommand& command, double now)
    {
        if (_movesLeft.empty()) return Done(command);
        _move = _movesLeft.front();
        _movesLeft.erase(_movesLeft.begin());
        engine::InputSimulator::DragThrough({_taken, _move.to}, InputScript::kDefaultDragSteps * 2);
        ++_moves;
        StartWaiting(now);
        _phase = Phase::Moving;
        return false;
    }

    void Judge()
    {
        ObjectView view = Look();
        WrongDropSeen seen;
        seen.piece = _pieceName;
        seen.move = _move.what;
        seen.taken = _taken;
        seen.dropped = _move.to;
        seen.left = view.object && view.hasPoint;
        seen.rest = view.point;
        seen.outOfReach = ScreenObjects::WhyOutOfReach(view);
        const std::string fault = WrongDropFault(seen, _dropsStay, _slack);
        EXPECT_EQ(fault, "") << "at line " << launcher->Player()->Line() << " of the fixture";
        // The next look starts from where it stands.
        if (view.hasPoint) _taken = view.point;
    }

    struct Move {
        std::string what;
        engine::Vector2 to;
    };

    fs::path _folder;
    std::map<std::string, std::set<std::string>> _takenTo; // each piece's holders in the fixture
    std::vector<std::string> _named, _holders;
    bool _endsByBack = false, _dropsStay = false;
    float _slack = 0;
    bool _keysRead = false;
    std::vector<std::pair<std::string, engine::RectInt>> _keys;

    std::set<int> _played; // the drags whose wrong moves were played
    Phase _phase = Phase::Idle;
    engine::Ref<engine::SceneObject> _piece;
    std::string _pieceName, _holder;
    engine::Vector2 _taken;
    std::vector<Move> _movesLeft;
    Move _move;
    int _moves = 0;
    double _waitFrom = 0, _stillFrom = 0;
    std::optional<engine::Vector2> _seen;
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
        DropCase{"AFreePlacementThatSendsItBack",
                 {"Sticker", "a drop on open ground at 200,900", {960, 400}, {200, 900}, true, {960, 400}, ""},
                 true,
                 "not where it was let go, at 200,900"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Velmora::Cli::test
