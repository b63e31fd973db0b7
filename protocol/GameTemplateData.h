#pragma once
#include <string>

// The data a mini-game module carries with its content. The values come with the module's
// content; no code writes them.
struct GameTemplateData {
    std::string id;          // content id; the folder of the module's asset keys and save files
    std::string mechanics;   // game type
    std::string companyName; // studio; carried only
    std::string guidProject; // project id; carried only

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("mechanics", mechanics)("companyName", companyName)("guidProject", guidProject);
    }
};
