#pragma once

#include <string>

#include "game/stage/gameflow/mission_board.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

// Base of the goal icons.
class FrizoMissionIconBase : public Component {
  public:
    enum class Type { SINGLE, MULTI, SCORE, MATERIAL };

    Type type = Type::SINGLE;
};

// One goal: its picture, and a count that steps towards what is left of the goal and ends in a check mark.
class FrizoMissionIcon : public FrizoMissionIconBase {
  public:
    using Row = FrizoMissionBoard::MissionBoardInfo;

    static void Describe(Schema<FrizoMissionIcon>& schema);

    Handle<FrizoMissionBoard> frizoMissionBoard;
    Handle<Sprite> uiIcon;
    Handle<Label> textCount;
    Handle<Node> objCheck;   // Optional.
    Handle<Node> objEffect;  // Optional.
    int nIndex = -1;
    int nCount = 0;

    // Follows that row of frizoMissionBoard.
    void Init(int index);
    // A still copy, for dialogs.
    void Init(const Row& row);
    void SetCount(int count);
    // For a goal that grows again after it was met.
    void ReSetCountToxic(int count);
    void PlayGetEffect();
    void PlayAppear();

    static std::string SpriteNameOf(const Row& row);
    static int GetColorSpriteIndex(eBlockType type, eColorType color);
    // Whether the board is free of crabs.
    static bool CheckCrab();

    void Update() override;

  private:
    void Show(const Row& row);
    void ShowDone(bool done);

    bool bIsCheckSound = false;
    bool bIsContinue = false;
};

}  // namespace frizo
