// boltreef_soundgen: renders every sound of the game into a folder at build time.
// Usage: boltreef_soundgen OUTPUT_DIR [NAME...]   (no names: all of them)
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "EffectRecipes.h"
#include "MusicRecipes.h"

using namespace boltreef::tools::soundgen;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::set<std::string> wanted(argv + 2, argv + argc);
    std::filesystem::create_directories(folder);
    std::vector<Recipe> recipes = effectRecipes();
    for (Recipe& music : musicRecipes()) recipes.push_back(std::move(music));
    try {
        for (const Recipe& recipe : recipes) {
            if (!wanted.empty() && !wanted.contains(recipe.name)) continue;
            const Wave wave = recipe.render();
            const std::filesystem::path file = folder / (recipe.name + ".wav");
            // Written under a temporary name first: a stopped build leaves no half file.
            const std::filesystem::path partial = folder / (recipe.name + ".wav.part");
            wave.writeWav(partial.string());
            std::filesystem::rename(partial, file);
            std::printf("%-16s %7.3f s  peak %.3f\n", recipe.name.c_str(), wave.seconds(), wave.peak());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "boltreef_soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
