#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
}  // namespace engine

namespace frizo {

// Greets the player in a new run of the champions league; closing it turns the Home page to the league's look.
class FrizoUIChampionsLeague : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIChampionsLeague>& schema);
    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
};

// What the star race is, for a player who has not raced yet.
class FrizoUIStarRaceJoinDialog : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIStarRaceJoinDialog>& schema);
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
};

// What the team race is; a team too small to race is told so.
class FrizoUITeamRaceDialog : public FrizoOutGamePopUpUIBase {
  public:
    static constexpr int kSmallestTeam = 10;

    static void Describe(Schema<FrizoUITeamRaceDialog>& schema);
    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }

  private:
    Handle<Label> label;
};

// What the party is; a player without an accepted team is taken to the team tab.
class FrizoUIZubkinsPartyDialog : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIZubkinsPartyDialog>& schema);
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
};

// The crown rush: the crowns won in a row, and what the next one is worth.
class FrizoUICrownRushPopup : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUICrownRushPopup>& schema);
    void OnOpened(UIOption option) override;
    void NextStep();
    void EndStep();
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }

  private:
    Handle<ProgressBar> slider;
    std::vector<Handle<Node>> selectObjs;
    Handle<Animator> ani;
};

}  // namespace frizo
