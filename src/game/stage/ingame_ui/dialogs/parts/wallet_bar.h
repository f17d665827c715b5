#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

// The strip above a dialog that sells something: the player's gold, and hearts or, on a boss stage, boss hearts.
class WalletBar : public Component {
  public:
    static void Describe(Schema<WalletBar>& schema);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    void Refresh() const;

    Handle<Node> objTopInfoHeart;
    Handle<Sprite> heartIcon;
    Handle<Label> heartCountLabel;
    Handle<Node> objTopInfoEvilHeart;
    std::vector<Handle<Node>> objEvilHeart;
    Handle<Label> uiGoldCountLabel;
};

}  // namespace frizo
