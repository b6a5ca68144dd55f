// Saved games taken along the three playthroughs, one file after every
// step: the seeds from which the saved-game fuzzer starts.
//
//   save-seeds FOLDER
#include "game/SaveFile.h"
#include "tests/support/RandomPlay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Plays each way through in turn and lets a callback save the game at every step it is handed, so
// the files of one way form a sequence. An existing file of the same name is overwritten.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::pair<random_play::Playthrough, const char*> ways[] = {
        {random_play::Playthrough::Beer, "beer"},
        {random_play::Playthrough::Shop, "shop"},
        {random_play::Playthrough::Escape, "escape"},
    };
    int written = 0;
    for (const auto& [way, name] : ways) {
        // Numbering restarts for each way: beer-00.json, beer-01.json, then shop-00.json. Two
        // digits keep the names in playing order up to step 99.
        int step = 0;
        random_play::PlayThrough(way, SIZE_MAX, [&, name = name](const game::Game& game) {
            char file[64];
            std::snprintf(file, sizeof file, "%s-%02d.json", name, step++);
            // The stream is a temporary, so the file is closed before play goes on.
            std::ofstream(folder / file, std::ios::binary) << game::SaveGame(game);
            ++written;
        });
    }
    std::printf("%d saved games in %s\n", written, folder.c_str());
    return 0;
}
