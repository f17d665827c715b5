#pragma once

#include "game/stage/ingame_ui/dialogs/dialog_base.h"

namespace engine {
class Animator;
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

class FriendsArea;

// The picture of a goal that was met.
class FrizoUIClearMissionIcon : public Component {
  public:
    static void Describe(Schema<FrizoUIClearMissionIcon>& schema);

    void Init(std::string_view strSpriteName);

  private:
    Handle<Sprite> uiIcon;
};

// Celebrates a won stage. The result has been booked by then: it grants nothing.
class ClearDialog : public StageDialog {
  public:
    static void Describe(Schema<ClearDialog>& schema);

    void OnNextButtonDown();

  protected:
    void OnBackKey() override {}
    virtual void ShowResult() {}
    virtual void GoOn();

    Handle<Label> titleLabel;

  private:
    void OnOpened() final;
    void SetMissionIcon();

    Handle<Node> objMissionIcon;
    bool showsBulbColour = false;
};

// For normal and boss stages: stars, score, the star safe's bonus and the friends.
class FrizoUIStageClearDialog : public ClearDialog {
  public:
    static void Describe(Schema<FrizoUIStageClearDialog>& schema);

  private:
    void OnBackKey() override { OnNextButtonDown(); }
    void ShowResult() override;
    // The first stages follow each other without the lobby.
    void GoOn() override;
    Routine PlayStarSafeAnim(int nStar);

    Handle<Label> ScoreLabel;
    Handle<Animator> aniStar;
    Handle<Label> starsafeLabel;
    Handle<Animator> aniStarSafe;
    Handle<FriendsArea> friends;
};

// For the champions league: stars and score.
class FrizoUIChampionsLeagueClearDialog : public ClearDialog {
  public:
    static void Describe(Schema<FrizoUIChampionsLeagueClearDialog>& schema);

  private:
    void ShowResult() override;

    Handle<Label> ScoreLabel;
    Handle<Animator> aniStar;
};

// For the checkmate stage: its reward.
class FrizoUICheckMateClearDialog : public ClearDialog {
  public:
    static void Describe(Schema<FrizoUICheckMateClearDialog>& schema);

  private:
    void ShowResult() override;

    Handle<Label> rewardLabel;
};

}  // namespace frizo
