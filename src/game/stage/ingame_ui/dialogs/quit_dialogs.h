#pragma once

#include "game/stage/ingame_ui/dialogs/dialog_base.h"
#include "game/stage/ingame_ui/dialogs/parts/loss_list.h"

namespace frizo {

// Asks whether the player really wants to leave the stage, and leads to its fail dialog.
class QuitDialog : public StageDialog {
  public:
    static void Describe(Schema<QuitDialog>& schema);

    void OnResumeButtonDown();
    void OnQuit();

  protected:
    void OnBackKey() override { OnResumeButtonDown(); }
    virtual void LogQuit() const;
};

// For a normal stage, which costs a heart, the crown and what it added to today's mission.
class FrizoUIGameQuitDialog : public QuitDialog {
  public:
    static void Describe(Schema<FrizoUIGameQuitDialog>& schema);

  private:
    void OnOpened() override;
    void LogQuit() const override { stakes.LogQuit(); }

    Handle<LossList> losses;
    Stakes stakes;
};

// A league stage costs the same.
class FrizoUIChampionsLeagueQuitDialog : public FrizoUIGameQuitDialog {
  public:
    static void Describe(Schema<FrizoUIChampionsLeagueQuitDialog>& schema);
};

// A boss stage costs only its boss heart.
class FrizoUIBossGameQuitDialog : public QuitDialog {
  public:
    static void Describe(Schema<FrizoUIBossGameQuitDialog>& schema);

  private:
    void OnOpened() override;

    Handle<LossList> losses;
};

// The checkmate stage costs nothing, so this shows the reward that would be missed.
class FrizoUICheckMateQuitDialog : public QuitDialog {
  public:
    static void Describe(Schema<FrizoUICheckMateQuitDialog>& schema);

  private:
    void OnOpened() override;

    Handle<Label> rewardLabel;
};

}  // namespace frizo
