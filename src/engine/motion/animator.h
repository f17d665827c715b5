#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip_player.h"

namespace engine {

// Plays clips as named states, one on each layer. Clips are game logic: they run without a display, and their events
// call handlers by name. Disabling it forgets the states but leaves the pose. See docs/motion.md.
class Animator : public ClipPlayer {
  public:
    static constexpr std::string_view kIdleState = "New State";
    // The layer that the clip names, which is 0 unless it says otherwise.
    static constexpr int kClipsLayer = -1;

    static void Describe(Schema<Animator>& schema);

    // The states that start on each enable and after Rebind.
    std::vector<std::string> play;
    // Raised with the state's name at the end of each of its rounds, after its events.
    Event<const std::string&> completed;

    // Starts the state afresh and shows its first pose. Does nothing for an unknown state or on an inactive node.
    void Play(std::string_view state, int layer = kClipsLayer, float normalisedTime = 0);
    // Makes every layer idle and leaves the pose as it is.
    void Stop();
    // Puts what the clips have changed back to the template's pose, and starts over as if just enabled.
    // A property that code has changed since a clip last wrote it keeps that value.
    void Rebind();

    // kIdleState while nothing has been played. A state that has ended stays the current one.
    std::string_view CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
    // The time in lengths of the clip, which goes on growing after its end; 1 for an idle layer.
    float NormalisedTime(int layer = 0) const;
    // False for an idle layer and after the end of a clip that does not loop.
    bool IsPlaying(int layer = 0) const;
    bool IsLooping(int layer = 0) const { return LayerAt(layer).fitted && LayerAt(layer).loop; }
    // For routines: until the layer has played to its end (a loop: once), or the animator is gone.
    Until Finished(int layer = 0) const;

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

  protected:
    void OnRoundCompleted(int layer) override;

  private:
    void PlayState(const std::string& state) { Play(state); }
    void PlayDefaults();
};

}  // namespace engine
