#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip_player.h"

namespace engine {

// One playing of an animation on a skeleton's track. Set its options right after asking for it.
struct TrackEntry {
    std::string name;
    int track = 0;
    bool loop = false;
    float delay = 0;
    float timeScale = 1;
    std::function<void()> onStart{};     // In the frame in which it first moves.
    std::function<void()> onComplete{};  // At the end of every round.
};

// A character whose bones are the nodes below it: a queue of clips for each track, and skins. Between animations the
// bones return to the template's pose. It takes orders while it is inactive, and goes on where it was when shown again.
class Skeleton : public ClipPlayer {
  public:
    static void Describe(Schema<Skeleton>& schema);

    // Starts on each enable, unless code has given track 0 something else.
    std::string play;
    bool loop = true;
    std::string defaultSkin;
    float mix = 0.1f;  // The seconds over which one animation blends into the next.

    Event<const TrackEntry&> started;
    // Raised at the end of every round. What a listener queues follows at once.
    Event<const TrackEntry&> completed;

    // Replaces the track's animation and its queue. An unknown name is a failure, and empties the track.
    TrackEntry& SetAnimation(int track, std::string name, bool looping, float fromSeconds = 0);
    // Starts `delay` seconds after what is before it has ended (a loop: its current round).
    TrackEntry& AddAnimation(int track, std::string name, bool looping, float delay = 0);
    // Drops the track's animation and queue, and puts its bones back.
    void ClearTrack(int track);
    void ClearTracks();
    // Null for an empty track. An animation that has ended stays the current one.
    TrackEntry* Current(int track = 0) const;

    bool HasSkin(std::string_view name) const;
    // An unknown name is a failure, and changes nothing.
    void SetSkin(std::string_view name);
    std::string_view Skin() const;

    void Validate() const override;
    void Awake() override;
    void OnEnable() override;

  private:
    struct Blend {
        int slot;
        float from;
    };

    struct Lane {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        std::vector<Blend> blends;
        std::optional<float> wait;  // What is left of the next one's delay, once its turn has come.
        bool announced = false;
        bool isDefault = false;
    };

    bool Advance(float seconds) override;
    void ShowPose(int track) override;
    void OnRoundCompleted(int track) override;

    Lane& LaneAt(int track);
    void Begin(std::shared_ptr<TrackEntry> entry, float fromSeconds = 0);
    std::vector<Blend> BlendsBetween(const Rig::Fitted& from, const Rig::Fitted& to);
    void Release(int track);
    void Announce(int track);
    void RunQueue(int track, float seconds);

    std::vector<Lane> lanes;
    std::shared_ptr<const Rig::Fitted> skin;
};

}  // namespace engine
