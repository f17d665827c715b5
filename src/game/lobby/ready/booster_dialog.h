#pragma once

#include <functional>

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace frizo {

class FrizoItemControl;

// What the ready and fail dialogs share, as a second base class: three booster buttons and the recommendation of one.
// The dialog's template includes "outgame/boosters", its animator has the clips "outgame/boosters", and its schema says
// FIELDS(ItemControls, animator), with ItemControls="Firework Bomb MirrorBall".
class BoosterDialog {
  public:
    virtual ~BoosterDialog() = default;

    std::vector<Handle<FrizoItemControl>> ItemControls;
    Handle<Animator> animator;
    eGoodsType eRecommandItem = eGoodsType_NONE;

    // Called whenever a button changes. A dialog that recommends a booster calls Recommend here.
    virtual void CheckRecommendItem() {}
    // For a dialog inside a stage: goes away for the stage's popup that sells the booster, and comes back when that
    // closes, before `onClosed` runs.
    virtual void SellInStage(eGoodsType /*booster*/, std::function<void()> /*onClosed*/) {}
    // Does nothing for a booster other than the recommended one.
    void PlayRecommendation(eGoodsType booster, bool chosen) const;
    std::vector<eGoodsType> ChosenBoosters() const;
    // Selects those of them that are still held.
    void ChooseAgain(const std::vector<eGoodsType>& boosters);

  protected:
    // Shows the wallet's counts, with nothing selected.
    void BindBoosters();
    // Points out the booster that the table recommends for that stage, if any.
    void Recommend(int stage);
    // Logs the start of a stage under that event's name, with a pair for each booster chosen.
    static void LogStart(std::string_view eventName);
};

// For a ready dialog with no heart to spend: opens the lives dialog and hides the ready dialog while it shows; back,
// the ready dialog offers its boosters again.
void OfferHeartsFrom(Component& ready, BoosterDialog& boosters);

}  // namespace frizo
