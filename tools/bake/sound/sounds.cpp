/*
 * Bakes every recipe below the source folder into a WAV file and lists path, seconds and limit in
 * "sounds.txt". All recipes are read first, because one may be "like" another from any file. Then
 * a few threads complete and bake them, each reading the shared map and writing only its own line.
 */
#include <fmt/format.h>

#include "bake/sound/synthesiser.h"
#include "bake/steps.h"

namespace bake {
namespace {

constexpr int kDefaultLimit = 3;

using RecipesByPath = std::map<std::string, Recipe>;

RecipesByPath ReadRecipes(Job& job) {
    RecipesByPath recipes;
    for (const Path& file : FilesBelow(job.source)) {
        // The first folder below the source: "ui/menu/click.txt" belongs to "ui".
        const std::string group = *file.lexically_relative(job.source).begin();
        // A mistake ends the reading of its own file only.
        job.Try([&] {
            for (const Recipe& recipe : ParseRecipes(ReadLines(file))) {
                if (const auto [first, added] = recipes.emplace(group + "/" + recipe.Name(), recipe); !added) {
                    recipe.heading.line.Fail("the name is already used at " + first->second.heading.line.where);
                }
            }
        });
    }
    return recipes;
}

// The recipe with the layers and options of the one that it is like. Its own options win.
Recipe Completed(Recipe recipe, const RecipesByPath& recipes) {
    const auto like = recipe.heading.options.find("like");
    if (like == recipe.heading.options.end()) {
        return recipe;
    }
    const auto model = recipes.find(like->second);
    // A model that is itself like another is refused, so there are no chains or circles to follow.
    if (model == recipes.end() || model->second.heading.options.contains("like")) {
        recipe.heading.line.Fail(fmt::format("\"{}\" is no sound with a recipe of its own", like->second));
    }
    const auto& [heading, layers] = model->second;
    // Inserting leaves options that are already there alone, which is how the recipe's own win.
    recipe.heading.options.insert(heading.options.begin(), heading.options.end());
    // The model's layers go first, so its tune and chords are known to the layers added below.
    recipe.layers.insert(recipe.layers.begin(), layers.begin(), layers.end());
    return recipe;
}

// Returns the sound's line of the list.
std::string BakeSound(Job& job, const std::string& path, const Recipe& recipe) {
    // Made from the completed recipe, so a change to the model gives a new key to every sound like
    // it.
    const std::string key = fmt::format("sound {}\n{}", kSynthesiserVersion, recipe.Text());
    const Path wav = job.cache.Get(key, [&] { return Synthesise(Compose(recipe)).ToWav(); });
    job.Link(path + ".wav", wav);
    const double seconds = Track::WavSeconds(std::filesystem::file_size(wav));
    return fmt::format("{}\t{:.3f}\t{}\n", path, seconds, int(recipe.heading.Number("limit", kDefaultLimit)));
}

}  // namespace

void BakeSounds(Job& job) {
    const RecipesByPath recipes = ReadRecipes(job);
    // One slot per sound needs no lock and keeps the order of the map, whichever thread ends
    // first.
    std::vector<std::string> lines(recipes.size());
    job.TryInParallel(recipes.size(), [&](size_t i) {
        const auto& [path, recipe] = *std::next(recipes.begin(), i);
        lines[i] = BakeSound(job, path, Completed(recipe, recipes));
    });
    job.Write("sounds.txt", fmt::format("{}", fmt::join(lines, "")));
}

}  // namespace bake
