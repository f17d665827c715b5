#pragma once

#include "game/lobby/components/lobby_component_base.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
}  // namespace engine

namespace frizo {

class CountdownTimer;

// What the buttons of the live events share: a countdown with its caption, and a reward glow on the lobby's animator.
class EventLobbyComponent : public LobbyComponentBase {
  public:
    static void Describe(Schema<EventLobbyComponent>& schema);

    // "3 days", "1d left" or 05:04:03, as the lobby's buttons count down.
    static std::string TimeCaption(float remain);

  protected:
    // Counts down on the server's clock; without ticks when `onTick` is empty.
    void CountDownTo(int64_t target, std::function<void(float)> onTick, std::function<void()> onComplete);
    void ShowCaption(float remain) const;
    void ShowFinished() const;
    // Stops the glow's particles and puts the animator's states back.
    void ResetGlow() const;
    void HideWhenOver(int64_t end);

    Handle<CountdownTimer> timer;
    Handle<Label> timeLabel;
    Handle<Animator> animator;
};

// The champions league: the player's rank and the countdown to the end of play.
class ChampionLeagueLobbyComponent : public EventLobbyComponent {
  public:
    static void Describe(Schema<ChampionLeagueLobbyComponent>& schema);

  protected:
    void OnActive() override;

  private:
    static constexpr int kLayer = 2;
    void CompleteTimer();
    Handle<Label> rankLabel;
};

// The star race: the player's rank, then the reward glow until it is claimed.
class StarRaceLobbyComponent : public EventLobbyComponent {
  public:
    static void Describe(Schema<StarRaceLobbyComponent>& schema);

  protected:
    void OnActive() override;

  private:
    static constexpr int kLayer = 7;
    void Continue(int rank);
    void ShowRank(int rank) const;
    void UpdateTimer(float remain);
    void CompleteTimer();
    Routine RefreshBadge();
    Handle<Label> rankLabel;
    RoutineId badgeRoutine;
};

class TeamRaceLobbyComponent : public EventLobbyComponent {
  public:
    static void Describe(Schema<TeamRaceLobbyComponent>& schema);

  protected:
    void OnActive() override;

  private:
    static constexpr int kLayer = 6;
    void CompleteTimer();
    Routine RefreshBadge();
    RoutineId badgeRoutine;
};

class TeamChestLobbyComponent : public EventLobbyComponent {
  public:
    static void Describe(Schema<TeamChestLobbyComponent>& schema);

  protected:
    void OnActive() override;

  private:
    static constexpr int kLayer = 10;
    void Refresh();
    std::string SavedCompleted() const;
    void UpdateTimer(float remain);
    void CompleteTimer();
    Routine RefreshBadge();
    std::string completed = "N";
    bool rewarded = false;  // Once set, never cleared.
    RoutineId badgeRoutine;
};

class CheckMateLobbyComponent : public EventLobbyComponent {
  public:
    static void Describe(Schema<CheckMateLobbyComponent>& schema);

  protected:
    void OnActive() override;

  private:
    bool IsRewarded() const;
    void UpdateTimer(float remain);
};

class TreasureHuntLobbyComponent : public EventLobbyComponent {
  public:
    static void Describe(Schema<TreasureHuntLobbyComponent>& schema);
    bool IsGaugeFull() const;

  protected:
    void OnActive() override;

  private:
    void UpdateTimer(float remain);
    void CompleteTimer();
    Handle<ProgressBar> slider;
};

// The boss map's button, which the lobby keeps hidden.
class BossLobbyComponent : public EventLobbyComponent {
  public:
    static void Describe(Schema<BossLobbyComponent>& schema);
    void OpenBoss() {}

  protected:
    void OnActive() override;
};

// The crown rush's button has nothing of its own beyond its switch; the tutorials play on its animator.
class CrownRushLobbyComponent : public LobbyComponentBase {
  public:
    static void Describe(Schema<CrownRushLobbyComponent>& schema);

  private:
    Handle<Animator> animator;
};

}  // namespace frizo
