/*
 * Loads sets of clips from the content's clips directory on first request and keeps them, so later
 * calls for the same path share the same Clip objects.
 */
#include <fmt/core.h>

#include "engine/content/markup.h"
#include "engine/core/runtime.h"
#include "engine/motion/clip.h"

namespace engine {

ClipSets::ClipSets()
    : reader(std::make_unique<MarkupReader>(MarkupReader::Options{.root = Runtime::Current().ContentDir() / "clips"})) {
}

ClipSets::~ClipSets() = default;

const ClipList& ClipSets::Get(std::string_view path) {
    ClipSets& self = Use<ClipSets>();
    if (const auto known = self.sets.find(path); known != self.sets.end()) {
        return known->second;
    }
    if (!self.reader->Exists(path)) {
        throw std::invalid_argument(fmt::format("there is no set of clips called {}", path));
    }
    // The set is stored only once every clip has been read, so an exception leaves no half-filled
    // entry behind.
    ClipList clips;
    for (const Element& element : self.reader->Read(path).children) {
        clips.push_back(std::make_shared<Clip>(Clip::Read(element)));
    }
    return self.sets.emplace(path, std::move(clips)).first->second;
}

}  // namespace engine
