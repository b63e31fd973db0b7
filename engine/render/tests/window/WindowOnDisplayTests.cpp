// The window on a real display (xvfb-run in CI). Without one these tests skip; with a display
// that opens no window they skip too, except under CI, where they fail.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Letterbox.h"
#include "engine/input/Screen.h"
#include "engine/input/WindowInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/testing/TreePaths.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

const Color32 kMarker(255, 255, 255, 255);
constexpr int kMarkerSize = 120;

// A screen that clears to one colour per step of the test, with a white square in its bottom
// left corner, so the window shows which frame it holds and which way up.
class WindowOnDisplayTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display: run these under xvfb-run -a (ctest -L window)";
        if (!Window::Open("window test", 1920, 1080)) {
            // Under CI the display is there for these tests: no window there is a failure, not a skip.
            if (testing::UnderCi()) {
                FAIL() << "the display could not open a window";
            }
            GTEST_SKIP() << "the display could not open a window: run these under xvfb-run -a (ctest -L window)";
        }
        camera = test::MakeMainCamera({0, 0, -10}, 1);
        auto texture = std::make_shared<Texture2D>(kMarkerSize, kMarkerSize);
        texture->SetPixels32(std::vector<Color32>(size_t(kMarkerSize * kMarkerSize), kMarker));
        SceneObject* marker = SceneObject::Create("Marker");
        marker->AddComponent<SpriteRenderer>()->SetSprite(
            Sprite::Create(texture, Rect(0, 0, kMarkerSize, kMarkerSize), {0, 0}, 1));
        markerAt = marker->GetTransform();
    }

    void TearDown() override
    {
        Window::Close();
        EngineTest::TearDown();
    }

    // The screen takes this size and colour; a world unit is one pixel from its bottom left.
    void Show(int width, int height, Color32 background)
    {
        Screen::SetResolution(width, height);
        camera->GetTransform()->SetPosition({width / 2.0f, height / 2.0f, -10});
        camera->SetOrthographicSize(height / 2.0f);
        camera->SetBackgroundColor(Color(background));
        markerAt->SetPosition({0, 0, 0});
        // A few frames for the display to take the new size.
        StepUntil([] { return Window::Shown() && Window::Shown()->Width() == Window::Size().x; }, 30);
        Step(3);
    }

    // Checks the window's shape and every one of its pixels: the frame where the letterbox
    // puts it, black bars elsewhere, nothing else.
    void ExpectShown(Color32 background, Vector2Int screen)
    {
        const Vector2Int size = Window::Size();
        SCOPED_TRACE("window " + std::to_string(size.x) + " x " + std::to_string(size.y));
        ASSERT_GT(size.x, 0);
        // The window has the screen's shape, scaled down to the display at most.
        EXPECT_LE(size.x, screen.x);
        EXPECT_LE(size.y, screen.y);
        EXPECT_NEAR(double(size.x) / size.y, double(screen.x) / screen.y, 2.0 / std::min(size.x, size.y));
        auto shown = Window::Shown();
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->Width(), size.x);
        ASSERT_EQ(shown->Height(), size.y);

        const Letterbox box = Letterbox::Fit(screen, size);
        const int bottom = size.y - box.origin.y - box.size.y; // the box's lowest row, rows from the bottom
        const int markerShown = kMarkerSize * box.size.x / screen.x;
        int wrong = 0, background_ = 0, marker = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                Color32 c = shown->Data()[size_t(y) * size_t(size.x) + size_t(x)];
                c.a = 255;
                const bool inBox = x >= box.origin.x && x < box.origin.x + box.size.x && y >= bottom &&
                                   y < bottom + box.size.y;
                const int fx = x - box.origin.x, fy = y - bottom;
                if (!inBox) wrong += !(c == Color32(0, 0, 0, 255));
                else if (fx < markerShown - 1 && fy < markerShown - 1) marker += c == kMarker;
                else if (fx > markerShown + 1 || fy > markerShown + 1) {
                    background_ += c == background;
                    wrong += !(c == background);
                }
            }
        EXPECT_EQ(wrong, 0) << "pixels that are neither this frame nor a black bar";
        EXPECT_EQ(marker, (markerShown - 1) * (markerShown - 1)) << "the bottom left square";
        EXPECT_GT(background_, box.size.x * box.size.y / 2);
    }

    Camera* camera = nullptr;
    Transform* markerAt = nullptr;
};

TEST_F(WindowOnDisplayTest, TheWindowFollowsTheScreenWhenItTurnsAndKeepsNothingOfOlderFrames)
{
    const Color32 red(200, 30, 30, 255), blue(30, 40, 200, 255), green(20, 160, 60, 255);
    Show(1920, 1080, red);
    ExpectShown(red, {1920, 1080});
    Show(1080, 1920, blue); // the login scene turns to portrait
    ExpectShown(blue, {1080, 1920});
    Show(1920, 1080, green); // and the menu back
    ExpectShown(green, {1920, 1080});
}

TEST_F(WindowOnDisplayTest, AWindowTheUserResizedShowsTheFrameLetterboxed)
{
    const Color32 blue(30, 40, 200, 255);
    Show(1080, 1920, blue);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_TRUE(window);
    SDL_SetWindowSize(window, 900, 500);
    StepUntil([] { return Window::Size() == Vector2Int{900, 500}; }, 60);
    Step(3);
    ASSERT_EQ(Window::Size(), (Vector2Int{900, 500}));
    EXPECT_EQ(Screen::Width(), 1080); // the screen stays as the app set it
    auto shown = Window::Shown();
    ASSERT_TRUE(shown);
    const Letterbox box = Letterbox::Fit({1080, 1920}, {900, 500});
    EXPECT_EQ(shown->Texel(box.origin.x / 2, 250), Color32(0, 0, 0, 255));
    Color32 middle = shown->Texel(450, 250);
    middle.a = 255;
    EXPECT_EQ(middle, blue);
}

TEST_F(WindowOnDisplayTest, ThePointersEventsMapThroughTheWindowsScale)
{
    Show(1080, 1920, Color32(30, 40, 200, 255));
    const Vector2Int size = Window::Size();
    const Letterbox box = Letterbox::Fit({1080, 1920}, size);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = box.origin.x + box.size.x / 4;
    e.button.y = box.origin.y + box.size.y / 4;
    SDL_PushEvent(&e);
    Step(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    Vector2 expected;
    ASSERT_TRUE(box.ToScreen({float(e.button.x), float(e.button.y)}, expected));
    EXPECT_EQ(Input::GetTouch(0).position, expected);
    EXPECT_NEAR(expected.x, 270, 3);
    EXPECT_NEAR(expected.y, 1440, 3);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

} // namespace
} // namespace engine
