#pragma once

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

// Seconds of one direction of the dimming between two pictures.
class GameSettings {
public:
    float _blackoutTimeOneDir = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_blackoutTimeOneDir", _blackoutTimeOneDir);
    }

    float BlackoutTimeOneDir() const { return _blackoutTimeOneDir; }
};

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
