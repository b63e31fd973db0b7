/*
 * Judges from a drawn frame's pixels whether objects can be seen and texts can be read. Scene
 * objects are turned into pixel rectangles, and the pixels there are compared with their
 * surroundings (Shows) or with their own commonest colour (Reads and MeasureTexts). The functions
 * ending in Now take the current screen buffer. ShotsChecked and ShotWatch instead act when the
 * log reports a written screenshot: the first checks texts and placement at once, the second keeps
 * the frame, rectangles and text measures for the test to ask about later. Rectangles come from
 * the live scene, so they must be read while it still matches the frame.
 */
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ThingsInPlace.h"

#include "engine/core/Contrast.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <iomanip>
#include <map>
#include <sstream>

namespace engine::testing {
namespace {

// Two colours closer than this in every channel look alike.
constexpr int kAlike = 12;
// A frame whose most common colour covers more than this share is one flat colour.
constexpr double kFlatShare = 0.998;
// A background colour is one that covers at least this share of the band around a region.
constexpr double kBackgroundShare = 0.05;
// Inside a region, at least this share of the pixels (and kMinPixels) must not look like the
// background: a word's glyphs in its own box pass, an empty box does not.
constexpr double kShownShare = 0.02;
// Decides for regions under 600 pixels, where the share asks for fewer: in a 10 x 10 region 2%
// would be 2 pixels, yet 12 are needed.
constexpr int kMinPixels = 12;

// The channel sums let Common give the mean of the real colours instead of the bucket's coarse
// level.
struct Bucket {
    int count = 0;
    long r = 0, g = 0, b = 0;
};
using Histogram = std::vector<Bucket>; // 16 levels per channel

// Keeps the top four bits of each channel, so the index runs from 0 to 4095 and a Histogram needs
// 4096 buckets. rgb(255,128,16) gives 15, 8 and 1, which is 3840 + 128 + 1 = 3969.
int BucketOf(Color32 c) { return (c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4); }

void Add(Histogram& h, Color32 c)
{
    Bucket& b = h[size_t(BucketOf(c))];
    ++b.count;
    b.r += c.r;
    b.g += c.g;
    b.b += c.b;
}

// Takes x0 and y0 in, x1 and y1 out, and clips to the frame, so callers may pass strips that stick
// out of it. An empty range adds nothing.
void AddRegion(Histogram& h, const Texture& frame, int x0, int y0, int x1, int y1)
{
    for (int y = std::max(0, y0); y < std::min(frame.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.Width(), x1); ++x) Add(h, frame.Texel(x, y));
}

// Signed ints, so that Alike can subtract channels and take the absolute value.
struct Rgb {
    int r, g, b;
};

// The colours that cover at least `share` of the histogram, as their buckets' means.
std::vector<Rgb> Common(const Histogram& h, double share)
{
    long total = 0;
    for (const auto& b : h) total += b.count;
    std::vector<Rgb> out;
    // An empty histogram has no common colour. Shows relies on the empty result to fall back on
    // the whole frame.
    if (total == 0) return out;
    for (const auto& b : h)
        if (b.count > 0 && double(b.count) >= share * double(total))
            out.push_back({int(b.r / b.count), int(b.g / b.count), int(b.b / b.count)});
    return out;
}

// All three channels must be close: a difference of 11 is still alike, 12 is not.
bool Alike(Color32 c, const Rgb& k)
{
    return std::abs(int(c.r) - k.r) < kAlike && std::abs(int(c.g) - k.g) < kAlike && std::abs(int(c.b) - k.b) < kAlike;
}

std::string Describe(RectInt r)
{
    std::ostringstream out;
    out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
    return out.str();
}

std::string Describe(const std::vector<Rgb>& colours)
{
    std::ostringstream out;
    // Names six colours at the most, in bucket order and not by how common they are.
    for (size_t i = 0; i < colours.size() && i < 6; ++i)
        out << (i ? " " : "") << "rgb(" << colours[i].r << "," << colours[i].g << "," << colours[i].b << ")";
    return out.str();
}

// The rect transform's corners on the screen.
std::optional<RectInt> UiRect(const RectTransform* rt)
{
    // An object under no canvas has no place on the screen that could be worked out here.
    Canvas* canvas = Canvas::CanvasOf(rt);
    if (!canvas) return std::nullopt;
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Starts beyond any screen position, so the first corner replaces all four. Taking the least
    // and greatest of the four corners also covers a turned rectangle.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& c : corners) {
        Vector2 p = RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Rounds outwards so that partly covered pixels belong to the rectangle: from 10.6 to 20.2
    // gives x = 10 and width = ceil(20.2 - 10) = 11, which reaches to 21.
    return RectInt{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - std::floor(x0))),
                   int(std::ceil(y1 - std::floor(y0)))};
}

// The renderers' bounds under the object, through the main camera.
std::optional<RectInt> WorldRect(const SceneObject* object)
{
    // Needs a main camera; without one the result is empty, as it is when no enabled renderer is
    // found.
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool any = false;
    for (Renderer* r : object->GetComponentsInChildren<Renderer>()) {
        if (!r->IsActiveAndEnabled()) continue;
        Bounds b = r->GetBounds();
        // Projects two opposite corners of the bounds. That spans the whole rectangle for an
        // orthographic camera looking straight along z.
        for (Vector3 corner : {b.Min(), b.Max()}) {
            Vector3 p = camera->WorldToScreenPoint(corner);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        any = true;
    }
    if (!any) return std::nullopt;
    return RectInt{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - std::floor(x0))),
                   int(std::ceil(y1 - std::floor(y0)))};
}

// An active object by name, or by path ("Canvas/Panel") as SceneObject::Find takes it.
SceneObject* FindShown(const std::string& name)
{
    // A plain name is searched among all transforms and the first active match wins, so a name
    // that several active objects share should be given as a path.
    if (name.find('/') != std::string::npos) return SceneObject::Find(name);
    for (auto* t : SceneObject::FindObjectsOfType<Transform>()) {
        SceneObject* obj = t->GetSceneObject();
        if (obj->Name() == name && obj->ActiveInHierarchy()) return obj;
    }
    return nullptr;
}

} // namespace

// The kind of transform decides the way: a RectTransform is placed through its canvas, any other
// object through its renderers and the main camera. The second way takes in the children whatever
// `withChildren` says.
std::optional<RectInt> ScreenRectOf(const SceneObject* object, bool withChildren)
{
    if (!object) return std::nullopt;
    auto* rt = dynamic_cast<const RectTransform*>(object->GetTransform());
    if (!rt) return WorldRect(object);
    auto rect = UiRect(rt);
    if (!rect || !withChildren) return rect;
    // What the object shows: its own rectangle and every graphic drawn under it (a scroll view's
    // items, a row's tiles).
    for (Graphic* graphic : object->GetComponentsInChildren<Graphic>()) {
        // A hidden graphic must not widen the rectangle, or the region would take in pixels where
        // nothing is drawn.
        if (!graphic->IsActiveAndEnabled()) continue;
        if (auto* child = dynamic_cast<const RectTransform*>(graphic->GetTransform()))
            if (auto r = UiRect(child)) rect = Union(*rect, *r);
    }
    return rect;
}

::testing::AssertionResult Shows(const Texture& frame, RectInt where, const std::string& what)
{
    const int w = frame.Width(), h = frame.Height();
    if (w <= 0 || h <= 0) return ::testing::AssertionFailure() << "the frame is empty";
    Histogram all(4096);
    // The whole frame is judged first, because on a blank frame the cause is the drawing and not
    // the object. At 100 x 100 pixels, more than 9980 in one bucket make it flat.
    AddRegion(all, frame, 0, 0, w, h);
    const auto top = std::max_element(all.begin(), all.end(), [](const Bucket& a, const Bucket& b) { return a.count < b.count; });
    if (double(top->count) > kFlatShare * double(w) * double(h))
        return ::testing::AssertionFailure() << "the " << w << "x" << h << " frame is one flat colour, "
                                             << Describe(Common(all, kFlatShare));

    // What hangs over the edge is cut off and the rest judged; the check fails here if nothing is
    // left.
    const int x0 = std::max(0, where.x), y0 = std::max(0, where.y);
    const int x1 = std::min(w, where.x + where.width), y1 = std::min(h, where.y + where.height);
    if (x1 <= x0 || y1 <= y0)
        return ::testing::AssertionFailure() << what << " at " << Describe(where) << " lies off the " << w << "x" << h
                                             << " frame";
    // The band just around the region, an eighth of its smaller side (4 to 16 pixels): narrow
    // enough to miss the neighbours of a tile in a grid.
    const int band = std::clamp(std::min(x1 - x0, y1 - y0) / 8, 4, 16);
    // The strips above and below include the corners and those at the sides do not, so no pixel
    // counts twice. A 200 x 40 region has a band of 40 / 8 = 5 pixels.
    Histogram around(4096);
    AddRegion(around, frame, x0 - band, y0 - band, x1 + band, y0);
    AddRegion(around, frame, x0 - band, y1, x1 + band, y1 + band);
    AddRegion(around, frame, x0 - band, y0, x0, y1);
    AddRegion(around, frame, x1, y0, x1 + band, y1);
    // Several colours may pass as background, so a region on a two-coloured ground is compared
    // with both.
    std::vector<Rgb> background = Common(around, kBackgroundShare);
    if (background.empty()) background = Common(all, kBackgroundShare); // the region fills the frame

    // Counts the pixels that are unlike every background colour; resembling one of them is enough
    // to be left out.
    long shown = 0;
    const long inside = long(x1 - x0) * long(y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color32 c = frame.Texel(x, y);
            if (std::none_of(background.begin(), background.end(), [&](const Rgb& k) { return Alike(c, k); })) ++shown;
        }
    // Both limits must be met. A 100 x 20 region holds 2000 pixels and needs 40 that differ.
    if (shown < kMinPixels || double(shown) < kShownShare * double(inside))
        return ::testing::AssertionFailure() << what << " at " << Describe(where) << " is not seen: " << shown << " of "
                                             << inside << " pixels differ from the background around it ("
                                             << Describe(background) << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Shows(const Texture& frame, const SceneObject* object)
{
    if (!object) return ::testing::AssertionFailure() << "no object to look for";
    auto rect = ScreenRectOf(object);
    if (!rect) return ::testing::AssertionFailure() << object->Name() << " has no rect on the screen";
    return Shows(frame, *rect, object->Name());
}

::testing::AssertionResult Shows(const Texture& frame, const std::string& objectName)
{
    SceneObject* object = FindShown(objectName);
    if (!object) return ::testing::AssertionFailure() << "no active object " << objectName;
    return Shows(frame, object);
}

::testing::AssertionResult ShowsNow(const std::string& objectName)
{
    // The pixels are those of the screen buffer while the object's place is read now, so call this
    // before anything moves after the frame.
    auto frame = RenderTexture::ScreenBuffer();
    if (!frame) return ::testing::AssertionFailure() << "no frame was drawn";
    return Shows(*frame, objectName);
}

::testing::AssertionResult ShowsNow(RectInt where, const std::string& what)
{
    auto frame = RenderTexture::ScreenBuffer();
    if (!frame) return ::testing::AssertionFailure() << "no frame was drawn";
    return Shows(*frame, where, what);
}

namespace {

// How far the ink inside `where` stands from its ground, the commonest colour there: the
// contrast that the ink's strongest few dozen pixels reach (anti-aliased edges read less than
// the strokes' cores). 1 where nothing stands out; the ground in `groundOut`.
float InkContrast(const Texture& frame, int x0, int y0, int x1, int y1, uint32_t* groundOut = nullptr)
{
    // Counts exact colours, not buckets, since the contrast is worked out for each colour.
    std::map<uint32_t, int> counts;
    auto key = [](Color32 c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b); };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++counts[key(frame.Texel(x, y))];
    uint32_t ground = 0;
    int most = 0;
    // On a tie the colour with the lower value stays the ground, as the map is ordered and the
    // comparison strict.
    for (const auto& [colour, n] : counts)
        if (n > most) ground = colour, most = n;
    if (groundOut) *groundOut = ground;
    auto colourOf = [](uint32_t c) { return Color(float(c >> 16) / 255, float((c >> 8) & 255) / 255, float(c & 255) / 255); };
    const Color groundColour = colourOf(ground);
    std::vector<std::pair<float, int>> byContrast;
    // The ground is in the list too, with a contrast of 1 against itself, so a region of one
    // colour comes out as 1.
    for (const auto& [colour, n] : counts) byContrast.emplace_back(ContrastRatio(colourOf(colour), groundColour), n);
    std::sort(byContrast.begin(), byContrast.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // A few dozen pixels, or a quarter of what is not ground where the letters are few and
    // small (an ellipsis).
    int inked = 0;
    for (const auto& [colour, n] : counts)
        if (colour != ground) inked += n;
    // 200 inked pixels ask for 24, 40 ask for 10 and 8 ask for the minimum of 4.
    const int kInkPixels = std::clamp(inked / 4, 4, 24);
    int reached = 0;
    // Walks down from the strongest contrast until enough pixels are gathered. With 24 asked, 10
    // pixels at 12:1 and 20 at 7:1 give 7, so a few stray strong pixels do not decide it.
    for (const auto& [contrast, n] : byContrast)
        if ((reached += n) >= kInkPixels) return contrast;
    // Reached when the region holds fewer pixels than are asked for.
    return 1;
}

// Whether `a` comes after `b` as their canvas walks its hierarchy to draw it (a child after its
// parent, a later sibling's tree after an earlier one's).
bool LaterInHierarchy(const Transform* a, const Transform* b)
{
    // Sibling indexes from the root down to the transform.
    const auto path = [](const Transform* t) {
        std::vector<int> out;
        for (; t; t = t->Parent()) out.push_back(t->GetSiblingIndex());
        std::reverse(out.begin(), out.end());
        return out;
    };
    const auto pa = path(a), pb = path(b);
    // Comparing the paths in order gives the drawing order: [0,1,0] comes after its parent [0,1],
    // and [0,2] after [0,1,5]. A transform is not later than itself.
    return std::lexicographical_compare(pb.begin(), pb.end(), pa.begin(), pa.end());
}

} // namespace

bool CoveredByALayer(const SceneObject* drawn, Vector2 point)
{
    // The layers are found by the event system's ray casts, so without one nothing counts as
    // covering.
    if (!drawn || !EventSystem::Current()) return false;
    PointerEventData pointer(EventSystem::Current());
    pointer.position = point;
    std::vector<RaycastResult> hits;
    auto* graphic = drawn->GetComponent<Graphic>();
    const Canvas* ownCanvas = Canvas::CanvasOf(drawn->GetTransform());
    if (graphic && ownCanvas) {
        const bool wasTarget = graphic->RaycastTarget();
        // Made a target for this one query, so that the object itself can turn up among the hits
        // and mark where the layers in front of it end. The old setting is put back right after.
        graphic->SetRaycastTarget(true);
        EventSystem::RaycastAll(pointer, hits);
        graphic->SetRaycastTarget(wasTarget);
    } else {
        // Treats the object as part of the world, behind the root canvases: `own` becomes -1
        // below.
        ownCanvas = nullptr;
        EventSystem::RaycastAll(pointer, hits);
    }
    // Where each root canvas is drawn: the world before them all, the overlays last.
    const auto roots = Canvas::RootCanvasesInDrawOrder();
    const auto place = [&](const Canvas* canvas) {
        // Nested canvases are ranked by their root. A null canvas, or a root not in the list, gets
        // -1.
        const auto at = std::find(roots.begin(), roots.end(), canvas ? canvas->RootCanvas() : nullptr);
        return at == roots.end() ? -1 : int(at - roots.begin());
    };
    const int own = place(ownCanvas);
    const Transform* self = drawn->GetTransform();
    // In front of it: a layer of its own canvas met before it among the hits (front first), or
    // one of a canvas drawn after its canvas (after the world, for a renderer). Where the pointer
    // does not reach it (hidden, or its game stopped taking touches), a layer its canvas draws
    // after it, as its hierarchy runs.
    bool overIt = false, laterCanvas = false, laterInCanvas = false;
    // The hits run front first, so what was met before the object lies over it.
    for (const RaycastResult& hit : hits) {
        const SceneObject* object = hit.sceneObject.Get();
        if (!object) continue;
        const Transform* t = object->GetTransform();
        // The object, its children and its parents are not layers over it. Meeting one settles the
        // answer from what came before.
        if (t == self || t->IsChildOf(self) || self->IsChildOf(t)) return overIt || laterCanvas;
        bool shown = false;
        // A graphic that takes touches but is almost transparent hides nothing. Its own alpha
        // times the inherited one must reach 0.05: 0.5 under a group at 0.05 makes 0.025 and is
        // passed over.
        for (auto* layer : object->GetComponents<Graphic>())
            shown = shown || (layer->Enabled() && layer->DrawColor().a * layer->InheritedAlpha() >= 0.05f);
        if (!shown) continue;
        const int at = place(Canvas::CanvasOf(t));
        // For a world object `own` is -1, so canvases with a place in the list would count as
        // later; the render mode narrows that to overlays. `at` is at least 0 once it exceeds
        // `own`, which keeps the index in range.
        if (at > own && (ownCanvas || roots[size_t(at)]->GetRenderMode() == RenderMode::ScreenSpaceOverlay)) laterCanvas = true;
        else if (ownCanvas && at == own) overIt = true, laterInCanvas = laterInCanvas || LaterInHierarchy(t, self);
    }
    // The object was never met, so the order of the hits says nothing about its own canvas.
    // `overIt` is left out and the hierarchy decides instead.
    return laterCanvas || laterInCanvas;
}

::testing::AssertionResult Reads(const Texture& frame, RectInt where, float ratio, const std::string& what)
{
    const int x0 = std::max(0, where.x), y0 = std::max(0, where.y);
    const int x1 = std::min(frame.Width(), where.x + where.width), y1 = std::min(frame.Height(), where.y + where.height);
    if (x1 <= x0 || y1 <= y0) return ::testing::AssertionFailure() << what << " lies off the frame";
    // Receives the ground colour for the failure message.
    uint32_t ground = 0;
    const float contrast = InkContrast(frame, x0, y0, x1, y1, &ground);
    if (contrast >= ratio) return ::testing::AssertionSuccess();
    std::ostringstream groundHex;
    // Padded to six digits, so a ground without red still reads as a full colour, such as 00ff80.
    groundHex << std::hex << std::setw(6) << std::setfill('0') << ground;
    return ::testing::AssertionFailure() << what << ": its ink stands " << contrast << ":1 from its ground #" << groundHex.str()
                                         << ", under " << ratio << ":1, in " << Describe(where);
}

float InkContrastIn(const Texture& frame, RectInt where)
{
    const int x0 = std::max(0, where.x), y0 = std::max(0, where.y);
    const int x1 = std::min(frame.Width(), where.x + where.width), y1 = std::min(frame.Height(), where.y + where.height);
    // A region off the frame gives 1, the same as one where nothing stands out.
    return x1 > x0 && y1 > y0 ? InkContrast(frame, x0, y0, x1, y1) : 1.0f;
}

// Regular text is large from 18 points and bold text from 14: 16 points counts as large only when
// bold.
bool IsLargeText(float points, bool bold) { return points >= 18.0f || (bold && points >= 14.0f); }

float PointsOnScreen(float pixels)
{
    const float dpi = Screen::Dpi();
    // There are 72 points to an inch. A screen that reports no density is taken as 96 dots an
    // inch, where 16 pixels make 12 points.
    return pixels * 72.0f / (dpi > 0 ? dpi : 96.0f);
}

namespace {

// The smallest font the text draws with, in screen pixels, and whether all of it is bold.
std::pair<float, bool> FontOnScreen(Text* text, Canvas* canvas)
{
    float size = float(text->EffectiveFontSize());
    bool bold = text->GetFontStyle() == Text::FontStyle::Bold || text->GetFontStyle() == Text::FontStyle::BoldAndItalic;
    // In rich text the runs decide: the smallest size found and bold only if every run is, so one
    // small or thin run sets the terms for the whole text.
    if (text->SupportRichText()) {
        float smallest = 1e9f;
        bool allBold = true, any = false;
        for (const RichTextRun& run : text->Document().runs) {
            // Blank runs draw no letters, so their size and weight must not count.
            if (run.text.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            any = true;
            // A run without a size of its own draws at the text's size.
            smallest = std::min(smallest, run.size > 0 ? run.size : size);
            allBold = allBold && (run.bold || bold);
        }
        if (any) size = smallest, bold = allBold;
    }
    // The canvas's units to the screen's pixels, as the text's own transform scales them.
    const Transform* t = text->GetTransform();
    // Projects two points one font size apart along the text's own y axis and measures the
    // distance, which takes in scale and rotation. A size of 20 under a scale of 1.5 gives 30
    // pixels.
    const Vector2 a = RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), t->TransformPoint({0, 0, 0}));
    const Vector2 b = RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), t->TransformPoint({0, size, 0}));
    return {std::hypot(b.x - a.x, b.y - a.y), bold};
}

} // namespace

// Lists the texts a person could read in the frame now, each with its contrast and the figure it
// has to reach. Texts that are faded, off the frame, clipped, inactive or covered are left out, as
// their pixels would say nothing about the design. Positions come from the live scene, so `frame`
// must be the one just drawn from it.
std::vector<TextMeasure> MeasureTexts(const Texture& frame, float ratio, float largeRatio)
{
    std::vector<TextMeasure> measures;
    const int w = frame.Width(), h = frame.Height();
    for (Text* text : SceneObject::FindObjectsOfType<Text>()) {
        if (!text->IsActiveAndEnabled()) continue;
        const std::string& plain = text->PlainText();
        // Without a visible letter there is no ink to measure.
        if (plain.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        if (text->DrawColor().a * text->InheritedAlpha() < 0.9f) continue; // fading, or not drawn
        Canvas* canvas = Canvas::CanvasOf(text->GetTransform());
        if (!canvas) continue;
        // The letters' box on the screen.
        const Bounds box = text->TextBounds();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // All four corners are needed, as a turned text may have its extremes at the other two.
        for (Vector3 corner : {box.Min(), box.Max(), Vector3{box.Min().x, box.Max().y, 0}, Vector3{box.Max().x, box.Min().y, 0}}) {
            const Vector2 p = RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), text->GetTransform()->TransformPoint(corner));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Too small to hold a legible letter.
        if (x1 - x0 < 2 || y1 - y0 < 2) continue;
        // A text that is only partly off the frame is left out as a whole.
        if (x0 < 0 || y0 < 0 || x1 > float(w) || y1 > float(h)) continue; // scrolled or placed off the frame
        // Scrolled out of a list's view: clipped by a mask above it.
        bool clipped = false;
        for (const Transform* t = text->GetTransform()->Parent(); t && !clipped; t = t->Parent()) {
            auto* mask = t->GetSceneObject()->GetComponent<RectMask2D>();
            auto* stencil = t->GetSceneObject()->GetComponent<Mask>();
            // Either kind of mask clips, provided it is active; a switched-off one is passed over.
            if (!(mask && mask->IsActiveAndEnabled()) && !(stencil && stencil->IsActiveAndEnabled())) continue;
            const auto view = UiRect(dynamic_cast<const RectTransform*>(t));
            // Allows one pixel for rounding: with a view starting at x = 100, a text at 99.2 still
            // counts as inside and one at 98.5 as clipped.
            if (view && (x0 < float(view->x) - 1 || y0 < float(view->y) - 1 || x1 > float(view->x + view->width) + 1 ||
                         y1 > float(view->y + view->height) + 1))
                clipped = true;
        }
        if (clipped) continue;
        // An inactive control's caption (a key that cannot be pressed yet) stands back on purpose.
        bool inactive = false;
        // Goes all the way up, because the caption is usually a child of the control. One active
        // control that cannot be used is enough.
        for (const Transform* t = text->GetTransform(); t && !inactive; t = t->Parent())
            if (auto* control = t->GetSceneObject()->GetComponent<Selectable>(); control && control->IsActiveAndEnabled())
                inactive = !control->IsInteractable();
        if (inactive) continue;
        // Behind a dialog's dimmer: not what a parent reads while the dialog is up.
        if (CoveredByALayer(text->GetSceneObject(), {(x0 + x1) / 2, (y0 + y1) / 2})) continue;
        TextMeasure m;
        m.path = ObjectPath(text->GetSceneObject());
        // Just enough of the text to recognise it in a message.
        m.text = plain.substr(0, 40);
        const auto [pixels, bold] = FontOnScreen(text, canvas);
        m.pixels = int(std::lround(pixels));
        // Worked out from the unrounded size, so rounding cannot push a text over the limit for
        // large ones.
        m.points = PointsOnScreen(pixels);
        m.bold = bold;
        // Large text has its own figure. TextsRead compares each contrast with the one stored
        // here.
        m.figure = IsLargeText(m.points, bold) ? largeRatio : ratio;
        // The ground right around the letters: a few pixels past their box.
        const int pad = 3;
        // The padding adds ground around the letters, so that the ground and not the ink is the
        // commonest colour even for heavy type. It is clipped to the frame because InkContrast
        // reads texels unchecked.
        m.contrast = InkContrast(frame, std::max(0, int(x0) - pad), std::max(0, int(y0) - pad), std::min(w, int(x1) + pad),
                                 std::min(h, int(y1) + pad));
        measures.push_back(std::move(m));
    }
    return measures;
}

std::vector<TextMeasure> MeasureTextsNow(float ratio, float largeRatio)
{
    auto frame = RenderTexture::ScreenBuffer();
    // With no frame there are no measures, and TextsRead passes an empty list.
    if (!frame) return {};
    return MeasureTexts(*frame, ratio, largeRatio);
}

::testing::AssertionResult TextsRead(const std::vector<TextMeasure>& measures, const std::string& shot)
{
    // Gathers every text under its figure before failing, so one run names them all.
    bool all = true;
    std::ostringstream fails;
    for (const auto& m : measures) {
        if (m.contrast >= m.figure) continue;
        all = false;
        fails << "\n  " << m.path << " \"" << m.text << "\" (" << m.pixels << " px, " << m.points << " pt"
              << (m.bold ? " bold" : "") << "): " << m.contrast << ":1, under " << m.figure << ":1";
    }
    if (all) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shot << ": texts under their figure:" << fails.str();
}

::testing::AssertionResult TextsReadNow(const std::string& shot, float ratio, float largeRatio)
{
    return TextsRead(MeasureTextsNow(ratio, largeRatio), shot);
}

::testing::AssertionResult ReadsNow(const std::string& objectName, float ratio)
{
    auto frame = RenderTexture::ScreenBuffer();
    if (!frame) return ::testing::AssertionFailure() << "no frame was drawn";
    SceneObject* object = FindShown(objectName);
    if (!object) return ::testing::AssertionFailure() << "no active object " << objectName;
    auto rect = ScreenRectOf(object);
    if (!rect) return ::testing::AssertionFailure() << objectName << " has no rect on the screen";
    return Reads(*frame, *rect, ratio, objectName);
}

bool Overlap(RectInt a, RectInt b)
{
    // Edges that touch do not overlap: x = 0 with width 10 and x = 10 share no pixel.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The smallest rectangle around both, gaps included: (0,0 10x10) and (20,5 10x10) give (0,0
// 30x15).
RectInt Union(RectInt a, RectInt b)
{
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

::testing::AssertionResult Inside(RectInt inner, RectInt outer, const std::string& what)
{
    // Shared edges count as inside, so a rectangle lies inside itself.
    if (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
        inner.y + inner.height <= outer.y + outer.height)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " at " << Describe(inner) << " is not inside " << Describe(outer);
}

::testing::AssertionResult ShowsRoundKey(const Texture& frame, const SceneObject* key,
                                         const std::function<bool(Color32)>& isDisc, const std::string& what)
{
    // Uses the key's own rectangle without its children, since a caption or badge reaching past
    // the key would shift the sample points.
    const auto box = key ? ScreenRectOf(key, false) : std::nullopt;
    if (!box) return ::testing::AssertionFailure() << what << " is not on the screen";
    // Turns fractions of the box into a pixel and clamps it to the frame, so a key that hangs over
    // the edge is still sampled within the texture.
    const auto at = [&](float fx, float fy) {
        const int x = std::clamp(box->x + int(float(box->width) * fx), 0, frame.Width() - 1);
        const int y = std::clamp(box->y + int(float(box->height) * fy), 0, frame.Height() - 1);
        return frame.Texel(x, y);
    };
    // In a 100 x 100 box this looks near (50,14), 36 from the centre and so within a disc of
    // radius 50. The corner sample below, near (3,5), is about 65 away and must lie outside it.
    if (!isDisc(at(0.5f, 0.14f))) return ::testing::AssertionFailure() << what << " at " << Describe(*box) << " shows no disc";
    if (isDisc(at(0.03f, 0.05f)))
        return ::testing::AssertionFailure() << what << " at " << Describe(*box) << " fills its corner: a square, not a round key";
    return ::testing::AssertionSuccess();
}

std::shared_ptr<Texture2D> LoadPicture(const std::filesystem::path& png)
{
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture2D>(1, 1);
    // A file that is missing or empty gives no bytes, so it ends in null just as a picture that
    // cannot be decoded does.
    if (bytes.empty() || !texture->LoadImage(bytes)) return nullptr;
    return texture;
}

namespace {
// These three lists and counts are statics inside functions, built on first use, so registrations
// that run during static initialisation of other sources find them ready.
int& LiveShotChecks()
{
    static int live = 0;
    return live;
}
std::vector<std::function<bool()>>& ShotTakers()
{
    static std::vector<std::function<bool()>> takers;
    return takers;
}
std::vector<ShotsChecked::Places>& ShotPlaces()
{
    static std::vector<ShotsChecked::Places> places;
    return places;
}
} // namespace

// The result is always true, which lets a call initialise a static variable and so register before
// main.
bool ShotsChecked::AddPlaces(Places places)
{
    ShotPlaces().push_back(places);
    return true;
}

ShotsChecked::ShotsChecked()
{
    // Only the object that finds the count at zero adds a log sink; further ones alive at the same
    // time would report each fault again.
    if (LiveShotChecks()++ > 0) return;
    _logSink = Log::AddSink([](const LogEntry& entry) {
        static constexpr std::string_view kWritten = "Screenshot written: ";
        // Reacts to messages that begin with the prefix, and needs a live engine because the
        // checks read its scene.
        if (entry.message.rfind(kWritten, 0) != 0 || !Engine::HasCurrent()) return;
        // The first taker that returns true claims the shot, and the general checks below are
        // skipped.
        for (const auto& takes : ShotTakers())
            if (takes()) return;
        const std::string shot = std::filesystem::path(entry.message.substr(kWritten.size())).filename().string();
        // Runs inside the log call, while the scene still stands as it was shot; a failure is
        // recorded in the running test.
        EXPECT_TRUE(TextsReadNow(shot));
        std::vector<GroundOnScreen> grounds;
        std::vector<PlacedOnScreen> things;
        // Each registered function may add grounds and things for this shot; they are judged
        // together afterwards.
        for (const Places places : ShotPlaces()) places(shot, grounds, things);
        for (const auto& fault : ThingsOutOfPlace(shot, grounds, things, PanelsAmong(ActiveObjectsNow()))) ADD_FAILURE() << fault;
    });
}

ShotsChecked::~ShotsChecked()
{
    --LiveShotChecks();
    // A negative id means that this object added no sink.
    if (_logSink >= 0) Log::RemoveSink(_logSink);
}

ShotsChecked::Taker::Taker(std::function<bool()> takes) { ShotTakers().push_back(std::move(takes)); }

// Removes the latest taker, whichever it is, so takers must end in the reverse order of their
// making, as nested scopes do.
ShotsChecked::Taker::~Taker() { ShotTakers().pop_back(); }

// Listens at two places: the renderer gives each frame, and the log tells when one was written to
// a file. Both listeners hold `this`, so the destructor has to remove them.
ShotWatch::ShotWatch()
{
    _frameListener = SoftwareRenderer::Get().AddFrameListener([this](RenderTexture& frame) { OnFrame(frame); });
    _logSink = Log::AddSink([this](const LogEntry& entry) {
        static constexpr std::string_view kWritten = "Screenshot written: ";
        if (entry.message.rfind(kWritten, 0) == 0) OnWritten(entry.message.substr(kWritten.size()));
    });
}

ShotWatch::~ShotWatch()
{
    Log::RemoveSink(_logSink);
    // The renderer is asked only while an engine is alive; a watch may outlive the one it was made
    // under.
    if (Engine::HasCurrent()) SoftwareRenderer::Get().RemoveFrameListener(_frameListener);
}

void ShotWatch::Watch(const std::string& fileName, const std::string& objectName)
{
    // Must come before the frame that is shot, as OnFrame measures only objects already watched.
    // Watching a file name again replaces its object.
    _shots[fileName].object = objectName;
}

void ShotWatch::OnFrame(const Texture& frame)
{
    if (_shots.empty()) return;
    // A new copy for every frame: the renderer's own texture changes with the next one, while
    // shots may go on holding this one.
    _lastFrame = std::make_shared<Texture2D>(frame.Width(), frame.Height());
    _lastFrame->CopyFrom(frame);
    _lastRects.clear();
    // Measured together with the copy, so pixels and places match. Several shots may share an
    // object, which is then measured once; one not on the screen is stored as having no rectangle.
    for (const auto& [file, shot] : _shots)
        if (!_lastRects.count(shot.object)) _lastRects[shot.object] = ScreenRectOf(FindShown(shot.object));
}

void ShotWatch::OnWritten(const std::string& path)
{
    for (auto& [file, shot] : _shots) {
        // Matches by the end of the path, so "menu.png" is found in "out/menu.png" whatever folder
        // the shot went to.
        if (path.size() < file.size() || path.compare(path.size() - file.size(), file.size(), file) != 0) continue;
        shot.written = true;
        // Shares the copy instead of duplicating it; the next OnFrame replaces _lastFrame and
        // leaves this one as it is.
        shot.frame = _lastFrame;
        shot.rect = _lastRects[shot.object];
        // Texts are measured now and not on request, because later the scene will have moved on.
        if (_lastFrame) shot.texts = MeasureTexts(*_lastFrame);
    }
}

::testing::AssertionResult ShotWatch::Shown(const std::string& fileName) const
{
    auto it = _shots.find(fileName);
    if (it == _shots.end()) return ::testing::AssertionFailure() << fileName << " is not watched";
    const Shot& shot = it->second;
    // Tells apart a shot never written from one where the object was missing, as the two have
    // different causes.
    if (!shot.written || !shot.frame) return ::testing::AssertionFailure() << fileName << " was not written";
    if (!shot.rect) return ::testing::AssertionFailure() << fileName << ": " << shot.object << " was not on the screen";
    return Shows(*shot.frame, *shot.rect, fileName + ": " + shot.object);
}

::testing::AssertionResult ShotWatch::Reads(const std::string& fileName, float ratio) const
{
    auto it = _shots.find(fileName);
    if (it == _shots.end()) return ::testing::AssertionFailure() << fileName << " is not watched";
    const Shot& shot = it->second;
    if (!shot.written || !shot.frame) return ::testing::AssertionFailure() << fileName << " was not written";
    if (!shot.rect) return ::testing::AssertionFailure() << fileName << ": " << shot.object << " was not on the screen";
    // The qualified name is needed, since the member Reads hides the free function; the same goes
    // for TextsRead below.
    return engine::testing::Reads(*shot.frame, *shot.rect, ratio, fileName + ": " + shot.object);
}

::testing::AssertionResult ShotWatch::TextsRead(const std::string& fileName) const
{
    auto it = _shots.find(fileName);
    if (it == _shots.end()) return ::testing::AssertionFailure() << fileName << " is not watched";
    const Shot& shot = it->second;
    if (!shot.written || !shot.frame) return ::testing::AssertionFailure() << fileName << " was not written";
    return engine::testing::TextsRead(shot.texts, fileName);
}

const std::vector<TextMeasure>& ShotWatch::Texts(const std::string& fileName) const
{
    // A static empty list, so the returned reference stays valid for a name that is not watched.
    static const std::vector<TextMeasure> none;
    auto it = _shots.find(fileName);
    return it == _shots.end() ? none : it->second.texts;
}

void ShotWatch::ExpectAllShown() const
{
    // EXPECT and not ASSERT, so one failing shot does not keep the others from being checked.
    for (const auto& [file, shot] : _shots) EXPECT_TRUE(Shown(file));
}

void ShotWatch::ExpectAllTextsRead() const
{
    for (const auto& [file, shot] : _shots) EXPECT_TRUE(TextsRead(file));
}

} // namespace engine::testing
