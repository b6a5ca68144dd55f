// Whether each file is a saved game that this version loads, for scripts
// that check what the game wrote: "FILE: loads" or "FILE: why not" each,
// exit status 1 when any does not load.
//
//   save-check FILE...
#include "app/Town.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "shell/host/QuietHost.h"
#include "shell/vcl/Text.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save-check FILE...\n");
        return 2;
    }
    vcl::TBlockTextRenderer text;
    host::QuietHost host(text);
    game::Game game(host, app::Town());
    int refused = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const game::ReadResult r = game::ReadSaveFile(game, bytes.str());
        if (!in || !r.state) ++refused;
        std::printf("%s: %s\n", argv[i], !in ? "cannot be read" : r.state ? "loads" : r.error.c_str());
    }
    return refused == 0 ? 0 : 1;
}
