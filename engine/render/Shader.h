#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Material;
class Texture;

// What a fragment program sees for one pixel.
struct FragmentInput {
    Vector2 uv;            // interpolated texture coordinate
    Vector2 position;      // pixel centre in the target, in pixels from its bottom left
    Color vertexColor = Color::White();
    Color destination;     // the target's pixel before this draw
    const Material* material = nullptr;
    const Texture* mainTexture = nullptr; // "_MainTex" (the source of a blit)
};

using FragmentProgram = std::function<Color(const FragmentInput&)>;

// How a fragment's colour meets the target: straight alpha blending, replacing, adding,
// multiplying, or premultiplied alpha.
enum class BlendMode { Alpha, Opaque, Additive, Multiply, Premultiplied };

// A named fragment program with its blend mode. The built-in shaders ("Sprites/Default",
// "UI/Default", "Unlit/Transparent", "Unlit/Texture", "Unlit/Color", "Hidden/BlitCopy") draw
// texture x vertex colour x "_Color"; modules register their own programs by name.
class Shader {
public:
    enum class Kind { Textured, Copy, Custom };

    Shader(std::string name, FragmentProgram program, BlendMode blend = BlendMode::Alpha);

    const std::string& Name() const { return _name; }
    BlendMode Blend() const { return _blend; }
    const FragmentProgram& Program() const { return _program; }
    Kind GetKind() const { return _kind; }

    // The shader registered under `name`, or null (with a log line) when there is none.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static void Register(std::shared_ptr<Shader> shader);
    static std::shared_ptr<Shader> SpritesDefault();

private:
    friend struct BuiltInShaders;
    std::string _name;
    FragmentProgram _program;
    BlendMode _blend;
    Kind _kind = Kind::Custom;
};

} // namespace engine
