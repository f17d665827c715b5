#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/rig.h"

namespace engine {

// The field behind a player's `clips` attribute and its <clip> and <skin> children.
struct ClipSource {
    struct Shared {
        ClipList listed;
        Rig rig;
    };

    std::shared_ptr<Shared> shared;
};

ENGINE_DECLARE_FIELD_TYPE(ClipSource);

// Base of Animator and Skeleton: plays clips on numbered layers, of which the higher write last.
class ClipPlayer : public Component {
  public:
    static constexpr int kMaxLayers = 16;

    static void Describe(Schema<ClipPlayer>& schema);

    float speed = 1;
    bool unscaled = false;
    // Raised with the name of a clip's <event name="...">.
    Event<const std::string&> event;

    bool HasClip(std::string_view name) const;
    // In seconds; 0 for an unknown clip.
    float ClipLength(std::string_view name) const;
    // Adds a set of content/clips. This and SetCurve change this player only.
    void AddClips(std::string_view set);
    // Replaces or adds the clip's track for that property of that node, from the clip's next start on.
    void SetCurve(std::string_view clip, std::string_view node, Property::Kind property, Curve curve);

    // For finding misspelt handlers without playing anything.
    void SurveyHandlers(HandlerSurvey& survey) const { GetRig().SurveyHandlers(GetNode(), survey); }

    void Validate() const override;

  protected:
    struct Layer {
        std::shared_ptr<const Rig::Fitted> fitted;  // Null while idle.
        double time = 0;                            // Since the clip's start, through all rounds.
        double finishedAt = 0;
        float speed = 1;
        int round = 0;
        size_t nextEvent = 0;
        bool loop = false;
        bool finished = false;
        // Rises with each start and stop: how a loop notices that a handler has taken the layer over.
        uint32_t serial = 0;
        int64_t startedInPass = 0;
    };

    const Rig& GetRig() const;
    // An idle one for a layer that was never used. Any start may invalidate the reference.
    const Layer& LayerAt(int layer) const;
    int LayerCount() const { return static_cast<int>(layers.size()); }
    static void RequireLayer(int layer);
    // Writes the first pose at once; the events wait for the clips' turn in the frame.
    void StartLayer(int layer, std::shared_ptr<const Rig::Fitted> fitted, bool loop, float normalisedTime = 0);
    void StopLayer(int layer);
    void SetLayerSpeed(int layer, float factor) { layers.at(layer).speed = factor; }
    // Has Advance called in each frame until it returns false or the player is no longer live.
    void Schedule();
    double Now() const;

    // Whether there is more to do.
    virtual bool Advance(float seconds);
    virtual void ShowPose(int layer);
    virtual void OnRoundCompleted(int layer) = 0;

    PropertyValue ReadSlot(int slot);
    void WriteSlot(int slot, PropertyValue value);
    void WriteTrack(const Track& track, int slot, float time);
    // Back to the pose, unless something else has changed the property since a clip last wrote it.
    void RestoreSlot(int slot);
    void RestoreAllSlots();
    // Changes what the slot returns to, and shows it.
    void SetSlotPose(int slot, PropertyValue pose);

  private:
    friend class ClipClock;

    struct SlotState {
        PropertyLink link;
        PropertyValue pose;
        PropertyValue written;
        bool linked = false;
        bool dirty = false;
    };

    SlotState& Linked(int slot);
    Rig& OwnRig();
    void AdvanceLayer(int index, float seconds);
    bool FireDueEvents(int index);
    void Fire(const ClipEvent& clipEvent);
    void Deactivate();

    ClipSource source;
    std::vector<Layer> layers;
    std::vector<SlotState> slots;  // Empty until something plays.
    bool scheduled = false;
};

}  // namespace engine
