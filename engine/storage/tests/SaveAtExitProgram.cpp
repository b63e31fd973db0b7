// A program whose preferences are made before anything else it uses, so that at exit they are
// saved after every later static is gone: the record must still land whole. Its one argument is
// the data folder.
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    // The store's holder first; the app's state, the file layer and the log after it.
    if (engine::Preferences::HasKey("kept")) return 3;
    engine::Application::SetPersistentDataPath(argv[1]);
    if (engine::Preferences::HasKey("kept")) return 3; // read from the folder
    engine::Preferences::SetInt("kept", 7);
    return 0; // saved by the holder's destructor, last of all
}
