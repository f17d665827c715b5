#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace frizo {

// A feature's grand opening: an animation that ends in a loop, which a tap ends, handing over to the lesson's step
// in the lobby. A tap during the opening animation does nothing. These report their type, so that opening one again
// only starts it afresh.
class FrizoOutGameTutorialOpening : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoOutGameTutorialOpening>& schema);
    NESTED_ENUM(TutoState, TutoState_Open, TutoState_WaitForTouch, TutoState_DayOpen, TutoState_WiatForEnd);

    TutoState State() const { return state; }

    void OnOpened(UIOption option) override;
    void Update() override;
    // The opening animation's last event.
    void EndOpen();

  protected:
    // The state the animation rests in while it waits for a tap.
    virtual std::string_view LoopState() const = 0;
    virtual std::string_view OpenState() const { return {}; }
    // A tap has come while the loop plays.
    virtual void OnTap() = 0;
    bool IsTapped() const;

    Handle<Animator> ani;
    TutoState state = TutoState_Open;
};

class FrizoOutGameTutorialCrownRush : public FrizoOutGameTutorialOpening {
  public:
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_CrownRush_Open; }

  protected:
    std::string_view OpenState() const override { return "CrownRush_open"; }
    std::string_view LoopState() const override { return "CrownRush_open_loop"; }
    void OnTap() override;
};

class FrizoOutGameTutorialZubkinsParty : public FrizoOutGameTutorialOpening {
  public:
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_ZubkinsParty_Open; }

  protected:
    std::string_view OpenState() const override { return "ZubkinsParty_open"; }
    std::string_view LoopState() const override { return "ZubkinsParty_open_loop"; }
    void OnTap() override;
};

// Its template plays the opening by itself.
class FrizoOutGameTutorialEvilSpiderOpen : public FrizoOutGameTutorialOpening {
  public:
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_EvilSpider_Open; }

  protected:
    std::string_view LoopState() const override { return "EvilSpider_Open_loop"; }
    void OnTap() override;
};

// Opens on the daily missions, then shows today's: a first tap turns to the day, a tap once the day has been shown
// hands over to the lobby.
class FrizoOutGameTutorialDailyMission : public FrizoOutGameTutorialOpening {
  public:
    static void Describe(Schema<FrizoOutGameTutorialDailyMission>& schema);
    static constexpr float kDayShown = 0.99f;

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_DailyMission_Open; }
    const std::string& DayState() const { return strDay; }

    void OnOpened(UIOption option) override;
    void Update() override;

  protected:
    std::string_view OpenState() const override { return "DailyMission_Opening"; }
    std::string_view LoopState() const override { return "DailyMission_Opening_loop"; }
    void OnTap() override;

  private:
    void ShowDay();
    bool IsDayShown() const;

    std::string strDay;
    Handle<Label> uiTitle;
    Handle<Label> uiDesc;
};

// An animated piece of a lesson that hides itself when its animation ends.
class ZubkinsTutoAniController : public Component {
  public:
    static void Describe(Schema<ZubkinsTutoAniController>& schema);

    void EndAni() { GetNode().SetActive(false); }
};

}  // namespace frizo
