#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
}  // namespace engine

namespace frizo {

// The gauge on a lobby button that counts toward a reward: coins in the star safe, stars toward the star chest, wins
// toward the treasure hunt's gift, today's mission. The lobby's buttons are shown anew after every stage, so the
// gauge first shows what it showed last, kept for the run, and the fly-in of the gain then moves it on.
class BadgeProgress : public Component {
  public:
    NESTED_ENUM_CLASS(BadgeType, StarSafe, StarCollect, ZublinasGift, DailyMission);

    static void Describe(Schema<BadgeProgress>& schema);
    // Forgets what every gauge showed, as for a player who has just signed in.
    static void ClearCache();

    BadgeType Type = BadgeType::StarCollect;

    // Moves the gauge to the player's present figure.
    void UpdateProgress();
    // Empties the gauge once its reward has been taken.
    void ResetProgress();

    void Awake() override;
    void OnEnable() override;

  private:
    static constexpr int kStarCollectMax = 20;
    static constexpr int kZublinasGiftMax = 20;
    static constexpr int kRewardLayer[] = {11, 4, 3, 5};

    void Show(int shownCur, int shownMax);
    void ShowFull(std::string_view rewardState);
    void ShowCount();
    void PlayReward(std::string_view state);
    // The last figures shown, when the run has shown any.
    std::optional<std::pair<int, int>> Cached() const;
    void Store() const;

    void ShowStarSafe();
    void ShowStarCollect();
    void ShowZublinasGift();
    void ShowDailyMission();
    void MoveStarCollect();

    int cur = 0;
    int max = 1;
    Handle<Label> label;
    Handle<ProgressBar> progress;
    Handle<Animator> animator;
};

}  // namespace frizo
