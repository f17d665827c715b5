#pragma once

#include <vector>

#include "game/screens/bases/screen_base.h"

namespace frizo {

// Asks for a rating of one to five stars: five sends the player to the store's review page, fewer to the help pages.
class FrizoUIAppReviewPopUp : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIAppReviewPopUp>& schema);
    static constexpr int kStoreRating = 5;

    int Rating() const { return rating; }

    void OnEnable() override;
    void OnOpened(UIOption option) override;
    void OnClickStar(int index);
    void OnClickRateUs();
    void OnClickClose() override;

  private:
    void Reset();
    void Close();

    Handle<Node> btnNormal;
    Handle<Node> btnDimmed;
    std::vector<Handle<Node>> stars;
    std::vector<Handle<Node>> starBGs;
    int rating = 0;
};

}  // namespace frizo
