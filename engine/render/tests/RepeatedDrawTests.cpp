#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RepeatedDrawCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/tests/TestRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kW = 160, kH = 120;

std::shared_ptr<Texture2D> RandomTexture(test_random::Ints& next, int w, int h, bool someOpaque)
{
    auto t = std::make_shared<Texture2D>(w, h);
    for (int p = 0; p < w * h; ++p) {
        int a = next(4) == 0 ? 0 : next(256);
        if (someOpaque && p % 3 != 0) a = 255;
        t->Data()[p] = Color32(uint8_t(next(256)), uint8_t(next(256)), uint8_t(next(256)), uint8_t(a));
    }
    return t;
}

// A quad about (cx, cy) of half size r, turned by `degrees`, over the whole texture.
std::vector<RasterVertex> Quad(float cx, float cy, float r, float degrees, Color color, float uvScale = 1)
{
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<RasterVertex> q;
    for (const auto& k : corners) {
        const float x = k[0] * r, y = k[1] * r;
        q.push_back({{cx + x * c - y * s, cy + x * s + y * c}, {(k[0] + 1) / 2 * uvScale, (k[1] + 1) / 2 * uvScale}, color});
    }
    return q;
}

void FillRandom(Texture2D& target, uint32_t seed)
{
    test_random::Ints next{seed};
    for (int p = 0; p < kW * kH; ++p)
        target.Data()[p] = Color32(uint8_t(next(256)), uint8_t(next(256)), uint8_t(next(256)), uint8_t(next(256)));
}

struct Case {
    std::string what;
    std::vector<RasterVertex> v; // 3: a triangle, 4: a quad
    RasterState state;
};

void Draw(Rasterizer& raster, const Case& c)
{
    if (c.v.size() == 4) raster.DrawQuad(c.v.data(), c.state);
    else raster.DrawTriangle(c.v[0], c.v[1], c.v[2], c.state);
}

// Frame after frame, a draw that comes again unchanged gives the pixels of drawing it anew, over
// whatever lies under it, once its pixels are kept as well as before; batched over bands too.
TEST(RepeatedDrawTest, KeptDrawsGiveThePixelsOfDrawingAnew)
{
    Engine engine;
    test_random::Ints next{3};
    auto opaque = RandomTexture(next, 16, 16, true);
    auto clear = RandomTexture(next, 9, 7, false);
    auto point = RandomTexture(next, 8, 8, true);
    point->SetFilterMode(FilterMode::Point);
    auto repeat = RandomTexture(next, 5, 6, false);
    repeat->SetWrapMode(TextureWrapMode::Repeat);
    auto material = std::make_shared<Material>();
    material->SetColor(Color(0.5f, 1, 0.8f, 0.9f));

    std::vector<Case> cases;
    auto add = [&](std::string what, std::vector<RasterVertex> v, const Texture* t, auto&& more) {
        Case c{std::move(what), std::move(v), {}};
        c.state.texture = t;
        more(c.state);
        cases.push_back(std::move(c));
    };
    auto none = [](RasterState&) {};
    add("upright, covering texels", Quad(60.3f, 50.7f, 30.2f, 0, Color::White()), opaque.get(), none);
    add("turned across bands", Quad(80, 60, 45, 33, Color::White()), opaque.get(), none);
    add("tinted and see-through", Quad(40.5f, 70, 25, 0, Color(0.3f, 0.9f, 0.6f, 0.55f)), clear.get(), none);
    add("point filter", Quad(100, 40, 20.5f, 12, Color::White()), point.get(), none);
    add("repeating texture", Quad(70, 30, 28, 0, Color(1, 1, 1, 0.8f), 2.5f), repeat.get(), none);
    add("untextured colour", Quad(90, 90, 22, 0, Color(0.2f, 0.4f, 0.9f, 0.5f)), nullptr, none);
    add("clipped", Quad(60, 60, 50, 20, Color::White()), clear.get(), [](RasterState& s) {
        s.hasClip = true;
        s.clip = {30, 25, 70, 61};
    });
    add("sample block", Quad(50, 50, 30, 0, Color::White()), opaque.get(), [](RasterState& s) {
        s.sampleRect = {2, 3, 9, 8};
    });
    add("material colour", Quad(110, 80, 30, 0, Color::White()), clear.get(), [&](RasterState& s) {
        s.material = material.get();
    });
    Case triangle{"triangle", {{{10.5f, 5}, {0, 0}, Color::White()}, {{150, 40.25f}, {1, 0}, Color::White()},
                               {{60, 115}, {0.5f, 1}, Color::White()}}, {}};
    triangle.state.texture = clear.get();
    cases.push_back(triangle);

    for (int threads : {0, 3}) {
        std::unique_ptr<WorkerPool> bands = threads ? std::make_unique<WorkerPool>(engine, threads) : nullptr;
        RepeatedDrawCache cache;
        for (int frame = 0; frame < 4; ++frame) {
            Texture2D want(kW, kH), got(kW, kH);
            FillRandom(want, uint32_t(frame + 1));
            FillRandom(got, uint32_t(frame + 1));
            Rasterizer direct(want);
            Rasterizer kept(got, bands.get(), &cache);
            if (threads) kept.BeginBatch();
            for (const Case& c : cases) {
                Draw(direct, c);
                Draw(kept, c);
            }
            kept.Flush();
            cache.EndFrame();
            for (int p = 0; p < kW * kH; ++p)
                ASSERT_EQ(got.Data()[p], want.Data()[p])
                    << threads << " workers, frame " << frame << ", pixel " << p % kW << "," << p / kW;
        }
        EXPECT_EQ(cache.Entries(), cases.size()) << "every draw is kept from its second frame";
    }
}

// A screen that is all new at once (a scene's first frames) is kept over a few frames: a frame
// captures draws up to its pixels (here the target's), the draws past them are drawn as they are
// and kept in a later frame, and every frame gives the pixels of drawing anew.
TEST(RepeatedDrawTest, AFrameKeepsUpToTheTargetsPixelsAndTheRestLater)
{
    Engine engine;
    test_random::Ints next{5};
    auto texture = RandomTexture(next, 16, 16, true);
    std::vector<Case> cases;
    for (int i = 0; i < 12; ++i) {
        Case c{"tile " + std::to_string(i), Quad(25 + float(i % 4) * 37, 22 + float(i / 4) * 38, 24, float(i) * 5,
                                                 Color(1, 1, 1, 0.9f)),
               {}};
        c.state.texture = texture.get();
        cases.push_back(std::move(c));
    }
    for (int threads : {0, 3}) {
        std::unique_ptr<WorkerPool> bands = threads ? std::make_unique<WorkerPool>(engine, threads) : nullptr;
        RepeatedDrawCache cache(size_t(kW) * kH);
        std::vector<size_t> kept;
        for (int frame = 0; frame < 5; ++frame) {
            Texture2D want(kW, kH), got(kW, kH);
            FillRandom(want, uint32_t(frame + 1));
            FillRandom(got, uint32_t(frame + 1));
            Rasterizer direct(want), drawn(got, bands.get(), &cache);
            if (threads) drawn.BeginBatch();
            for (const Case& c : cases) {
                Draw(direct, c);
                Draw(drawn, c);
            }
            drawn.Flush();
            cache.EndFrame();
            for (int p = 0; p < kW * kH; ++p)
                ASSERT_EQ(got.Data()[p], want.Data()[p])
                    << threads << " workers, frame " << frame << ", pixel " << p % kW << "," << p / kW;
            kept.push_back(cache.Entries());
        }
        // Each tile's area is about a sixth of the target's.
        EXPECT_EQ(kept[0], 0u) << threads << " workers: seen once, nothing kept";
        EXPECT_GT(kept[1], 0u) << threads << " workers";
        EXPECT_LT(kept[1], cases.size()) << threads << " workers: more than the target's pixels wait";
        EXPECT_GT(kept[2], kept[1]) << threads << " workers: more kept in the next frame";
        EXPECT_EQ(kept[4], cases.size()) << threads << " workers: all kept within a few frames";
    }
}

// A video's picture over the whole target, new every second frame as a 30 fps clip shows on a
// 60 Hz screen: kept whenever it shows twice (its capture drawn by the bands), and every frame,
// the one that captures it, the one that draws it kept and the one with a new picture, has the
// pixels of drawing it anew, under a small draw over it.
TEST(RepeatedDrawTest, APictureNewEverySecondFrameIsRightInEveryFrame)
{
    Engine engine;
    test_random::Ints next{11};
    auto picture = RandomTexture(next, 64, 48, true);
    auto dot = RandomTexture(next, 8, 8, false);
    for (int threads : {0, 3}) {
        std::unique_ptr<WorkerPool> bands = threads ? std::make_unique<WorkerPool>(engine, threads) : nullptr;
        RepeatedDrawCache cache(size_t(kW) * kH);
        for (int frame = 0; frame < 9; ++frame) {
            if (frame % 2 == 0)
                for (int p = 0; p < 64 * 48; ++p) picture->Data()[p] = Color32(uint8_t(next(256)), uint8_t(next(256)), uint8_t(frame * 20), 255);
            Texture2D want(kW, kH), got(kW, kH);
            FillRandom(want, uint32_t(frame + 1));
            FillRandom(got, uint32_t(frame + 1));
            Rasterizer direct(want), drawn(got, bands.get(), &cache);
            drawn.BeginBatch();
            const std::vector<Case> cases = {{"picture", Quad(kW / 2.0f, kH / 2.0f, kW / 2.0f + 1, 0, Color::White()), {}},
                                             {"dot", Quad(40, 40, 10, 0, Color(1, 1, 1, 0.8f)), {}}};
            for (const Case& c : cases) {
                Case drawnCase = c;
                drawnCase.state.texture = c.what == "picture" ? picture.get() : dot.get();
                Draw(direct, drawnCase);
                Draw(drawn, drawnCase);
            }
            drawn.Flush();
            cache.EndFrame();
            for (int p = 0; p < kW * kH; ++p)
                ASSERT_EQ(got.Data()[p], want.Data()[p])
                    << threads << " workers, frame " << frame << ", pixel " << p % kW << "," << p / kW;
        }
        EXPECT_GT(cache.Entries(), 0u) << threads << " workers: the picture shown twice is kept";
    }
}

// A texture's pixels written by any road (here straight into its texels, with no upload) are
// drawn the next frame, and a draw that moves or goes is no longer kept.
TEST(RepeatedDrawTest, ChangedPixelsAndMovedDrawsAreDrawnAnew)
{
    test_random::Ints next{9};
    auto texture = RandomTexture(next, 12, 12, true);
    RepeatedDrawCache cache;
    Case still{"still", Quad(50, 50, 30, 0, Color::White()), {}};
    still.state.texture = texture.get();
    auto frame = [&](const Case& c) {
        Texture2D want(kW, kH), got(kW, kH);
        FillRandom(want, 7);
        FillRandom(got, 7);
        Rasterizer direct(want), kept(got, nullptr, &cache);
        Draw(direct, c);
        Draw(kept, c);
        cache.EndFrame();
        for (int p = 0; p < kW * kH; ++p)
            if (got.Data()[p] != want.Data()[p]) return false;
        return true;
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame(still));
    ASSERT_EQ(cache.Entries(), 1u);
    for (int p = 0; p < 144; ++p) texture->Data()[p] = Color32(uint8_t(p), 200, uint8_t(255 - p), 255);
    EXPECT_TRUE(frame(still)) << "new texels, drawn";
    Case moved = still;
    for (RasterVertex& v : moved.v) v.position.x += 0.25f;
    EXPECT_TRUE(frame(moved));
    EXPECT_EQ(cache.Entries(), 0u) << "the still draw went, the moved one is not kept yet";
    EXPECT_TRUE(frame(moved));
    EXPECT_EQ(cache.Entries(), 1u);
    cache.EndFrame(); // a frame without it
    EXPECT_EQ(cache.Entries(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

// A large texture is hashed in pieces on the band workers: a copy of its texels is the same
// draw, and a texel changed in any piece (the last one too) makes it a new one.
TEST(RepeatedDrawTest, ALargeTextureHashedInPiecesIsKnownByEveryTexel)
{
    Engine engine;
    WorkerPool bands(engine, 3);
    test_random::Ints next{21};
    auto texture = RandomTexture(next, 1024, 1030, true); // four pieces and a part
    RepeatedDrawCache cache;
    cache.HashOn(&bands);
    Case still{"still", Quad(60, 60, 50, 0, Color::White()), {}};
    auto frame = [&](const Texture2D& picture) {
        still.state.texture = &picture;
        Texture2D want(kW, kH), got(kW, kH);
        FillRandom(want, 3);
        FillRandom(got, 3);
        Rasterizer direct(want), kept(got, &bands, &cache);
        Draw(direct, still);
        Draw(kept, still);
        kept.Flush();
        cache.EndFrame();
        for (int p = 0; p < kW * kH; ++p)
            if (got.Data()[p] != want.Data()[p]) return false;
        return true;
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame(*texture));
    ASSERT_EQ(cache.Entries(), 1u);
    Texture2D copy(texture->Width(), texture->Height());
    std::copy_n(texture->Data(), 1024 * 1030, copy.Data());
    EXPECT_TRUE(frame(copy));
    EXPECT_EQ(cache.Entries(), 1u) << "the same texels are the same draw";
    for (int at : {0, 300'000, 1024 * 1030 - 1}) {
        auto changed = std::make_shared<Texture2D>(texture->Width(), texture->Height());
        std::copy_n(texture->Data(), 1024 * 1030, changed->Data());
        changed->Data()[at].r ^= 1;
        EXPECT_TRUE(frame(*changed)) << at;
        EXPECT_EQ(cache.Entries(), 0u) << "a texel changed at " << at << " is a new draw";
        ASSERT_TRUE(frame(*texture));
        ASSERT_TRUE(frame(*texture));
        ASSERT_EQ(cache.Entries(), 1u);
    }
}

// Pictures inside masks: the stencil a draw tests is what the mask drawn before it in the batch
// raised, so a kept picture follows its mask as it moves, and gives what drawing it anew gives.
// Masks raise and lower the stencil from their kept coverage, batched over bands or drawn one
// by one: the pictures inside and the stencil left after are those of drawing anew.
TEST(RepeatedDrawTest, DrawsInsideMasksFollowTheStencilTheirMasksLeave)
{
    for (bool batched : {true, false}) {
        SCOPED_TRACE(batched ? "batched" : "one by one");
        Engine engine;
        test_random::Ints next{21};
        auto picture = RandomTexture(next, 16, 16, true);
        auto shape = RandomTexture(next, 8, 8, false);
        WorkerPool bands(engine, 3);
        RepeatedDrawCache cache;
        std::vector<uint8_t> wantStencil(size_t(kW) * kH, 0), gotStencil(size_t(kW) * kH, 0);
        auto frame = [&](float maskX) {
            Texture2D want(kW, kH), got(kW, kH);
            FillRandom(want, 5);
            FillRandom(got, 5);
            Rasterizer direct(want), kept(got, &bands, &cache);
            if (batched) kept.BeginBatch();
            for (int round = 0; round < 2; ++round) {
                Rasterizer& r = round ? static_cast<Rasterizer&>(kept) : direct;
                uint8_t* stencil = round ? gotStencil.data() : wantStencil.data();
                RasterState clearing;
                clearing.stencil = {stencil, StencilState::Func::Always, 0, StencilState::Op::Replace, 0, false};
                r.DrawRect(Rect(0, 0, kW, kH), Rect(0, 0, 1, 1), Color::White(), clearing);
                for (int i = 0; i < 3; ++i) {
                    RasterState raise;
                    raise.texture = shape.get();
                    raise.stencil = {stencil, StencilState::Func::Equal, 0, StencilState::Op::Increment, 0.001f, false};
                    const std::vector<RasterVertex> mask = Quad(maskX + float(i) * 45, 60, 20, float(i) * 15, Color::White());
                    r.DrawQuad(mask.data(), raise);
                    RasterState inside;
                    inside.texture = picture.get();
                    inside.stencil = {stencil, StencilState::Func::Equal, 1, StencilState::Op::Keep, 0, true};
                    const std::vector<RasterVertex> pic = Quad(35 + float(i) * 45, 58.5f, 24, float(i) * 10, Color::White());
                    r.DrawQuad(pic.data(), inside);
                    RasterState lower;
                    lower.stencil = {stencil, StencilState::Func::Equal, 1, StencilState::Op::Decrement, 0, false};
                    // The last mask stays raised, so the stencil left after shows each write.
                    if (i < 2) r.DrawQuad(mask.data(), lower);
                }
            }
            kept.Flush();
            cache.EndFrame();
            if (gotStencil != wantStencil) return false;
            for (int p = 0; p < kW * kH; ++p)
                if (got.Data()[p] != want.Data()[p]) return false;
            return true;
        };
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(frame(33)) << "frame " << i;
        // The three pictures, and the coverage of the clear, the three raises and two lowers.
        EXPECT_EQ(cache.Entries(), 9u);
        EXPECT_TRUE(frame(38)) << "the masks moved";
        EXPECT_TRUE(frame(38));
        EXPECT_TRUE(frame(38));
        EXPECT_EQ(cache.Entries(), 9u);
    }
}

// Under a later draw whose kept pixels copy the whole target, the fills and kept pixels before
// it are left out, and the pixels and the stencil are still those of drawing everything: the
// masks raised under it hold for the draws over it.
TEST(RepeatedDrawTest, DrawsUnderABackdropThatCoversTheTargetLeaveThePixelsAndTheStencilOfDrawingThem)
{
    Engine engine;
    test_random::Ints next{31};
    auto first = RandomTexture(next, 4, 4, true), second = RandomTexture(next, 5, 3, true);
    for (auto* t : {first.get(), second.get()})
        for (int p = 0; p < t->Width() * t->Height(); ++p) t->Data()[p].a = 255;
    auto clear = RandomTexture(next, 9, 7, false), shape = RandomTexture(next, 8, 8, false);
    auto picture = RandomTexture(next, 16, 16, true);
    WorkerPool bands(engine, 3);
    RepeatedDrawCache cache;
    std::vector<uint8_t> wantStencil(size_t(kW) * kH, 0), gotStencil(size_t(kW) * kH, 0);
    auto frame = [&](float x) {
        Texture2D want(kW, kH), got(kW, kH);
        FillRandom(want, 7);
        FillRandom(got, 7);
        Rasterizer direct(want), kept(got, &bands, &cache);
        kept.BeginBatch();
        for (int round = 0; round < 2; ++round) {
            Rasterizer& r = round ? static_cast<Rasterizer&>(kept) : direct;
            uint8_t* stencil = round ? gotStencil.data() : wantStencil.data();
            std::fill_n(stencil, size_t(kW) * kH, uint8_t(0));
            r.Fill(RectInt{0, 0, kW, kH}, Color32(10, 20, 30, 255));
            const std::vector<RasterVertex> all = Quad(kW / 2.0f, kH / 2.0f, kW, 0, Color::White());
            RasterState under;
            under.texture = first.get();
            r.DrawQuad(all.data(), under);
            RasterState see;
            see.texture = clear.get();
            for (int i = 0; i < 6; ++i) {
                const std::vector<RasterVertex> q = Quad(20 + float(i) * 22, 40, 14, float(i) * 9, Color(1, 1, 1, 0.7f));
                r.DrawQuad(q.data(), see);
            }
            RasterState raise;
            raise.texture = shape.get();
            raise.stencil = {stencil, StencilState::Func::Equal, 0, StencilState::Op::Increment, 0.001f, false};
            const std::vector<RasterVertex> mask = Quad(80, 60, 30, 10, Color::White());
            r.DrawQuad(mask.data(), raise);
            RasterState over;
            over.texture = second.get();
            r.DrawQuad(all.data(), over);
            RasterState inside;
            inside.texture = picture.get();
            inside.stencil = {stencil, StencilState::Func::Equal, 1, StencilState::Op::Keep, 0, true};
            const std::vector<RasterVertex> pic = Quad(78, 62, 34, 5, Color::White());
            r.DrawQuad(pic.data(), inside);
            // Moving, so the batch is never copied whole.
            for (int i = 0; i < 20; ++i) {
                const std::vector<RasterVertex> q = Quad(x + float(i % 5) * 25, 20 + float(i / 5) * 25, 12, 0, Color(1, 1, 1, 0.6f));
                r.DrawQuad(q.data(), see);
            }
        }
        kept.Flush();
        cache.EndFrame();
        if (gotStencil != wantStencil) return false;
        for (int p = 0; p < kW * kH; ++p)
            if (got.Data()[p] != want.Data()[p]) return false;
        return true;
    };
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(frame(10 + float(i))) << "frame " << i;
    EXPECT_EQ(cache.Batches(), 0u) << "drawn each frame, not copied whole";
}

// A batch that comes again as before, its first draw covering the target, is kept whole and
// copied over whatever the target holds; a change anywhere in it draws it anew.
TEST(RepeatedDrawTest, ABatchThatComesAgainIsCopiedWholeUntilADrawChanges)
{
    Engine engine;
    test_random::Ints next{9};
    auto backdrop = std::make_shared<Texture2D>(4, 4);
    for (int p = 0; p < 16; ++p) backdrop->Data()[p] = Color32(uint8_t(40 * p), 90, 200, 255);
    auto clear = RandomTexture(next, 9, 7, false);
    WorkerPool bands(engine, 3);
    RepeatedDrawCache cache;
    const size_t screenBytes = size_t(kW) * kH * sizeof(Color32);
    auto frame = [&](float x, bool covered, int quads = 20) {
        Texture2D want(kW, kH), got(kW, kH);
        FillRandom(want, 11);
        FillRandom(got, covered ? uint32_t(next(1000)) : 11u); // under a covering batch, anything
        Rasterizer direct(want), kept(got, &bands, &cache);
        kept.BeginBatch();
        for (Rasterizer* r : {&direct, &kept}) {
            RasterState under;
            under.texture = backdrop.get();
            const std::vector<RasterVertex> all = covered ? Quad(kW / 2.0f, kH / 2.0f, kW, 0, Color::White())
                                                          : Quad(kW / 2.0f, kH / 2.0f, kW / 4.0f, 0, Color::White());
            r->DrawQuad(all.data(), under);
            RasterState over;
            over.texture = clear.get();
            for (int i = 0; i < quads; ++i) {
                const std::vector<RasterVertex> q = Quad(x + float(i % 5) * 25, 20 + float(i / 5) * 25, 14, float(i) * 7,
                                                         Color(1, 1, 1, 0.7f));
                r->DrawQuad(q.data(), over);
            }
        }
        kept.Flush();
        cache.EndFrame();
        for (int p = 0; p < kW * kH; ++p)
            if (got.Data()[p] != want.Data()[p]) return false;
        return true;
    };
    // Seen, captured, kept draw by draw and the batch kept, copied.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame(20, true)) << "frame " << i;
    EXPECT_EQ(cache.Batches(), 1u) << "the batch is kept whole";
    EXPECT_GE(cache.Bytes(), screenBytes);
    // One draw fewer, the rest kept: the new batch is kept at once, in the storage of the one
    // before, and counted once.
    const size_t before = cache.Bytes();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame(20, true, 19)) << "a draw fewer, frame " << i;
    EXPECT_EQ(cache.Batches(), 1u);
    EXPECT_GT(cache.Bytes(), before - screenBytes / 2) << "a small draw fewer kept, the batch's screen as before";
    EXPECT_TRUE(frame(23, true)) << "the draws moved";
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(frame(23, true)) << "moved, frame " << i;
    // Over a target it does not cover, what lay under it would show: drawn each time.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(frame(23, false)) << "uncovered, frame " << i;
    EXPECT_EQ(cache.Batches(), 0u);
}

// Two batches of one size kept in one frame (a render texture of the screen's size and the
// screen): the second takes no storage of the first, so both stay kept and each target shows its
// own batch's pixels in the frames after.
TEST(RepeatedDrawTest, TwoBatchesOfOneSizeKeptInOneFrameEachKeepTheirOwnPixels)
{
    Engine engine;
    test_random::Ints next{21};
    std::shared_ptr<Texture2D> backdrops[2];
    for (int b = 0; b < 2; ++b) {
        backdrops[b] = std::make_shared<Texture2D>(4, 4);
        for (int p = 0; p < 16; ++p) backdrops[b]->Data()[p] = Color32(uint8_t(40 * p), uint8_t(90 + 100 * b), 200, 255);
    }
    auto clear = RandomTexture(next, 9, 7, false);
    WorkerPool bands(engine, 3);
    RepeatedDrawCache cache;
    auto draw = [&](Rasterizer& r, int batch) {
        RasterState under;
        under.texture = backdrops[batch].get();
        const std::vector<RasterVertex> all = Quad(kW / 2.0f, kH / 2.0f, kW, 0, Color::White());
        r.DrawQuad(all.data(), under);
        RasterState over;
        over.texture = clear.get();
        for (int i = 0; i < 6; ++i) {
            const std::vector<RasterVertex> q =
                Quad(30 + float(i) * 20, 40 + float(batch) * 30, 12, float(i * 9 + batch * 30), Color(1, 1, 1, 0.6f));
            r.DrawQuad(q.data(), over);
        }
    };
    for (int frame = 0; frame < 6; ++frame) {
        for (int batch : {0, 1}) {
            Texture2D want(kW, kH), got(kW, kH);
            FillRandom(want, 11);
            FillRandom(got, uint32_t(next(1000))); // under a covering batch, anything
            Rasterizer direct(want), kept(got, &bands, &cache);
            kept.BeginBatch();
            draw(direct, batch);
            draw(kept, batch);
            kept.Flush();
            int differing = 0;
            for (int p = 0; p < kW * kH; ++p) differing += got.Data()[p] != want.Data()[p];
            EXPECT_EQ(differing, 0) << "batch " << batch << ", frame " << frame;
        }
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Batches(), 2u) << "both batches kept whole, neither in the other's storage";
}

} // namespace
} // namespace engine
