// The fixture's bodies, compiled once for the whole program rather than in each sample's file
// (the canvas template's JSON reading alone cost a second of every one).
#include "content/tests/SampleFixture.h"
#include "content/tests/PictureTexts.h"
#include "content/testing/BlankPictures.h"
#include "content/testing/FrameMotion.h"
#include "content/testing/PlayedWith.h"

#include "GameContents/kits/toolkit/hints/HandHint.h"

#include "shell/games/LoadConfigGameDatabase.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Files.h"
#include "engine/core/ObjectPath.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <array>
#include <memory>
#include <tuple>

namespace Velmora::Cli::test {

namespace {

using velmora::content::testing::IsBackdrop;
using velmora::content::testing::IsHintHand;
using velmora::content::testing::GameObjectsNow;
using velmora::content::testing::HeldBy;
using velmora::content::testing::PlayedWithAmong;

// The picture an image or a sprite renderer draws, when it draws one.
const engine::Sprite* SpriteOf(const engine::Behaviour* drawn)
{
    if (auto* image = dynamic_cast<const engine::Image*>(drawn)) return image->GetSprite().get();
    if (auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(drawn)) return renderer->GetSprite().get();
    return nullptr;
}

// A shot of a sample game written by a test not on the sample fixture has none of its checks
// (places, pieces, keys, texts): every test of this program is watched, and such a shot fails it.
class ShotsOutsideTheFixture : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        _sample.clear();
        _sink = engine::Log::AddSink([this](const engine::LogEntry& entry) {
            if (const std::string opened = SampleFixtureTest::SampleOpenedBy(entry); !opened.empty()) _sample = opened;
            static constexpr std::string_view kWritten = "Screenshot written: ";
            if (_sample.empty() || SampleFixtureTest::FixtureRunning() || entry.message.rfind(kWritten, 0) != 0) return;
            ADD_FAILURE() << std::filesystem::path(entry.message.substr(kWritten.size())).filename().string() << " shows "
                          << _sample << " but is written outside the sample fixture, unchecked: take it on SampleFixtureTest";
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Log::RemoveSink(_sink); }

private:
    std::string _sample;
    int _sink = 0;
};

[[maybe_unused]] const bool kShotsWatched = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShotsOutsideTheFixture);
    return true;
}();

} // namespace

std::string SampleFixtureTest::SampleOpenedBy(const engine::LogEntry& entry)
{
    if (entry.level != engine::LogLevel::Info) return {};
    // By itself ("Game: ID"), or from the menu by the shell's loader.
    static constexpr std::string_view kByItself = "Game: ", kFromTheMenu = "[LoadConfigGameDatabase] start loading: ";
    std::string id;
    if (entry.message.rfind(kByItself, 0) == 0) id = entry.message.substr(kByItself.size());
    else if (entry.message.rfind(kFromTheMenu, 0) == 0) {
        id = entry.message.substr(kFromTheMenu.size());
        id = id.substr(0, id.find(". SubCategory"));
    } else
        return {};
    std::error_code ec;
    const bool sample = !id.empty() && id.find('/') == std::string::npos &&
                        std::filesystem::exists(engine::testing::SourceDir() / "content" / "games" / id / "game.json", ec);
    return sample ? id : std::string();
}

bool& SampleFixtureTest::FixtureRunning()
{
    static bool running = false;
    return running;
}

void SampleFixtureTest::SetUp()
{
    EngineTest::SetUp();
    FinishFrames().clear();
    GameEventManager::OnFinish().Add(&CountFinish);
    ButtonsInUse() = {};
    GameEventManager::OnShowButtonRepetition().Add(&RepeatShown);
    GameEventManager::OnShowIconMegafone().Add(&MegafonShown);
    GameEventManager::OnShowButtonBack().Add(&BackShown);
    GameEventManager::OnHideButtonBack().Add(&BackHidden);
    // Every shot of a game, however its test takes it, shows the canvas's back button while the
    // canvas shows it, its texts read, and it keeps the canvas's corners clear.
    FixtureRunning() = true;
    _shotsTaken.emplace([this] { return InAGame(); });
    _shotSink = engine::Log::AddSink([this](const engine::LogEntry& entry) {
        // However the test opened the game (its fixture, a tile of the menu, the opener by
        // itself), the sample it plays is the one its shots are checked against.
        if (const std::string opened = SampleOpenedBy(entry); !opened.empty()) {
            PlaySample(opened);
            return;
        }
        static constexpr std::string_view kWritten = "Screenshot written: ";
        if (entry.message.rfind(kWritten, 0) != 0 || !InAGame()) return;
        const std::string shot = std::filesystem::path(entry.message.substr(kWritten.size())).filename().string();
        if (auto* back = engine::SceneObject::Find("CanvasGames/BackButton"); back && back->ActiveInHierarchy())
            if (auto* group = back->GetComponent<engine::CanvasGroup>(); group && group->Alpha() >= 0.99f) {
                EXPECT_TRUE(engine::testing::ShowsNow("CanvasGames/BackButton")) << shot << " shows the back button";
            }
        // Every text the game shows, and every letter painted into its pictures, reads on what
        // is drawn behind it in the shot.
        EXPECT_TRUE(engine::testing::TextsReadNow(shot));
        // Both told once what they find stands still: a card sliding in past a key, a bubble
        // growing in through sizes too small to read, pass.
        HoldTillStill(PictureTextFaultsNow(shot), false);
        if (cornersChecked) HoldTillStill(CanvasButtonFaultsNow(shot), true);
        ExpectMovedSceneryClearOfPieces(shot);
        ExpectPiecesAndKeysOnTheirGround(shot);
        ExpectThingsInTheirPlaces(shot);
        ExpectStandingKeptAndNoBlankPictures(shot);
        // What the shot shows joins the ground the pieces take, whatever frame it falls on.
        if (!_sampleId.empty()) NotePieces();
    });
}

void SampleFixtureTest::TearDown()
{
    ConfirmHidings(nullptr);
    LookAtFaultsInMotion(true);
    CheckPiecesRecord();
    engine::Log::RemoveSink(_shotSink);
    _shotsTaken.reset();
    FixtureRunning() = false;
    GameEventManager::OnShowButtonRepetition().Remove(&RepeatShown);
    GameEventManager::OnShowIconMegafone().Remove(&MegafonShown);
    GameEventManager::OnShowButtonBack().Remove(&BackShown);
    GameEventManager::OnHideButtonBack().Remove(&BackHidden);
    launcher.reset();
    GameEventManager::OnFinish().Remove(&CountFinish);
    engine::ContentServer::SetDefaultUrl("");
    if (!_roadFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_roadFolder, ec);
    }
    EngineTest::TearDown();
}

bool SampleFixtureTest::StepSettled()
{
    // The fixture's frames end once the work they handed off is done, and a frame while the
    // content server's answer is on its way does not count against a play's bound (EngineTest).
    const bool counted = StepCounted();
    if (!_sampleId.empty() && ++_pieceFrames % 2 == 0 && InAGame()) NotePieces();
    if (!_faultsInMotion.empty() && InAGame()) LookAtFaultsInMotion(false);
    return counted;
}

bool SampleFixtureTest::ShootWhenShown(const MidPlayShot& mid)
{
    engine::SceneObject* object = engine::SceneObject::Find(mid.shows);
    if (!object || !object->ActiveInHierarchy()) return false;
    auto rect = engine::testing::ScreenRectOf(object);
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    // Shown, grown to a size and wholly on the screen for half a second: past the intro's
    // fades and the pieces' slide-in.
    if (!rect || rect->width < 16 || rect->height < 16 || !engine::testing::Inside(*rect, screen) ||
        (mid.ready && !mid.ready())) {
        _shownFrames = 0;
        return false;
    }
    if (++_shownFrames < 30) return false;
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / mid.file));
    EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), object)) << mid.file;
    if (mid.then) mid.then();
    return true;
}

int PixelsNear(const engine::Texture& frame, engine::RectInt where, engine::Color32 colour, int tolerance)
{
    int near = 0;
    for (int y = std::max(0, where.y); y < std::min(frame.Height(), where.y + where.height); ++y)
        for (int x = std::max(0, where.x); x < std::min(frame.Width(), where.x + where.width); ++x) {
            const auto p = frame.Texel(x, y);
            near += std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                    std::abs(p.b - colour.b) <= tolerance;
        }
    return near;
}

bool SampleFixtureTest::NearColour(engine::Color32 a, engine::Color32 b)
{
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

void SampleFixtureTest::ExpectWordPicture(const engine::Texture& frame, const std::string& name, engine::Color32 colour,
                                          int atLeast)
{
    auto* picture = engine::SceneObject::Find(name);
    ASSERT_NE(picture, nullptr) << name;
    ASSERT_TRUE(picture->ActiveInHierarchy()) << name;
    EXPECT_TRUE(engine::testing::Shows(frame, picture)) << name;
    const auto rect = engine::testing::ScreenRectOf(picture);
    ASSERT_TRUE(rect) << name;
    EXPECT_TRUE(engine::testing::Inside(*rect, {0, 0, frame.Width(), frame.Height()}, name));
    EXPECT_GE(PixelsNear(frame, *rect, colour), atLeast) << name << " shows its picture's colour";
}

void SampleFixtureTest::ExpectClearCorner(engine::SceneObject* object, const std::string& name, bool coveredByAPicture)
{
    ASSERT_TRUE(object) << name;
    engine::Behaviour* drawn = nullptr;
    if (auto* image = object->GetComponent<engine::Image>()) {
        ASSERT_TRUE(image->GetSprite() && image->GetSprite()->GetTexture()) << name << " has a picture";
        drawn = image;
    } else if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
        ASSERT_TRUE(sprite->GetSprite() && sprite->GetSprite()->GetTexture()) << name << " has a picture";
        drawn = sprite;
    }
    ASSERT_TRUE(drawn) << name << " draws a picture";
    const auto rect = engine::testing::ScreenRectOf(object, false);
    ASSERT_TRUE(rect && rect->width >= 16 && rect->height >= 16) << name;
    auto sample = [&](const engine::RenderTexture& frame) {
        std::vector<engine::Color32> texels;
        for (int y = rect->y + 1; y < rect->y + rect->height - 1; y += 3)
            for (int x = rect->x + 1; x < rect->x + rect->width - 1; x += 3)
                texels.push_back(frame.Texel(std::clamp(x, 0, frame.Width() - 1), std::clamp(y, 0, frame.Height() - 1)));
        return texels;
    };
    const int cx = rect->x + 3, cy = rect->y + 3;
    auto shownFrame = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(shownFrame);
    const engine::Color32 cornerShown = shownFrame->Texel(cx, cy);
    const auto shown = sample(*shownFrame);
    drawn->SetEnabled(false);
    auto behindFrame = engine::SoftwareRenderer::Get().RenderFrame();
    drawn->SetEnabled(true);
    ASSERT_TRUE(behindFrame);
    const engine::Color32 cornerBehind = behindFrame->Texel(cx, cy);
    const auto behind = sample(*behindFrame);
    engine::SoftwareRenderer::Get().RenderFrame(); // the screen as it was, for the checks after
    EXPECT_TRUE(NearColour(cornerShown, cornerBehind)) << "what lies behind " << name << " shows at its corner";
    if (!coveredByAPicture) {
        size_t changed = 0;
        for (size_t k = 0; k < shown.size(); ++k) changed += !NearColour(shown[k], behind[k]);
        EXPECT_GE(changed * 8, shown.size()) << name << " itself is drawn";
    }
}

void SampleFixtureTest::ExpectSpotsUnderOwnPictures(const std::vector<const char*>& names)
{
    std::vector<const engine::Texture2D*> shown;
    for (const char* name : names) {
        auto* item = engine::SceneObject::Find(name);
        ASSERT_TRUE(item && item->GetTransform()->ChildCount() > 0) << name;
        auto* picture = item->GetTransform()->GetChild(0)->GetSceneObject();
        ExpectClearCorner(item, name, true);
        ExpectClearCorner(picture, std::string(name) + "'s picture");
        auto* image = picture->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->GetSprite()) << name;
        const engine::Texture2D* texture = image->GetSprite()->GetTexture().get();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), texture), 0) << name << " shows its own picture";
        shown.push_back(texture);
    }
}

engine::RectInt SampleFixtureTest::PartOf(engine::RectInt rect, float left, float top, float right, float bottom)
{
    const auto x = [&](float f) { return rect.x + int(std::lround(f * float(rect.width))); };
    const auto yFromTop = [&](float f) { return rect.y + rect.height - int(std::lround(f * float(rect.height))); };
    return {x(left), yFromTop(bottom), x(right) - x(left), yFromTop(top) - yFromTop(bottom)};
}

::testing::AssertionResult SampleFixtureTest::ShowsPictureOnDisc(const engine::Texture& frame, engine::RectInt where,
                                                                 engine::Color32 disc, const std::string& what)
{
    // Loose enough for the disc's smoothed edge and the frame's filtering, close enough that a
    // white letter or a light tile is no disc.
    const auto onDisc = [&](engine::Color32 c) {
        return std::abs(c.r - disc.r) <= 20 && std::abs(c.g - disc.g) <= 20 && std::abs(c.b - disc.b) <= 20;
    };
    int discPixels = 0, others = 0;
    for (int y = std::max(0, where.y); y < std::min(frame.Height(), where.y + where.height); ++y)
        for (int x = std::max(0, where.x); x < std::min(frame.Width(), where.x + where.width); ++x)
            ++(onDisc(frame.Texel(x, y)) ? discPixels : others);
    const int all = discPixels + others;
    const auto failure = [&] { return ::testing::AssertionFailure() << what << ": "; };
    if (all < 100) return failure() << "too small a box on the screen (" << all << " pixels)";
    if (discPixels * 10 < all) return failure() << "no disc under a picture (" << discPixels << " of " << all << " pixels)";
    if (others * 5 < all * 2) return failure() << "a bare disc (" << others << " of " << all << " pixels are no disc)";
    return ::testing::AssertionSuccess();
}

const engine::RenderTexture& SampleFixtureTest::Shoot(const std::string& file)
{
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
    return *engine::RenderTexture::ScreenBuffer();
}

bool SampleFixtureTest::ShootTheHintHand(const std::string& file)
{
    auto* hand = engine::SceneObject::FindObjectOfType<GameContents::Toolkit::HandHint>();
    const engine::SkeletonGraphic* graphic = hand ? hand->rigVisual.Get() : nullptr;
    if (!graphic || !graphic->IsDrawn()) return false;
    if (hand->ShowingsStarted() == 0 && graphic->DrawColor().a > 0.05f) {
        ADD_FAILURE() << file << ": the hint hand shows before its first gesture, pointing at nothing";
        return true;
    }
    if (graphic->DrawColor().a < 0.99f) return false;
    const auto& frame = Shoot(file);
    const auto drawn = velmora::content::testing::DrawnSkeletonOf(graphic->GetSceneObject());
    const auto painted = drawn ? velmora::content::testing::DrawnRectOf(*drawn->skeleton, drawn->toScreen, true) : std::nullopt;
    EXPECT_TRUE(painted && engine::testing::Shows(frame, *painted, "the hint hand")) << file << ": the hint hand is not seen";
    return true;
}

std::vector<std::pair<std::string, engine::RectInt>> SampleFixtureTest::CanvasButtons()
{
    std::ifstream in(engine::testing::SourceDir() / "content" / "resources" / "CanvasGames.prefab.json");
    const auto document = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::pair<std::string, engine::RectInt>> out;
    if (document.is_discarded()) {
        ADD_FAILURE() << "the in-game canvas's template does not read";
        return out;
    }
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    int found = 0;
    float scale = 1;
    for (const auto& object : document["objects"])
        if (object.value("id", "") == "root")
            for (const auto& component : object["components"])
                if (component.value("type", "") == "CanvasScaler") {
                    const auto& f = component["fields"];
                    const float m = f["_match"].get<float>();
                    scale = std::pow(w / f["_referenceResolution"][0].get<float>(), 1 - m) *
                            std::pow(h / f["_referenceResolution"][1].get<float>(), m);
                }
    // The keys as the canvas shows them now, hidden ones too.
    const engine::SceneObject* canvas = engine::SceneObject::Find("CanvasGames");
    for (const auto& object : document["objects"]) {
        const std::string id = object.value("id", "");
        if (id != "back" && id != "repeat" && id != "megafon") continue;
        ++found;
        // A button the game keeps away gives the corner to the game: the back button while
        // the game has it hidden, the repeat button and the megaphone once the game shows them.
        const auto& use = ButtonsInUse();
        if ((id == "back" && use.backHidden) || (id == "repeat" && !use.repeat) || (id == "megafon" && !use.megafon))
            continue;
        const auto& f = object["transform"]["fields"];
        const float cx = f["_anchorMin"][0].get<float>() * w + f["_anchoredPosition"][0].get<float>() * scale;
        const float cy = f["_anchorMin"][1].get<float>() * h + f["_anchoredPosition"][1].get<float>() * scale;
        // Under the end panel's shade the corner keys lie covered with the paused game: no key to press.
        if (const engine::Transform* key = canvas ? canvas->GetTransform()->Find(object.value("name", id)) : nullptr;
            key && engine::testing::CoveredByALayer(key->GetSceneObject(), {cx, cy}))
            continue;
        const float sw = f["_sizeDelta"][0].get<float>() * scale, sh = f["_sizeDelta"][1].get<float>() * scale;
        out.emplace_back(object.value("name", id), engine::RectInt{int(std::lround(cx - sw / 2)), int(std::lround(cy - sh / 2)),
                                                                  int(std::lround(sw)), int(std::lround(sh))});
    }
    EXPECT_EQ(found, 3) << "the template's back, repeat and megaphone";
    // Once the end panel shows over the finished game, what it shows over that frame (replay,
    // next, what a room adds) stands there too, where the canvas lays it.
    for (const auto& shown : EndPanelShownNow())
        if (!shown.plate) out.emplace_back(shown.object->Name(), shown.rect);
    return out;
}

std::vector<SampleFixtureTest::EndPanelShown> SampleFixtureTest::EndPanelShownNow()
{
    std::vector<EndPanelShown> out;
    auto* end = engine::SceneObject::Find("CanvasGames/GameEnd");
    if (!end || !end->ActiveInHierarchy()) return out;
    if (auto* group = end->GetComponent<engine::CanvasGroup>(); !group || group->Alpha() < 0.5f) return out;
    // The panel's pictures as they are drawn, one over the other; its own shade under them all.
    struct Drawn {
        const engine::Image* image;
        engine::RectInt rect;
    };
    std::vector<Drawn> drawn;
    const std::function<void(const engine::Transform*)> walk = [&](const engine::Transform* t) {
        if (!t->GetSceneObject()->ActiveInHierarchy()) return;
        if (auto* image = t->GetSceneObject()->GetComponent<engine::Image>();
            image && image->IsDrawn() && image->GetSprite() && image->GetSprite()->GetTexture() &&
            image->DrawColor().a * image->InheritedAlpha() >= 0.5f)
            if (const auto rect = engine::testing::ScreenRectOf(t->GetSceneObject(), false); rect && rect->width > 0 && rect->height > 0)
                drawn.push_back({image, *rect});
        for (int i = 0; i < t->ChildCount(); ++i) walk(t->GetChild(i));
    };
    for (int i = 0; i < end->GetTransform()->ChildCount(); ++i) walk(end->GetTransform()->GetChild(i));
    // Whether the picture `under` hides all of `where` (opaque over it) and whether it paints one
    // fill there, read from its own texels stretched over its rect.
    const auto ground = [](const Drawn& under, engine::RectInt where) {
        const engine::Sprite& sprite = *under.image->GetSprite();
        const engine::Texture2D& texture = *sprite.GetTexture();
        const engine::Rect texels = sprite.TextureRect();
        const float alpha = under.image->DrawColor().a * under.image->InheritedAlpha();
        bool opaque = alpha >= 0.95f, one = true;
        std::optional<engine::Color32> fill;
        for (int y = where.y; y < where.y + where.height && opaque; y += 2)
            for (int x = where.x; x < where.x + where.width && opaque; x += 2) {
                const float s = (float(x - under.rect.x) + 0.5f) / float(under.rect.width);
                const float t = (float(y - under.rect.y) + 0.5f) / float(under.rect.height);
                const engine::Color32 c = texture.Texel(std::clamp(int(texels.x + s * texels.width), 0, texture.Width() - 1),
                                                        std::clamp(int(texels.y + t * texels.height), 0, texture.Height() - 1));
                opaque = c.a >= 242;
                if (!fill) fill = c;
                one = one && std::abs(c.r - fill->r) <= 12 && std::abs(c.g - fill->g) <= 12 && std::abs(c.b - fill->b) <= 12;
            }
        return std::pair{opaque, opaque && one};
    };
    // Each picture's plate: the last drawn before it that hides all of it.
    std::vector<int> plateOf(drawn.size(), -1);
    std::vector<bool> isPlate(drawn.size(), false), open(drawn.size(), false);
    for (size_t j = 0; j < drawn.size(); ++j)
        for (size_t i = j; i-- > 0;) {
            const engine::RectInt &u = drawn[i].rect, &r = drawn[j].rect;
            if (r.x < u.x || r.y < u.y || r.x + r.width > u.x + u.width || r.y + r.height > u.y + u.height) continue;
            const auto [hides, one] = ground(drawn[i], r);
            if (!hides) continue;
            plateOf[j] = int(i), isPlate[i] = true, open[j] = one;
            break;
        }
    for (size_t j = 0; j < drawn.size(); ++j) {
        if (isPlate[j]) continue;
        const engine::SceneObject* object = drawn[j].image->GetSceneObject();
        auto* button = object->GetComponent<engine::Button>();
        EndPanelShown shown{object, drawn[j].rect, button && button->IsActiveAndEnabled() && button->IsInteractable()};
        if (plateOf[j] >= 0) shown.plate = drawn[size_t(plateOf[j])].image->GetSceneObject(), shown.plateOpen = open[j];
        out.push_back(shown);
    }
    return out;
}

std::string SampleFixtureTest::PathOfObject(const engine::SceneObject* object) { return engine::ObjectPath(object); }

namespace {

using velmora::content::testing::DrawnRectOf;
using velmora::content::testing::DrawnSkeletonOf;

std::optional<engine::RectInt> SkeletonRectOf(const engine::SceneObject* object, engine::Behaviour*& drawn)
{
    const auto skeleton = DrawnSkeletonOf(object);
    if (!skeleton) return std::nullopt;
    drawn = skeleton->drawn;
    return DrawnRectOf(*skeleton->skeleton, skeleton->toScreen);
}

} // namespace

std::vector<SampleFixtureTest::ShownPicture> SampleFixtureTest::ShownPictures() { return PicturesNow(false); }

std::vector<SampleFixtureTest::ShownPicture> SampleFixtureTest::SceneryPictures() { return PicturesNow(true); }

std::vector<SampleFixtureTest::ShownPicture> SampleFixtureTest::PicturesNow(bool scenery, bool plain)
{
    return std::move(AllPicturesNow(plain)[scenery ? 1 : 0]);
}

std::array<std::vector<SampleFixtureTest::ShownPicture>, 2> SampleFixtureTest::AllPicturesNow(bool plain, bool anySize)
{
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    const engine::RectInt screen{0, 0, w, h};
    std::vector<ShownPicture> drawnNow;
    for (const engine::SceneObject* object : GameObjectsNow()) {
        engine::Behaviour* drawn = nullptr;
        if (auto* image = object->GetComponent<engine::Image>();
            image && image->IsDrawn() && (image->GetSprite() || plain) && image->DrawColor().a > 0.05f)
            drawn = image;
        else if (auto* sprite = object->GetComponent<engine::SpriteRenderer>();
                 sprite && sprite->IsActiveAndEnabled() && sprite->GetSprite() && sprite->GetColor().a > 0.05f)
            drawn = sprite;
        if (!drawn) {
            // A character drawn by its skeleton: what it covers is its attachments' reach.
            if (const auto rect = SkeletonRectOf(object, drawn); drawn && rect && rect->width > 0 && rect->height > 0)
                drawnNow.push_back({object, drawn, *rect});
            continue;
        }
        if (const auto rect = engine::testing::ScreenRectOf(object, false); rect && rect->width > 0 && rect->height > 0)
            drawnNow.push_back({object, drawn, *rect});
    }
    // A row of three or more alike pictures (one parent, one size) laid on past the screen's edge
    // is a strip of scenery that scrolls by (the clouds, the trees): none of them is a thing to see.
    using RowKey = std::tuple<const engine::Transform*, int, int>;
    auto rowOf = [](const ShownPicture& picture) {
        return RowKey{picture.object->GetTransform()->Parent(), picture.rect.width / 8, picture.rect.height / 8};
    };
    std::map<RowKey, std::pair<int, bool>> rows; // pictures, one runs off
    for (const auto& picture : drawnNow) {
        auto& row = rows[rowOf(picture)];
        ++row.first;
        row.second = row.second || !engine::testing::Inside(picture.rect, screen);
    }
    std::array<std::vector<ShownPicture>, 2> out;
    for (const auto& picture : drawnNow) {
        const auto& rect = picture.rect;
        if (!anySize && 30 * std::min(rect.width, rect.height) < h) continue;
        const auto& row = rows[rowOf(picture)];
        const bool strip = picture.object->GetTransform()->Parent() && row.first >= 3 && row.second;
        const bool isScenery = IsBackdrop(rect) || 50 * rect.width >= 49 * w ||
                               50 * rect.height >= 49 * h || !engine::testing::Inside(rect, screen) || strip;
        if (engine::testing::Overlap(rect, screen)) {
            auto& kind = out[isScenery ? 1 : 0];
            kind.push_back(picture);
            kind.back().strip = strip;
        }
    }
    return out;
}

int SampleFixtureTest::ThingPixelsIn(const ShownPicture& scenery, engine::RectInt where, const std::function<bool(int, int)>& counted)
{
    // What the picture paints at a screen pixel (clear where it paints nothing).
    std::function<engine::Color32(int, int)> paintedAt;
    const auto texelOf = [](const engine::Sprite& sprite, float s, float t, float alpha) {
        const engine::Texture2D& texture = *sprite.GetTexture();
        const engine::Rect texels = sprite.TextureRect();
        const int tx = std::clamp(int(texels.x + s * texels.width), 0, texture.Width() - 1);
        const int ty = std::clamp(int(texels.y + t * texels.height), 0, texture.Height() - 1);
        const engine::Color32 c = texture.Texel(tx, ty);
        return engine::Color32(c.r, c.g, c.b, uint8_t(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f))));
    };
    const engine::Sprite* sprite = nullptr;
    float alpha = 1;
    if (auto* image = dynamic_cast<const engine::Image*>(scenery.drawn)) sprite = image->GetSprite().get(), alpha = image->DrawColor().a;
    else if (auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(scenery.drawn))
        sprite = renderer->GetSprite().get(), alpha = renderer->GetColor().a;
    if (sprite && sprite->GetTexture()) {
        // Its sprite stretched over its rect.
        const engine::RectInt r = scenery.rect;
        paintedAt = [&, r](int x, int y) {
            if (x < r.x || y < r.y || x >= r.x + r.width || y >= r.y + r.height) return engine::Color32(0, 0, 0, 0);
            return texelOf(*sprite, (float(x - r.x) + 0.5f) / float(r.width), (float(y - r.y) + 0.5f) / float(r.height), alpha);
        };
    } else if (const auto skeleton = DrawnSkeletonOf(scenery.object)) {
        // Each attachment's region laid on the screen as its bone places it; the last drawn on top.
        struct Laid {
            const engine::Sprite* sprite;
            engine::Vector2 origin, u, v;
            float alpha;
        };
        std::vector<Laid> laid;
        std::vector<engine::SkeletonDrawItem> items;
        skeleton->skeleton->GetDrawItems(items);
        const engine::SkeletonAtlas* atlas = skeleton->skeleton->Atlas().get();
        for (const auto& item : items) {
            const engine::Sprite* region = atlas ? atlas->Find(item.region) : nullptr;
            if (!region || !region->GetTexture()) continue;
            const float w = item.width > 0 ? item.width : region->GetRect().width;
            const float h = item.height > 0 ? item.height : region->GetRect().height;
            const auto at = [&](float x, float y) {
                return skeleton->toScreen({item.a * x + item.b * y + item.tx, item.c * x + item.d * y + item.ty});
            };
            const engine::Vector2 origin = at(-w / 2, -h / 2);
            laid.push_back({region, origin, at(w / 2, -h / 2) - origin, at(-w / 2, h / 2) - origin, item.color.a});
        }
        paintedAt = [&, laid](int x, int y) {
            for (auto it = laid.rbegin(); it != laid.rend(); ++it) {
                const engine::Vector2 p{float(x) + 0.5f - it->origin.x, float(y) + 0.5f - it->origin.y};
                const float det = it->u.x * it->v.y - it->u.y * it->v.x;
                if (std::abs(det) < 1e-6f) continue;
                const float s = (p.x * it->v.y - p.y * it->v.x) / det, t = (it->u.x * p.y - it->u.y * p.x) / det;
                if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
                const engine::Color32 c = texelOf(*it->sprite, s, t, it->alpha);
                if (c.a > 12) return c;
            }
            return engine::Color32(0, 0, 0, 0);
        };
    } else {
        return PixelsDrawnIn(scenery, where);
    }
    int x0 = std::max(where.x, 0), x1 = std::min(where.x + where.width, engine::Screen::Width());
    if (scenery.strip) x0 = std::max(x0, scenery.rect.x), x1 = std::min(x1, scenery.rect.x + scenery.rect.width);
    const int y0 = std::max(where.y, 0), y1 = std::min(where.y + where.height, engine::Screen::Height());
    // Only the stage's fill paints a row in one colour: a board, shelf, panel or tray counts whole.
    const bool fill = scenery.strip || 50 * scenery.rect.width >= 49 * engine::Screen::Width();
    int things = 0;
    std::vector<engine::Color32> row;
    for (int y = y0; y < y1; ++y) {
        row.clear();
        for (int x = x0; x < x1; ++x) row.push_back(paintedAt(x, y));
        if (row.empty()) continue;
        const auto alike = [&](const engine::Color32& a) {
            const engine::Color32& b = row.front();
            return std::abs(a.a - b.a) <= 12 && (a.a <= 12 || (std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 &&
                                                               std::abs(a.b - b.b) <= 12));
        };
        if (fill && std::all_of(row.begin(), row.end(), alike)) continue;
        for (int x = x0; x < x1; ++x) things += row[size_t(x - x0)].a > 12 && (!counted || counted(x, y));
    }
    return things;
}

int SampleFixtureTest::SceneryThingsIn(engine::RectInt where)
{
    int things = 0;
    for (const auto& scenery : SceneryPictures())
        if (engine::testing::Overlap(scenery.rect, where)) things += ThingPixelsIn(scenery, where);
    return things;
}

int SampleFixtureTest::PixelsDrawnIn(const ShownPicture& picture, engine::RectInt where)
{
    auto& renderer = engine::SoftwareRenderer::Get();
    // The shell's canvas draws over the game: what it hides is what is asked about.
    engine::Canvas* shell = nullptr;
    if (auto* canvas = engine::SceneObject::Find("CanvasGames"))
        if (auto* c = canvas->GetComponent<engine::Canvas>(); c && c->Enabled()) shell = c;
    if (shell) shell->SetEnabled(false);
    auto copy = [](const engine::RenderTexture& frame, engine::RectInt r) {
        std::vector<engine::Color32> texels;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) texels.push_back(frame.Texel(x, y));
        return texels;
    };
    const int x0 = std::max({where.x, picture.rect.x, 0}), y0 = std::max({where.y, picture.rect.y, 0});
    const int x1 = std::min({where.x + where.width, picture.rect.x + picture.rect.width, engine::Screen::Width()});
    const int y1 = std::min({where.y + where.height, picture.rect.y + picture.rect.height, engine::Screen::Height()});
    int drawnPixels = 0;
    if (x1 > x0 && y1 > y0) {
        const engine::RectInt both{x0, y0, x1 - x0, y1 - y0};
        const auto shown = copy(*renderer.RenderFrame(), both);
        picture.drawn->SetEnabled(false);
        const auto behind = copy(*renderer.RenderFrame(), both);
        picture.drawn->SetEnabled(true);
        for (size_t k = 0; k < shown.size(); ++k) drawnPixels += !NearColour(shown[k], behind[k]);
    }
    if (shell) shell->SetEnabled(true);
    renderer.RenderFrame(); // the screen as it was, for the checks after
    return drawnPixels;
}

void SampleFixtureTest::ExpectClearOfCanvasButtons(const std::string& shot)
{
    for (const auto& found : CanvasButtonFaultsNow(shot)) ADD_FAILURE() << found.fault;
}

std::vector<SampleFixtureTest::FaultOf> SampleFixtureTest::CanvasButtonFaultsNow(const std::string& shot)
{
    std::vector<FaultOf> faults;
    const auto at = [](engine::RectInt r) {
        return " at (" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height) + ")";
    };
    const auto buttons = CanvasButtons();
    for (const auto& [object, rect] : PlayedWithAmong(GameObjectsNow()))
        for (const auto& [button, place] : buttons)
            if (engine::testing::Overlap(rect, place))
                faults.push_back({object, shot + ": " + PathOfObject(object) + at(rect) + " lies under the in-game canvas's " + button});
    for (const auto& picture : PicturesNow(false, true))
        for (const auto& [button, place] : buttons) {
            if (!engine::testing::Overlap(picture.rect, place)) continue;
            const int drawn = PixelsDrawnIn(picture, place);
            if (50 * drawn >= place.width * place.height)
                faults.push_back({picture.object, shot + ": " + PathOfObject(picture.object) + at(picture.rect) + " draws " +
                                                      std::to_string(drawn) + " pixels under the in-game canvas's " + button});
        }
    for (const auto& scenery : SceneryPictures())
        for (const auto& [button, place] : buttons) {
            if (!engine::testing::Overlap(scenery.rect, place)) continue;
            const int painted = ThingPixelsIn(scenery, place);
            if (50 * painted >= place.width * place.height)
                faults.push_back({scenery.object, shot + ": the scenery " + PathOfObject(scenery.object) + at(scenery.rect) +
                                                      " paints a thing of " + std::to_string(painted) +
                                                      " pixels under the in-game canvas's " + button});
        }
    return faults;
}

std::vector<SampleFixtureTest::FaultOf> SampleFixtureTest::PictureTextFaultsNow(const std::string& shot)
{
    std::vector<FaultOf> faults;
    const auto frame = engine::RenderTexture::ScreenBuffer();
    if (!frame || _sampleId.empty()) return faults;
    for (const auto& measure : MeasurePictureTexts(*frame, _sampleId))
        if (const auto read = PictureTextsRead({measure}, shot); !read) faults.push_back({measure.object, read.message()});
    return faults;
}

void SampleFixtureTest::HoldTillStill(const std::vector<FaultOf>& faults, bool keys)
{
    for (const auto& found : faults) {
        if (!found.object) {
            ADD_FAILURE() << found.fault; // nothing to follow
            continue;
        }
        _faultsInMotion.push_back({found.fault, engine::Ref<engine::SceneObject>(const_cast<engine::SceneObject*>(found.object)),
                                   engine::testing::ScreenRectOf(found.object, false), engine::Time::FrameCount(), keys});
    }
}

void SampleFixtureTest::LookAtFaultsInMotion(bool atTheEnd)
{
    if (_faultsInMotion.empty()) return;
    std::vector<FaultInMotion> later;
    std::optional<std::vector<FaultOf>> keysNow, lettersNow;
    for (auto& held : _faultsInMotion) {
        if (atTheEnd) {
            ADD_FAILURE() << held.fault;
            continue;
        }
        if (held.frame >= engine::Time::FrameCount()) {
            later.push_back(std::move(held));
            continue;
        }
        const engine::SceneObject* object = held.object.Get();
        if (!object) continue; // gone: it was on its way out
        auto& now = held.keys ? keysNow : lettersNow;
        if (!now) now = held.keys ? CanvasButtonFaultsNow("now") : PictureTextFaultsNow("now");
        if (std::none_of(now->begin(), now->end(), [&](const FaultOf& f) { return f.object == object; })) continue;
        const auto rect = engine::testing::ScreenRectOf(object, false);
        if (rect == held.rect || engine::Time::FrameCount() - held.frame >= kFaultHeldFrames) {
            ADD_FAILURE() << held.fault;
            continue;
        }
        held.rect = rect;
        later.push_back(std::move(held));
    }
    _faultsInMotion = std::move(later);
}

namespace {

engine::RectInt Hull(engine::RectInt a, engine::RectInt b)
{
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - bottom};
}

} // namespace

void SampleFixtureTest::PlaySample(const std::string& id)
{
    if (id == _sampleId) return;
    // The last sample's pieces answer to its own record.
    CheckPiecesRecord();
    _sampleId = id;
    _piecesSeen = {};
    _piecesNoted = false;
    _lastPieceRects.clear();
    _movedToldOnce.clear();
    _movedBySprite.reset();
    _samplePictures = {};
    _standing.Clear();
}

bool SampleFixtureTest::RecordingPieces()
{
    const char* recording = std::getenv("VELMORA_RECORD_PIECES");
    return recording && std::string(recording) == "1";
}

const std::map<std::string, SampleFixtureTest::MovedOnPicture>& SampleFixtureTest::MovedScenery()
{
    if (!_movedBySprite) {
        // The sample's stage pictures laid as the packer lays them: by the keys' places and the
        // record of where its pieces stand it was packed with.
        auto sample = velmora::content::testing::SamplePicturesOf(engine::testing::SourceDir() / "content", _sampleId, RecordingPieces());
        for (const auto& fault : sample.faults) ADD_FAILURE() << fault;
        _movedBySprite = std::move(sample.moved);
        _samplePictures = std::move(sample);
    }
    return *_movedBySprite;
}

std::vector<SampleFixtureTest::MovedThing> SampleFixtureTest::MovedSceneryNow()
{
    if (_sampleId.empty() || MovedScenery().empty()) return {};
    std::vector<MovedThing> out;
    for (const auto& scenery : PicturesNow(true)) {
        const engine::Sprite* sprite = SpriteOf(scenery.drawn);
        if (!sprite) continue;
        const auto found = _movedBySprite->find(sprite->Name());
        if (found == _movedBySprite->end()) continue;
        // The picture stretched over its rect (screen rects count from the bottom).
        const engine::RectInt r = scenery.rect;
        const float sx = float(r.width) / found->second.width, sy = float(r.height) / found->second.height;
        for (const auto& thing : found->second.moved) {
            const int left = int(std::floor(float(r.x) + thing.left * sx)), right = int(std::ceil(float(r.x) + thing.right * sx));
            const int bottom = int(std::floor(float(r.y + r.height) - thing.bottom * sy));
            const int top = int(std::ceil(float(r.y + r.height) - thing.top * sy));
            out.push_back({scenery.object, {left, bottom, right - left, top - bottom}});
        }
    }
    return out;
}

bool SampleFixtureTest::MenuShows()
{
    auto* menu = engine::SceneObject::Find("MainMenuCanvas");
    return menu && menu->ActiveInHierarchy();
}

std::vector<std::pair<const engine::SceneObject*, engine::RectInt>> SampleFixtureTest::GroundTakenNow()
{
    MovedScenery(); // the stage pictures are known
    std::vector<std::pair<const engine::SceneObject*, engine::RectInt>> taken = PlayedWithAmong(GameObjectsNow());
    // The stage the packer lays is drawn under everything, over the screen or on past its edges (a
    // world that scrolls by); a stage picture a round lays inside the screen, over the stage (a
    // scene in the round's panel), takes the ground it covers, as a piece does, in every round's
    // frames.
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    const auto isStage = [&](const ShownPicture& picture) {
        const engine::Sprite* sprite = SpriteOf(picture.drawn);
        const engine::RectInt& r = picture.rect;
        const bool inside = engine::testing::Inside(r, screen) && (r.width < screen.width || r.height < screen.height);
        return sprite && _samplePictures.stages.count(sprite->Name()) > 0 && !inside;
    };
    const auto [own, scenery] = AllPicturesNow(true);
    for (const auto& picture : own)
        if (!isStage(picture)) taken.emplace_back(picture.object, picture.rect);
    // The scenery the scene lays over the stage, whole: a road from edge to edge, a sun past the
    // screen's edge, a strip of clouds; not a backdrop under everything.
    for (const auto& picture : scenery) {
        const engine::Sprite* sprite = SpriteOf(picture.drawn);
        const bool laidStage = sprite && _samplePictures.stages.count(sprite->Name()) > 0 && !isStage(picture);
        if ((!IsBackdrop(picture.rect) || laidStage) && !isStage(picture)) taken.emplace_back(picture.object, picture.rect);
    }
    return taken;
}

namespace {

using engine::testing::RectText;

std::string Pixels(float v) { return std::to_string(int(std::lround(v))); }

// A shade: a see-through picture (the paused stage shows through it) that stops the taps meant
// for the game under it; not a backdrop's tint, which lets them through.
bool IsShade(const engine::Behaviour* drawn)
{
    auto* image = dynamic_cast<const engine::Image*>(drawn);
    if (!image || !image->RaycastTarget()) return false;
    float alpha = image->DrawColor().a;
    if (const engine::Sprite* sprite = image->GetSprite().get(); sprite && sprite->GetTexture()) {
        const engine::Rect texels = sprite->TextureRect();
        alpha *= float(sprite->GetTexture()->Texel(int(texels.x + texels.width / 2), int(texels.y + texels.height / 2)).a) / 255.0f;
    }
    return alpha > 0.05f && alpha < 0.95f;
}

} // namespace

std::vector<std::string> StageFaults(const std::string& shot, const std::vector<StageOnScreen>& stages,
                                     const std::vector<DrawnRect>& pieces, const std::vector<DrawnRect>& keys)
{
    // A piece's smoothed edge and its shadow may reach a few pixels onto a thing beside it.
    constexpr int kPieceSlack = 4;
    std::vector<std::string> faults;
    for (const auto& stage : stages) {
        if (stage.rect.width <= 0 || stage.rect.height <= 0 || stage.width <= 0 || stage.height <= 0) continue;
        const float sx = stage.width / float(stage.rect.width), sy = stage.height / float(stage.rect.height);
        const float top = float(stage.rect.y + stage.rect.height);
        // A screen rect (from the bottom) on the picture (from its top), shrunk by `slack`.
        const auto onPicture = [&](engine::RectInt r, int slack) {
            return std::array<float, 4>{float(r.x + slack - stage.rect.x) * sx, (top - float(r.y + r.height - slack)) * sy,
                                        float(r.x + r.width - slack - stage.rect.x) * sx, (top - float(r.y + slack)) * sy};
        };
        const auto describe = [&](const velmora::tools::StageThing& t) {
            const int left = stage.rect.x + int(std::floor(t.left / sx)), right = stage.rect.x + int(std::ceil(t.right / sx));
            const int bottom = int(std::floor(top - t.bottom / sy)), upper = int(std::ceil(top - t.top / sy));
            return "the stage's " + t.what + " (shape " + std::to_string(t.shape) + " of " + stage.file + ", [" + Pixels(t.left) +
                   "," + Pixels(t.top) + " to " + Pixels(t.right) + "," + Pixels(t.bottom) + "] on the picture) at " +
                   RectText({left, bottom, right - left, upper - bottom});
        };
        for (const auto& key : keys) {
            const auto box = onPicture(key.rect, 1);
            for (const auto& thing : stage.things)
                if (thing.Meets(box[0], box[1], box[2], box[3]))
                    faults.push_back(shot + ": " + key.name + " at " + RectText(key.rect) + " stands on " + describe(thing) +
                                     (thing.ground ? ", a ground for the pieces" : "") +
                                     ": a key stands on open ground only, the stage's fill");
        }
        // A piece hides a thing a child makes out by itself (its smaller side a twentieth of the
        // stage's height or more) when it covers a quarter of it or more: a fence post, a berry
        // on a tree, a house's small window behind the teacher or a crown's tip are no such thing.
        const float least = stage.height / 20;
        const auto hidden = [](const velmora::tools::StageThing& t, const std::array<float, 4>& box) {
            const float w = std::min(t.right, box[2]) - std::max(t.left, box[0]), h = std::min(t.bottom, box[3]) - std::max(t.top, box[1]);
            return w > 0 && h > 0 && 4 * w * h >= (t.right - t.left) * (t.bottom - t.top);
        };
        // Of the thing's pixels on the screen (every other one each way), how many the piece draws over.
        const auto hiddenPixels = [&](const velmora::tools::StageThing& t, const DrawnRect& piece) {
            const int x0 = std::max(stage.rect.x + int(std::floor(t.left / sx)), piece.rect.x);
            const int x1 = std::min(stage.rect.x + int(std::ceil(t.right / sx)), piece.rect.x + piece.rect.width);
            int all = 0, under = 0;
            for (int y = int(std::floor(top - t.bottom / sy)); y < int(std::ceil(top - t.top / sy)); y += 2)
                for (int x = stage.rect.x + int(std::floor(t.left / sx)); x < stage.rect.x + int(std::ceil(t.right / sx)); x += 2) {
                    if (!t.Paints((float(x - stage.rect.x) + 0.5f) * sx, (top - float(y) - 0.5f) * sy)) continue;
                    ++all;
                    under += x >= x0 && x < x1 && y >= piece.rect.y + kPieceSlack && y < piece.rect.y + piece.rect.height - kPieceSlack &&
                             (!piece.draws || piece.draws(x, y));
                }
            return 4 * under >= all && all > 0;
        };
        for (const auto& piece : pieces) {
            if (piece.rect.width <= 2 * kPieceSlack || piece.rect.height <= 2 * kPieceSlack) continue;
            const auto box = onPicture(piece.rect, kPieceSlack);
            for (const auto& thing : stage.things)
                if (!thing.ground && std::min(thing.right - thing.left, thing.bottom - thing.top) >= least && hidden(thing, box) &&
                    thing.Meets(box[0], box[1], box[2], box[3]) && hiddenPixels(thing, piece))
                    faults.push_back(shot + ": " + piece.name + " at " + RectText(piece.rect) + " covers " + describe(thing) +
                                     ", which is no ground the stage names for its pieces");
        }
    }
    return faults;
}

std::vector<StageOnScreen> SampleFixtureTest::StagesNow()
{
    std::vector<StageOnScreen> out;
    if (_sampleId.empty()) return out;
    MovedScenery();
    // The scenery and the game's own pictures of one look at the frame.
    const auto pictures = AllPicturesNow(false);
    for (const auto* kind : {&pictures[1], &pictures[0]})
        for (const auto& picture : *kind) {
            const engine::Sprite* sprite = SpriteOf(picture.drawn);
            if (!sprite) continue;
            const auto found = _samplePictures.stages.find(sprite->Name());
            if (found == _samplePictures.stages.end()) continue;
            const velmora::tools::Stage& stage = found->second.stage;
            out.push_back({found->second.file, picture.object, picture.rect, stage.width, stage.height, velmora::tools::SeenParts(stage)});
        }
    return out;
}

void SampleFixtureTest::ExpectPiecesAndKeysOnTheirGround(const std::string& shot)
{
    for (const auto& fault : PiecesAndKeysOffTheirGroundNow(shot, &_hidingsToConfirm)) ADD_FAILURE() << fault;
}

std::vector<std::string> SampleFixtureTest::PiecesAndKeysOffTheirGroundNow(const std::string& shot, std::vector<HidingSeen>* hidings)
{
    std::vector<std::string> faults;
    if (_sampleId.empty() || MenuShows()) return faults;
    const auto stages = StagesNow();
    // One look at the frame's pictures, the game's own and the scenery, with the images that draw
    // no picture (a card, a shade) and without: every check below reads these.
    const auto withPlain = AllPicturesNow(true), withoutPlain = AllPicturesNow(false);
    std::set<const engine::SceneObject*> stageObjects;
    for (const auto& stage : stages) stageObjects.insert(stage.object);
    std::vector<DrawnRect> pieces, keys;
    std::vector<ShownPicture> drawnPieces;
    // Where a piece draws: its frame against the frame without it (its see-through margins and a
    // character's reach count nothing), worked out once, when a thing lies under it.
    auto drawnMask = [](const ShownPicture& picture) {
        auto mask = std::make_shared<std::optional<std::vector<bool>>>();
        return [picture, mask](int x, int y) {
            const engine::RectInt r = picture.rect;
            if (!*mask) {
                auto& renderer = engine::SoftwareRenderer::Get();
                engine::Canvas* shell = nullptr;
                if (auto* canvas = engine::SceneObject::Find("CanvasGames"))
                    if (auto* c = canvas->GetComponent<engine::Canvas>(); c && c->Enabled()) shell = c;
                if (shell) shell->SetEnabled(false);
                const int w = engine::Screen::Width(), h = engine::Screen::Height();
                auto copy = [&](const engine::RenderTexture& frame) {
                    std::vector<engine::Color32> texels;
                    for (int py = r.y; py < r.y + r.height; ++py)
                        for (int px = r.x; px < r.x + r.width; ++px)
                            texels.push_back(px >= 0 && py >= 0 && px < w && py < h ? frame.Texel(px, py) : engine::Color32(0, 0, 0, 0));
                    return texels;
                };
                const auto shown = copy(*renderer.RenderFrame());
                picture.drawn->SetEnabled(false);
                const auto behind = copy(*renderer.RenderFrame());
                picture.drawn->SetEnabled(true);
                if (shell) shell->SetEnabled(true);
                renderer.RenderFrame(); // the screen as it was, for the checks after
                mask->emplace(shown.size());
                for (size_t k = 0; k < shown.size(); ++k) (**mask)[k] = !NearColour(shown[k], behind[k]);
            }
            if (x < r.x || y < r.y || x >= r.x + r.width || y >= r.y + r.height) return false;
            return bool((**mask)[size_t(y - r.y) * size_t(r.width) + size_t(x - r.x)]);
        };
    };
    // A panel the game lays over a shade the width and height of the screen (a game over, a
    // round's end) covers the stage on purpose, paused under it: what stands under the
    // shade's parent is no piece on the stage.
    std::vector<const engine::Transform*> overShades;
    for (const auto& picture : withPlain[1]) {
        const engine::RectInt r = picture.rect;
        const engine::Transform* parent = picture.object->GetTransform()->Parent();
        if (stageObjects.count(picture.object) || !parent || !parent->Parent() || r.x > 0 || r.y > 0 ||
            r.x + r.width < engine::Screen::Width() || r.y + r.height < engine::Screen::Height())
            continue;
        if (IsShade(picture.drawn)) overShades.push_back(parent);
    }
    const auto overShade = [&](const engine::SceneObject* object) {
        return std::any_of(overShades.begin(), overShades.end(),
                           [&](const engine::Transform* shade) { return object->GetTransform()->IsChildOf(shade); });
    };
    // A picture whose own art names its place (a tree, a pole, a cloud) is scenery wherever the
    // game lays it: no piece, but a thing no piece may hide.
    const auto placed = [&](const ShownPicture& picture) {
        const engine::Sprite* sprite = SpriteOf(picture.drawn);
        const auto found = sprite ? _samplePictures.pictures.find(sprite->Name()) : _samplePictures.pictures.end();
        return found != _samplePictures.pictures.end() && !found->second.model.on.empty();
    };
    for (const auto& picture : withPlain[0])
        // The hint hand points at a piece over whatever it lies on: it is no game piece.
        if (!stageObjects.count(picture.object) && !IsHintHand(_samplePictures, picture.object) && !overShade(picture.object) && !placed(picture)) {
            pieces.push_back({PathOfObject(picture.object), picture.rect, drawnMask(picture)});
            drawnPieces.push_back(picture);
        }
    if (cornersChecked)
        for (const auto& [key, place] : CanvasButtons()) keys.push_back({"the in-game canvas's " + key, place});
    // The scenery the scene lays over the stage picture hides what it paints there too (a road
    // over a sun), the backdrops aside.
    std::vector<DrawnRect> overStage = pieces;
    for (const auto& scenery : withPlain[1])
        if (!stageObjects.count(scenery.object) && !IsBackdrop(scenery.rect))
            overStage.push_back({"the scenery " + PathOfObject(scenery.object), scenery.rect, drawnMask(scenery)});
    faults = StageFaults(shot, stages, overStage, keys);
    // The scene's own scenery: a piece hides no thing it paints, but on an object the stage
    // names a ground for its pieces.
    std::set<std::string> grounds;
    for (const auto& [sprite, picture] : _samplePictures.stages)
        grounds.insert(picture.stage.sceneGrounds.begin(), picture.stage.sceneGrounds.end());
    // A clone is named after its original: a ground named "Flower" is every flower the game lays.
    const auto groundName = [](std::string name) {
        constexpr std::string_view clone = "(Clone)";
        while (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
            name.resize(name.size() - clone.size());
        return name;
    };
    const auto related = [](const engine::SceneObject* a, const engine::SceneObject* b) {
        return a->GetTransform()->IsChildOf(b->GetTransform()) || b->GetTransform()->IsChildOf(a->GetTransform());
    };
    // A placed picture is read as a stage of its own: no piece hides a fair part of a thing it
    // paints (the foot of a balance, the scallops of a cloth), but one of its own children.
    for (const auto& picture : withoutPlain[0]) {
        if (!placed(picture)) continue;
        const PictureArt& art = _samplePictures.pictures[SpriteOf(picture.drawn)->Name()];
        std::vector<velmora::tools::StageThing> parts = velmora::tools::SeenParts(art.model);
        if (parts.empty()) continue;
        std::vector<DrawnRect> over;
        for (size_t k = 0; k < drawnPieces.size(); ++k)
            if (!related(drawnPieces[k].object, picture.object)) over.push_back(pieces[k]);
        const StageOnScreen laid{art.file, picture.object, picture.rect, art.model.width, art.model.height, std::move(parts)};
        for (auto& fault : StageFaults(shot, {laid}, over, {}))
            faults.push_back(std::move(fault) + " (" + PathOfObject(picture.object) + ")");
    }
    for (const auto& scenery : withoutPlain[1]) {
        if (stageObjects.count(scenery.object) || grounds.count(groundName(scenery.object->Name()))) continue;
        // A backdrop is the stage itself, under everything.
        if (IsBackdrop(scenery.rect)) continue;
        std::optional<int> all;
        for (size_t k = 0; k < drawnPieces.size(); ++k) {
            const ShownPicture& piece = drawnPieces[k];
            // A piece of a scenery object (a pipe's mouth) or one holding it is laid there with it.
            if (!engine::testing::Overlap(piece.rect, scenery.rect) || related(piece.object, scenery.object)) continue;
            const engine::RectInt inner{piece.rect.x + 4, piece.rect.y + 4, piece.rect.width - 8, piece.rect.height - 8};
            if (inner.width <= 0 || inner.height <= 0) continue;
            // Only where the piece shows: what the scenery draws over it (a character on its tile) is not hidden.
            const int painted = ThingPixelsIn(scenery, inner, pieces[k].draws);
            if (painted == 0) continue;
            // Hidden: a quarter of what it paints, as of the stage's things.
            if (!all) all = ThingPixelsIn(scenery, scenery.rect);
            if (4 * painted >= *all)
                faults.push_back(shot + ": " + PathOfObject(piece.object) + " at " + RectText(piece.rect) + " covers " +
                                 std::to_string(painted) + " pixels of a thing the scenery " + PathOfObject(scenery.object) + " at " +
                                 RectText(scenery.rect) + " paints, which is no ground the stage names for its pieces");
        }
    }
    // The game's own pictures: a piece a child plays with hides none that no child plays with (a
    // clue, a host, a picture to match). Not the one that holds it: its parent or child, or one
    // laid within the other (the slot, outline, frame or tray it lies in, the shape in its hole,
    // the dot over its line's start).
    const auto played = PlayedWithAmong(GameObjectsNow());
    const auto within = [](engine::RectInt a, engine::RectInt b) {
        constexpr int kSlack = 8;
        return a.x >= b.x - kSlack && a.y >= b.y - kSlack && a.x + a.width <= b.x + b.width + kSlack &&
               a.y + a.height <= b.y + b.height + kSlack;
    };
    for (const auto& picture : withoutPlain[0]) {
        if (stageObjects.count(picture.object) || placed(picture) || HeldBy(picture.object, played) ||
            IsHintHand(_samplePictures, picture.object) || overShade(picture.object))
            continue;
        std::optional<int> all;
        for (size_t k = 0; k < drawnPieces.size(); ++k) {
            const ShownPicture& piece = drawnPieces[k];
            if (!HeldBy(piece.object, played) || !engine::testing::Overlap(piece.rect, picture.rect) ||
                related(piece.object, picture.object) || within(piece.rect, picture.rect) || within(picture.rect, piece.rect))
                continue;
            const engine::RectInt inner{piece.rect.x + 4, piece.rect.y + 4, piece.rect.width - 8, piece.rect.height - 8};
            if (inner.width <= 0 || inner.height <= 0) continue;
            // Only where the piece shows over it: a picture drawn over the piece is not hidden.
            const int under = ThingPixelsIn(picture, inner, pieces[k].draws);
            if (under == 0) continue;
            if (!all) all = ThingPixelsIn(picture, picture.rect);
            if (4 * under < *all) continue;
            HidingSeen seen{shot + ": " + PathOfObject(piece.object) + " at " + RectText(piece.rect) + ", played with, covers " +
                                std::to_string(under) + " of the " + std::to_string(*all) + " pixels of the picture " +
                                PathOfObject(picture.object) + " at " + RectText(picture.rect) + ", which no child plays with",
                            piece.object, picture.object, engine::Time::FrameCount()};
            if (hidings) hidings->push_back(std::move(seen));
            else faults.push_back(std::move(seen.fault));
        }
    }
    return faults;
}

void SampleFixtureTest::PlacesNow(std::vector<GroundOnScreen>& grounds, std::vector<PlacedOnScreen>& things,
                                  std::vector<std::string>* faults)
{
    MovedScenery(); // the sample's pictures are read
    velmora::content::testing::PlacesOfFrame(_samplePictures, DrawnNow(), PlayedNow(), grounds, things, faults);
}

std::vector<velmora::content::testing::DrawnInFrame> SampleFixtureTest::DrawnNow()
{
    // The scenery and the game's own pictures of one look at the frame: each picture is one or the
    // other. Every size of them: a small part is a part all the same.
    const auto pictures = AllPicturesNow(false, true);
    std::vector<velmora::content::testing::DrawnInFrame> drawn;
    for (const auto* kind : {&pictures[1], &pictures[0]})
        for (const auto& picture : *kind) drawn.push_back({picture.object, SpriteOf(picture.drawn), picture.rect, PathOfObject(picture.object)});
    return drawn;
}

std::function<bool(const engine::SceneObject*)> SampleFixtureTest::PlayedNow()
{
    auto played = std::make_shared<std::optional<std::vector<velmora::content::testing::PlayedThing>>>();
    return [played](const engine::SceneObject* object) {
        if (!*played) *played = PlayedWithAmong(GameObjectsNow());
        return HeldBy(object, **played);
    };
}

void SampleFixtureTest::ExpectStandingKeptAndNoBlankPictures(const std::string& shot)
{
    if (_sampleId.empty() || MenuShows()) return;
    MovedScenery(); // the sample's pictures are read
    const auto standing = velmora::content::testing::StandingNow(_samplePictures, DrawnNow(), PlayedNow());
    for (const auto& fault : _standing.Look(shot, standing)) ADD_FAILURE() << fault;
    for (const auto& fault : velmora::content::testing::BlankPicturesAmong(GameObjectsNow())) ADD_FAILURE() << shot << ": " << fault;
}

std::vector<PanelOnScreen> SampleFixtureTest::PanelsNow() { return engine::testing::PanelsAmong(GameObjectsNow()); }

std::vector<std::string> SampleFixtureTest::ThingsOutOfPlaceNow(const std::string& shot)
{
    if (_sampleId.empty() || MenuShows()) return {};
    std::vector<GroundOnScreen> grounds;
    std::vector<PlacedOnScreen> things;
    std::vector<std::string> unsaid;
    PlacesNow(grounds, things, &unsaid);
    auto faults = ThingsOutOfPlace(shot, grounds, things, PanelsNow());
    for (auto& fault : unsaid) faults.push_back(shot + ": " + std::move(fault));
    return faults;
}

void SampleFixtureTest::ExpectToldWhenPutBack(const std::string& name, engine::Vector3 was, const std::string& told)
{
    engine::SceneObject* object = engine::SceneObject::Find(name);
    ASSERT_TRUE(object) << name;
    engine::Transform* transform = object->GetTransform();
    const engine::Vector3 now = transform->LocalPosition();
    ExpectToldWhenPutBack([&](bool back) { transform->SetLocalPosition(back ? was : now); }, name, told);
}

void SampleFixtureTest::ExpectToldWhenPutBack(const std::function<void(bool back)>& put, const std::string& what,
                                              const std::string& told)
{
    put(true);
    auto faults = ThingsOutOfPlaceNow("put back");
    for (auto& fault : PiecesAndKeysOffTheirGroundNow("put back")) faults.push_back(std::move(fault));
    put(false);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(told) != std::string::npos; }))
        << what << " put back out of its place is told (" << told << "); told:\n" << ::testing::PrintToString(faults);
    EXPECT_TRUE(ThingsOutOfPlaceNow("now").empty() && PiecesAndKeysOffTheirGroundNow("now").empty())
        << what << " stands in its place again";
}

void SampleFixtureTest::ExpectThingsInTheirPlaces(const std::string& shot)
{
    for (const auto& fault : ThingsOutOfPlaceNow(shot)) ADD_FAILURE() << fault;
}

void SampleFixtureTest::ExpectMovedSceneryClearOfPieces(
    const std::string& when, const std::vector<std::pair<const engine::SceneObject*, engine::RectInt>>* known)
{
    if (MenuShows()) return;
    const auto moved = MovedSceneryNow();
    if (moved.empty()) return;
    const auto pieces = known ? *known : GroundTakenNow();
    for (const auto& thing : moved)
        for (const auto& [piece, rect] : pieces) {
            if (!engine::testing::Overlap(rect, thing.rect)) continue;
            const std::string pair = PathOfObject(thing.scenery) + "|" + PathOfObject(piece);
            if (!_movedToldOnce.insert(pair).second) continue;
            ADD_FAILURE() << when << ": the packer moved a thing of the scenery " << PathOfObject(thing.scenery) << " to ("
                          << thing.rect.x << "," << thing.rect.y << " " << thing.rect.width << "x" << thing.rect.height
                          << "), under " << PathOfObject(piece) << " at (" << rect.x << "," << rect.y << " " << rect.width
                          << "x" << rect.height << ")";
        }
}

void SampleFixtureTest::NotePieces()
{
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // The record is of the 16:9 screen the samples are played on.
    if (w * 9 != h * 16) return;
    if (MenuShows()) return;
    const auto pieces = GroundTakenNow();
    std::map<const engine::SceneObject*, engine::RectInt> now;
    for (auto [object, rect] : pieces) {
        auto& seen = now.try_emplace(object, rect).first->second;
        seen = Hull(seen, rect);
        const auto take = [&](const engine::RectInt& r) {
            _piecesSeen.Take(float(r.x) / float(w), float(h - r.y - r.height) / float(h), float(r.x + r.width) / float(w),
                             float(h - r.y) / float(h));
        };
        take(rect);
        // And the way it came since the last look: a piece dragged or flown past (not one put
        // back in its pool far away, or dealt again from off the screen), swept along the line
        // between, so a flight across the stage takes its path and not the box round both ends.
        if (const auto last = _lastPieceRects.find(object); last != _lastPieceRects.end() &&
                                                             3 * std::abs(last->second.x - rect.x) < w &&
                                                             3 * std::abs(last->second.y - rect.y) < h) {
            const engine::RectInt from = last->second;
            const int span = std::max(std::abs(rect.x - from.x), std::abs(rect.y - from.y));
            const int steps = std::max(1, span / std::max(1, std::min({rect.width, rect.height, 40})) + 1);
            for (int i = 1; i < steps; ++i) {
                const float t = float(i) / float(steps);
                const auto at = [t](int a, int b) { return int(std::lround(float(a) + float(b - a) * t)); };
                take({at(from.x, rect.x), at(from.y, rect.y), at(from.width, rect.width), at(from.height, rect.height)});
            }
            take(from);
        }
        _piecesNoted = true;
    }
    ConfirmHidings(&now);
    _lastPieceRects = std::move(now);
    ExpectMovedSceneryClearOfPieces("frame " + std::to_string(engine::Time::FrameCount()), &pieces);
}

void SampleFixtureTest::ConfirmHidings(const std::map<const engine::SceneObject*, engine::RectInt>* now)
{
    std::vector<HidingSeen> later;
    for (auto& hiding : _hidingsToConfirm) {
        if (now && hiding.frame >= engine::Time::FrameCount()) {
            later.push_back(std::move(hiding));
            continue;
        }
        // With no look after it, as it was shot.
        const auto still = [&](const engine::SceneObject* object) {
            if (!now) return true;
            const auto was = _lastPieceRects.find(object);
            const auto is = now->find(object);
            return was != _lastPieceRects.end() && is != now->end() && was->second == is->second;
        };
        if (still(hiding.piece) && still(hiding.picture)) ADD_FAILURE() << hiding.fault;
    }
    _hidingsToConfirm = std::move(later);
}

void SampleFixtureTest::CheckPiecesRecord()
{
    namespace fs = std::filesystem;
    if (_sampleId.empty() || !_piecesNoted) return;
    const fs::path dir = engine::testing::SourceDir() / "content" / "games" / _sampleId;
    std::optional<velmora::tools::PiecesGround> record;
    try {
        record = velmora::tools::PiecesGroundIn(dir);
    } catch (const std::runtime_error& e) {
        ADD_FAILURE() << e.what();
        return;
    }
    if (RecordingPieces()) {
        if (!record && MovedScenery().empty()) return; // no stage thing to lay
        velmora::tools::PiecesGround merged = record ? *record : velmora::tools::PiecesGround{};
        for (int r = 0; r < merged.kRows; ++r)
            for (int c = 0; c < merged.kColumns; ++c)
                if (_piecesSeen.Taken(c, r)) merged.rows[size_t(r)][size_t(c)] = '#';
        const fs::path file = dir / velmora::tools::PiecesGround::kPiecesFile;
        EXPECT_TRUE(engine::Files::WriteAtomic(file, merged.ToText())) << "cannot write " << file;
        return;
    }
    if (!record) return;
    // A cell's width of slack: another test's looks fall on other frames of a move.
    const auto near = [&](int c, int r) {
        for (int y = std::max(0, r - 1); y <= std::min(record->kRows - 1, r + 1); ++y)
            for (int x = std::max(0, c - 1); x <= std::min(record->kColumns - 1, c + 1); ++x)
                if (record->Taken(x, y)) return true;
        return false;
    };
    int open = 0, column = -1, row = -1;
    for (int r = 0; r < record->kRows; ++r)
        for (int c = 0; c < record->kColumns; ++c)
            if (_piecesSeen.Taken(c, r) && !near(c, r)) {
                if (open++ == 0) column = c, row = r;
            }
    EXPECT_EQ(open, 0) << _sampleId << ": its pieces stood on " << open << " cells its " << velmora::tools::PiecesGround::kPiecesFile
                       << " leaves open (the first at column " << column << ", row " << row
                       << "), where the packer may lay scenery: play it again with VELMORA_RECORD_PIECES=1";
}

void SampleFixtureTest::StartFixture(const std::string& id, std::filesystem::path fixture)
{
    namespace fs = std::filesystem;
    PlaySample(id);
    if (RecordingPieces() && MovedScenery().empty() && !velmora::tools::PiecesGroundIn(engine::testing::SourceDir() / "content" / "games" / id))
        FAIL() << id << " needs no record of where its pieces stand";
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    if (fixture.empty()) fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
    std::vector<std::string> args{"--input", fixture.string(), "--cdn-url", "file://" + server.string()};
    fs::path folder = engine::testing::BinaryDir();
    if (byItself) {
        args.insert(args.begin(), {"--game", id});
    } else {
        // A data folder of its own: tests run side by side and must not share one game cache.
        if (_roadFolder.empty()) _roadFolder = engine::test::MakeTempDir("velmora-" + id);
        folder = _roadFolder;
        args.insert(args.begin(), {"--play", id});
        args.insert(args.end(), {"--data", (_roadFolder / "data").string()});
    }
    CommandLine options = CommandLine::Parse(args);
    ASSERT_EQ(options.error, "");
    launcher = std::make_unique<Launcher>(options, folder);
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;
    // Its frames' motion is noted from the first, for its shots to tell what moves.
    velmora::content::testing::FrameMotion::Of();
}

std::string SampleFixtureTest::GameSceneKey() const
{
    if (!launcher) return {};
    if (launcher->Game()) return launcher->Game()->SceneKey();
    auto& project = engine::di::ProjectContext::Get();
    if (!project.IsBuilt()) return {};
    auto loader = std::dynamic_pointer_cast<LoadConfigGameDatabase>(project.GetContainer().TryResolve<IGameLoader>());
    return loader ? loader->GameSceneKey() : std::string();
}

void SampleFixtureTest::ExpectNoErrorLogged() const
{
    // Down the menu road the app's own service posts (analytics, attribution) find no server in
    // a test: their failed sends are the shell's, not the game's.
    for (const auto& entry : log->Entries())
        if (entry.level == engine::LogLevel::Error && entry.message != "Cannot resolve destination host" &&
            entry.message != "Cannot connect to destination host")
            ADD_FAILURE() << "an error was logged: " << entry.message;
}

std::string SampleFixtureTest::GameFailure() const
{
    if (!launcher) return "no launch";
    if (launcher->Game()) return launcher->Game()->Failure();
    if (launcher->Play() && launcher->Play()->GetState() == MenuRoad::State::Failed) return "the menu road failed";
    return {};
}

namespace {

// The canvas's back button is out, wholly on the screen: the game is open under it.
bool BackButtonOut()
{
    const engine::SceneObject* back = engine::SceneObject::Find("CanvasGames/BackButton");
    const auto rect = back && back->ActiveInHierarchy() ? engine::testing::ScreenRectOf(back) : std::nullopt;
    return rect && engine::testing::Inside(*rect, {0, 0, engine::Screen::Width(), engine::Screen::Height()});
}

} // namespace

void SampleFixtureTest::PlayFixture(const std::string& id, bool onTheRunner, const MidPlayShot* mid, int maxFrames,
                                    const std::function<void()>& eachFrame)
{
    StartFixture(id);
    if (HasFatalFailure()) return;

    // The play's frames count from the game's scene on: the menu road's own come first.
    bool started = byItself;
    int played = 0, road = 0;
    // Where the play began, in frames and in frames not counted so far.
    int startFrame = engine::Time::FrameCount(), uncountedAtStart = uncountedFrames;
    std::optional<int> status;
    bool shot = false;
    _shownFrames = 0;
    _lineAtFinish = 0;
    // The game's first screen, as a child meets it wherever the game was opened from: half a
    // second after the canvas's back button shows, checked as every shot is.
    int backShown = 0;
    while ((started ? played < maxFrames : road < kRoadFrames) && !status) {
        const bool counted = StepSettled();
        if (counted) ++(started ? played : road);
        if (!started && InAGame()) {
            started = true;
            startFrame = engine::Time::FrameCount();
            uncountedAtStart = uncountedFrames;
        }
        if (eachFrame) eachFrame();
        if (_lineAtFinish == 0 && !FinishFrames().empty()) _lineAtFinish = std::max(1, launcher->Player()->Line());
        status = launcher->ExitStatus();
        if (mid && !shot) shot = ShootWhenShown(*mid);
        if (!byItself && backShown >= 0 && FinishFrames().empty() && BackButtonOut() &&
            counted && ++backShown == kOpeningFrames) {
            Shoot(id + "-opening.png");
            backShown = -1;
        }
    }
    if (mid) { EXPECT_TRUE(shot) << mid->shows << " never stood wholly on the screen"; }
    ASSERT_TRUE(started) << "the game never opened: " << GameFailure();
    ASSERT_EQ(status, 0) << "the fixture did not play to its end within " << maxFrames
                         << " frames: " << launcher->Player()->Failure() << " / " << GameFailure();
    EXPECT_EQ(launcher->Player()->GetState(), ScriptPlayer::State::Finished);
    ASSERT_EQ(FinishFrames().size(), 1u);
    EXPECT_LE(FinishFrames()[0] - startFrame, maxFrames + (uncountedFrames - uncountedAtStart));
    if (byItself) {
        EXPECT_TRUE(launcher->Game()->Finished());
        EXPECT_TRUE(log->Contains("Game finished: " + id));
    } else {
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        ShootTheEndPanel(id + "-end.png");
    }
    if (onTheRunner) {
        EXPECT_EQ(log->Count("GameComplete"), 1);
    }
    ExpectNoErrorLogged();
    EXPECT_FALSE(log->Contains("has no atlas")) << "every skeleton of the sample is drawn";
    EXPECT_FALSE(log->Contains("has no image for region")) << "every skeleton's pictures are packed";
}

std::optional<int> SampleFixtureTest::RunDownTheMenuRoad(const std::string& id, const std::filesystem::path& folder,
                                                         int maxFrames, const std::function<void()>& eachFrame)
{
    namespace fs = std::filesystem;
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
    PlaySample(id);
    if (RecordingPieces() && MovedScenery().empty() && !velmora::tools::PiecesGroundIn(fixture.parent_path())) {
        ADD_FAILURE() << id << " needs no record of where its pieces stand";
        return std::nullopt;
    }
    // A data folder of its own: tests run side by side and must not share one game cache.
    CommandLine options = CommandLine::Parse({"--play", id, "--input", fixture.string(), "--cdn-url",
                                              "file://" + server.string(), "--data", (folder / "data").string()});
    EXPECT_EQ(options.error, "");
    launcher = std::make_unique<Launcher>(options, folder);
    std::string why;
    if (!launcher->Start(why)) {
        ADD_FAILURE() << why;
        launcher.reset();
        return std::nullopt;
    }
    std::optional<int> status;
    _lineAtFinish = 0;
    for (int counted = 0; counted < maxFrames && !status;) {
        if (StepSettled()) ++counted;
        if (eachFrame) eachFrame();
        if (_lineAtFinish == 0 && !FinishFrames().empty()) _lineAtFinish = std::max(1, launcher->Player()->Line());
        status = launcher->ExitStatus();
    }
    return status;
}

void SampleFixtureTest::PlayDownTheMenuRoad(const std::string& id, int maxFrames)
{
    namespace fs = std::filesystem;
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    const auto status = RunDownTheMenuRoad(id, folder, maxFrames);
    std::error_code ec;
    if (!launcher) {
        fs::remove_all(folder, ec);
        return;
    }
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    // The end panel says its line once it has faded in, a second after the finish: a
    // fixture may end within that second (a frame-time wait).
    for (int i = 0; i < 90 && FinishFrames().size() == 1 && log->Count("UICanvasGame.OnFinish:") == 0; ++i) StepSettled();
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 1);
    EXPECT_EQ(FinishFrames().size(), 1u);
    ShootTheEndPanel(id + "-end-road.png");
    launcher.reset();
    fs::remove_all(folder, ec);
}

std::filesystem::path SampleFixtureTest::FixtureWithoutBack(const std::string& id)
{
    namespace fs = std::filesystem;
    const fs::path source = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
    const fs::path fixture = engine::test::MakeTempDir("velmora-" + id + "-alone") / "play.input";
    std::ifstream in(source);
    std::ofstream out(fixture);
    for (std::string line; std::getline(in, line);)
        if (line.find("BackButton") == std::string::npos) out << line << "\n";
    return fixture;
}

void SampleFixtureTest::LeaveByBackDownTheMenuRoad(const std::string& id, int maxFrames)
{
    namespace fs = std::filesystem;
    BackPresses() = 0;
    GameEventManager::OnButtonBackClick().Add(&CountBackPress);
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    const auto status = RunDownTheMenuRoad(id, folder, maxFrames);
    GameEventManager::OnButtonBackClick().Remove(&CountBackPress);
    EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty());
    EXPECT_EQ(BackPresses(), 1);
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void SampleFixtureTest::ExpectNoInputAfterTheFinish(const std::string& id)
{
    ASSERT_GT(_lineAtFinish, 0) << "the game finished";
    std::string why;
    auto script = InputScript::Load(engine::testing::SourceDir() / "content" / "games" / id / "play.input", why);
    ASSERT_TRUE(script) << why;
    int after = 0;
    for (const auto& command : script->commands)
        if (command.line > _lineAtFinish && command.kind != ScriptCommand::Kind::Wait &&
            command.kind != ScriptCommand::Kind::Until)
            ++after;
    EXPECT_EQ(after, 0) << "commands after line " << _lineAtFinish << ", where the game had finished";
}

void SampleFixtureTest::ShootTheEndPanel(const std::string& file)
{
    // The panel fades in a second after the finish; a fixture may end within it (a frame-time wait).
    for (int i = 0; i < 90 && FinishFrames().size() == 1 && log->Count("UICanvasGame.OnFinish:") == 0; ++i) StepSettled();
    ASSERT_EQ(log->Count("UICanvasGame.OnFinish:"), 1) << "the end panel showed";
    const bool wasChecked = cornersChecked;
    cornersChecked = true; // the game's corners are its own no more: every key is held to open ground
    const auto shown = EndPanelShownNow();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const EndPanelShown& s) { return s.key; }))
        << file << ": the end panel shows its keys";
    // What stands over the game's frame is held to its open ground by the shot's own checks.
    const auto& shot = Shoot(file);
    for (const auto& s : shown) {
        const std::string what = file + ": the end panel's " + s.object->Name();
        EXPECT_TRUE(engine::testing::Shows(shot, s.object)) << what;
        if (s.plate) {
            EXPECT_TRUE(s.plateOpen) << what << " at " << engine::testing::RectText(s.rect) << " stands on a thing its plate "
                                     << PathOfObject(s.plate) << " paints: it stands on open ground only, the plate's fill";
        }
    }
    cornersChecked = wasChecked;
}

void SampleFixtureTest::ExpectNoSecondFinish()
{
    Step(120);
    EXPECT_EQ(FinishFrames().size(), 1u);
}

bool SampleFixtureTest::InAGame() const
{
    if (launcher && launcher->Game()) return true;
    auto* canvas = engine::SceneObject::Find("CanvasGames");
    return canvas && canvas->ActiveInHierarchy();
}

std::vector<int>& SampleFixtureTest::FinishFrames()
{
    static std::vector<int> frames;
    return frames;
}

SampleFixtureTest::CornerButtons& SampleFixtureTest::ButtonsInUse()
{
    static CornerButtons use;
    return use;
}

int& SampleFixtureTest::BackPresses()
{
    static int n = 0;
    return n;
}

} // namespace Velmora::Cli::test
