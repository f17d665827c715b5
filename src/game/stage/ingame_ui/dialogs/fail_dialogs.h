#pragma once

#include "game/lobby/ready/booster_dialog.h"
#include "game/stage/ingame_ui/dialogs/dialog_base.h"

namespace engine {
class Label;
}

namespace frizo {

class FriendsArea;

// Ends a lost attempt: the player tries again or, with the cross, leaves the stage. Hearts are only checked here; the
// start of the next attempt spends one.
class FailDialog : public StageDialog {
  public:
    static void Describe(Schema<FailDialog>& schema);

    void OnRestartButtonDown();

  protected:
    virtual void Retry() { ReloadStage(); }
    void OnDismissed() override;
    void ReloadStage();

    Handle<Label> titleLabel;
};

// A fail dialog in which the boosters for the next attempt are chosen.
class BoosterFailDialog : public FailDialog, public BoosterDialog {
  public:
    static void Describe(Schema<BoosterFailDialog>& schema);

    void SellInStage(eGoodsType booster, std::function<void()> onClosed) override;

  protected:
    void ShowBoosters();
    // False when it has made way for the dialog that sells hearts.
    bool RequireHeart();
};

// For a normal stage. Both ways out cost the crown.
class FrizoUIStageFailDialog : public BoosterFailDialog {
  public:
    static void Describe(Schema<FrizoUIStageFailDialog>& schema);

    void CheckRecommendItem() override;

  private:
    void OnOpened() override;
    void Retry() override;
    void OnDismissed() override;

    Handle<Node> objHardLevel;
    Handle<FriendsArea> friends;
};

// For a stage of the boss map, which is played with boss hearts.
class FrizoUIBossStageFailDialog : public BoosterFailDialog {
  public:
    static void Describe(Schema<FrizoUIBossStageFailDialog>& schema);

  private:
    void OnOpened() override;
    void Retry() override;
    void OnDismissed() override;

    Handle<Node> objBossLevel;
};

// For the champions league. Both ways out cost the crown.
class FrizoUIChampionsLeagueFailDialog : public BoosterFailDialog {
  public:
    static void Describe(Schema<FrizoUIChampionsLeagueFailDialog>& schema);

    void CheckRecommendItem() override;

  private:
    void OnOpened() override;
    void Retry() override;
    void OnDismissed() override;
};

// For the checkmate stage, which is free and takes no boosters.
class FrizoUICheckMateFailDialog : public FailDialog {
  public:
    static void Describe(Schema<FrizoUICheckMateFailDialog>& schema);

  private:
    void OnOpened() override;
    void Retry() override;

    Handle<Label> rewardLabel;
};

}  // namespace frizo
