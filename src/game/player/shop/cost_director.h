#pragma once

#include <functional>

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace frizo {

// Makes the lobby's counters count up. A counter that falls jumps.
class CostDirector : public Component {
  public:
    static void Describe(Schema<CostDirector>& schema);

    // In seconds.
    static float CalcDuration(int64_t begin, int64_t end);
    // The prefix is a pattern, such as "{0}", for the number with its thousands marked.
    static void UpdateCost(Handle<Label> label, int64_t begin, int64_t end, std::string prefix,
                           std::function<void()> completeCallback = {}, std::function<void()> updateCallback = {});

    // What the lobby runs after a count, as a routine of its own, so that it ends with the lobby.
    using LobbyFollowUp = std::function<Routine()>;
    // Raised to have the lobby, if there is one, count its gold label from `now` to `end` and then start the follow-up
    // when it has one: the lobby listens. For those below the lobby, such as the shop and the account gift.
    static Event<int64_t, int64_t, const LobbyFollowUp&>& OnLobbyGoldCountAsked();

    // These two return the seconds that the counting takes.
    float UpdateGold(int64_t now, int64_t end);
    float UpdateHeart(int64_t now, int64_t end);

  private:
    std::string defaultPrefix = "{0}";
    Handle<Label> goldText;
    Handle<Label> heartText;
};

}  // namespace frizo
