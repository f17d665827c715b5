/*
 * Reads the list of baked sounds once, when the service is created, and answers lookups by path or
 * by group. The pointers handed out stay valid because a map does not move its entries.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

AudioClips::AudioClips() {
    const std::filesystem::path folder = Runtime::Current().ContentDir() / "sounds";
    std::ifstream list(folder / "sounds.txt");
    AudioClip clip;
    // Fields are separated by white space, so a path cannot contain any. Reading ends at the first
    // incomplete entry.
    for (std::string path; list >> path >> clip.length >> clip.playLimit;) {
        // "FX/02" becomes "02". Without a slash, npos + 1 wraps to 0 and the whole path is the
        // name.
        clip.name = path.substr(path.find('/') + 1);
        clip.file = folder / (path + ".wav");
        byPath.emplace(path, clip);
    }
}

const AudioClip* AudioClips::Find(std::string_view path) {
    const auto& clips = Use<AudioClips>().byPath;
    const auto found = clips.find(path);
    return found == clips.end() ? nullptr : &found->second;
}

std::vector<const AudioClip*> AudioClips::InGroup(std::string_view group) {
    // The slash keeps the group "FX" from matching "FX2/01".
    const std::string prefix = std::string(group) + '/';
    std::vector<const AudioClip*> clips;
    for (const auto& [path, clip] : Use<AudioClips>().byPath) {
        if (path.starts_with(prefix)) {
            clips.push_back(&clip);
        }
    }
    if (clips.empty()) {
        LogFailure("There is no group of sounds \"{}\"", group);
    }
    return clips;
}

}  // namespace engine
