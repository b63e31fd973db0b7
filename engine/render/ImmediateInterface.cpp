/*
 * Keeps a list of registered steps and runs them in the order they were added. Draw sets the
 * shared raster pointer for the length of the run, and TextArea draws through it, so a call
 * outside Draw does nothing. Add returns the id that Remove needs.
 */
#include "engine/render/ImmediateInterface.h"

#include "engine/render/Font.h"
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registered {
    int id;
    ImmediateInterface::Step step;
};
std::vector<Registered>& Steps()
{
    // Built on first use, so steps can be added during static initialisation.
    static std::vector<Registered> steps;
    return steps;
}
int nextId = 1;
Rasterizer* drawing = nullptr;

constexpr float kFontSize = 12;
constexpr float kPadding = 3;
const Color kBox(0.1f, 0.1f, 0.1f, 0.8f);
const Color kText(0.9f, 0.9f, 0.9f, 1.0f);

} // namespace

int ImmediateInterface::Add(Step step)
{
    Steps().push_back({nextId, std::move(step)});
    return nextId++;
}

void ImmediateInterface::Remove(int id)
{
    auto& steps = Steps();
    steps.erase(std::remove_if(steps.begin(), steps.end(), [id](const Registered& r) { return r.id == id; }),
                steps.end());
}

void ImmediateInterface::TextArea(Rect pixels, std::string_view text)
{
    if (!drawing || pixels.width <= 0 || pixels.height <= 0) return;
    Rasterizer& raster = *drawing;
    // The raster's rows run bottom-up; the interface's top-down.
    float top = float(raster.Height()) - pixels.y;
    // On a raster 600 high, y 10 with height 50 gives top 590 and a box from 540 to 590.
    Rect box(pixels.x, top - pixels.height, pixels.width, pixels.height);
    RasterState state;
    state.hasClip = true;
    // Rounded outwards to keep partly covered pixels, then limited to the raster.
    int x0 = std::max(0, int(std::floor(box.x))), y0 = std::max(0, int(std::floor(box.y)));
    int x1 = std::min(raster.Width(), int(std::ceil(box.XMax()))), y1 = std::min(raster.Height(), int(std::ceil(box.YMax())));
    if (x1 <= x0 || y1 <= y0) return;
    state.clip = RectInt{x0, y0, x1 - x0, y1 - y0};
    raster.DrawRect(box, Rect(0, 0, 1, 1), kBox, state);
    auto font = Font::Default();
    if (!font) return;
    float baseline = top - kPadding - font->Ascent(kFontSize);
    size_t start = 0;
    // Stops once a line would lie wholly below the box; the clip cuts lines that are partly
    // inside.
    while (start <= text.size() && baseline > box.y - font->LineHeight(kFontSize)) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty()) font->DrawLine(raster, line, {box.x + kPadding, baseline}, kFontSize, kText, state);
        if (end == std::string_view::npos) break;
        start = end + 1;
        baseline -= font->LineHeight(kFontSize);
    }
}

void ImmediateInterface::Draw(Rasterizer& raster)
{
    if (Steps().empty()) return;
    drawing = &raster;
    auto steps = Steps(); // a step may add or remove steps
    // Runs over the copy, so a step removed during this pass still runs, and an added one waits
    // for the next.
    for (auto& s : steps) s.step();
    drawing = nullptr;
}

} // namespace engine
