#pragma once

#include "game/analytics/log_pairs.h"
#include "game/foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

// What giving a stage up would cost.
struct Stakes {
    enum class Heart { None, Normal, Boss };

    Heart heart = Heart::Normal;
    int crownLevel = 0;
    bool bIsDaily = false;

    // The life that the start took, of the stage's kind; none under infinite lives.
    static Heart HeartAtStake();
    // The level of the player's crown; 0 without one.
    static int CrownAtStake();
    // Whether the stage's share in today's mission would be lost. A day without a mission has none.
    static bool DailyAtStake(bool isMissionOpen);
    int Count() const { return (heart != Heart::None) + (crownLevel > 0) + bIsDaily; }
    // Reports that the player gave them up.
    void LogQuit() const;
};

// Shows the stakes as a row of pictures and a sentence.
class LossList : public Component {
  public:
    static void Describe(Schema<LossList>& schema);

    void Show(const Stakes& stakes) const;

  private:
    Handle<Node> objHeart;
    Handle<Node> objEvilHeart;
    Handle<Node> objKept;  // Shown when nothing is at stake.
    Handle<Node> objCrown;
    Handle<Label> crownLevelLabel;
    Handle<Node> objDaily;
    Handle<Sprite> dailyIcon;
    std::vector<std::string> dailySprites;  // By mission type, from 1.
    Handle<Label> uiMsg;
};

}  // namespace frizo
