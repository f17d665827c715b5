/*
 * Matches the tracks of clips and skins to the nodes of a template. Add runs a Fitter over the
 * list, which gives each track the index of a slot and records the value the template has there.
 * Clips and skins share these slots but are kept in separate indexes by name.
 */
#include "engine/motion/rig.h"

#include <fmt/core.h>

#include "engine/content/markup.h"
#include "engine/scene/action.h"

namespace engine {
namespace {

bool HasHandler(const Node& node, std::string_view name) {
    return std::ranges::any_of(node.OwnedComponents(),
                               [name](const auto& component) { return bool(Action::Of(*component, name)); });
}

}  // namespace

// Gives each animated property one slot, by whichever path the tracks reach its node.
class Rig::Fitter {
  public:
    // Slots from earlier calls of Add are entered first, so a property that is already known keeps
    // its index and its recorded pose.
    Fitter(std::vector<Slot>& slots, Node& root) : slots(slots), root(root) {
        for (size_t i = 0; i < slots.size(); ++i) {
            known[{FindNode(slots[i].node), slots[i].property}] = static_cast<int>(i);
        }
    }

    Fitted Fit(std::shared_ptr<const Clip> clip) {
        Fitted fitted{clip, {}};
        for (const Track& track : clip->tracks) {
            // An unknown node or a missing component surfaces as invalid_argument, which lacks the
            // place in the content; it is added here.
            try {
                fitted.slots.push_back(SlotFor(track));
            } catch (const std::invalid_argument& error) {
                throw ContentError(fmt::format("{}: {}", track.where, error.what()));
            }
        }
        for (const ClipEvent& event : clip->events) {
            // A path that starts with ".." leads out of the template, where its node may not exist
            // yet, so it isn't held against the clip.
            if (!FindNode(event.node) && !event.node.starts_with("..")) {
                throw ContentError(fmt::format("{}: {}", event.where, NoSuchNode(event.node)));
            }
        }
        return fitted;
    }

  private:
    int SlotFor(const Track& track) {
        Node* const node = FindNode(track.node);
        if (!node) {
            return track.optional ? kNone : throw std::invalid_argument(NoSuchNode(track.node));
        }
        // The key is the node and not its path, so two paths to one node share a slot. A new entry
        // gets the index that push_back is about to fill: with 3 slots it is 3.
        const auto [entry, isNew] = known.try_emplace({node, track.property}, static_cast<int>(slots.size()));
        if (isNew) {
            slots.push_back({track.node, track.property, PropertyLink(*node, track.property).Read()});
        }
        return entry->second;
    }

    Node* FindNode(const std::string& path) {
        // Failed searches are remembered too, as null.
        const auto [entry, isNew] = nodes.try_emplace(path);
        if (isNew) {
            entry->second = root.Find(path).Get();
        }
        return entry->second;
    }

    std::string NoSuchNode(const std::string& path) const {
        return fmt::format("there is no node {} below {}", path, root.Path());
    }

    std::vector<Slot>& slots;
    Node& root;
    std::map<std::string, Node*> nodes;
    std::map<std::pair<Node*, Property>, int> known;
};

void Rig::Add(const ClipList& added, Node& root) {
    Fitter fitter(slots, root);
    for (const auto& clip : added) {
        (clip->isSkin ? skins : clips)[clip->name] = std::make_shared<Fitted>(fitter.Fit(clip));
        if (firstClipName.empty() && !clip->isSkin) {
            firstClipName = clip->name;
        }
    }
    // A second pass, so that `next` may name a clip later in the same list or one from an earlier
    // call. Skins don't count.
    for (const auto& clip : added) {
        if (!clip->next.empty() && !clips.contains(clip->next)) {
            throw ContentError(fmt::format("{}: there is no clip called {}", clip->where, clip->next));
        }
    }
}

void Rig::SurveyHandlers(Node& root, HandlerSurvey& survey) const {
    for (const auto& [name, fitted] : clips) {
        for (const ClipEvent& event : fitted->clip->events) {
            // A node above the template is known only once a copy has been placed.
            const Handle<Node> target = root.Find(event.node);
            if (event.kind == ClipEvent::Kind::Call && target) {
                // Creates the entry as false when it is new, and never turns a true one back.
                survey[fmt::format("{}: {}", event.where, event.name)] |= HasHandler(*target, event.name);
            }
        }
    }
}

std::shared_ptr<const Rig::Fitted> Rig::Find(const Index& index, std::string_view name) {
    // The index compares with std::less<>, so no std::string has to be built from the view.
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace engine
