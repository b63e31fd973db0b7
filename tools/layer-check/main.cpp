// Checks the include layers of the tree against the units the build declares:
//   velmora-layer-check ROOT MANIFEST STAMP
// prints each broken rule and exits 1; writes STAMP when every rule holds.
#include "tools/layer-check/LayerCheck.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: velmora-layer-check ROOT MANIFEST STAMP\n";
        return 2;
    }
    std::string error;
    auto manifest = Velmora::Tools::ReadLayerManifest(argv[2], error);
    if (!error.empty()) {
        std::cerr << "layer check: " << error << "\n";
        return 2;
    }
    auto broken = Velmora::Tools::CheckLayers(argv[1], manifest.units, manifest.outsideFolders);
    for (const auto& top : manifest.oneWayFolders) {
        auto pairs = Velmora::Tools::CheckOneWayFolders(argv[1], top);
        broken.insert(broken.end(), pairs.begin(), pairs.end());
    }
    auto calls = Velmora::Tools::CheckFileCalls(argv[1], manifest.fileCallFolders, manifest.fileLayer,
                                                     manifest.shippedLooks);
    broken.insert(broken.end(), calls.begin(), calls.end());
    for (const auto& line : broken) std::cerr << line << "\n";
    if (!broken.empty()) {
        std::cerr << "layer check: " << broken.size() << " include(s) or call(s) break the layers\n";
        return 1;
    }
    std::ofstream(argv[3]) << manifest.units.size() << " units checked\n";
    return 0;
}
