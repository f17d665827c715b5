#pragma once

#include "game/foundation/prelude.h"
#include "game/player/records/daily_mission_info.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace frizo {

// One small icon that pops up on the board where something counted for today's mission.
class EffDailyMissionItem : public Component {
  public:
    static void Describe(Schema<EffDailyMissionItem>& schema);

    // The position is in the world.
    Routine Play(Vec2 position, float delay, eDailyMissionType type);

  private:
    Handle<Node> obj;
    Handle<Animator> animation;
    Handle<Sprite> icon;
};

// Shows on the board that something has counted for today's mission, with icons that it keeps for reuse.
class DailyMission_Item_Count : public Component {
  public:
    static void Describe(Schema<DailyMission_Item_Count>& schema);

    // The position is in the world.
    void Play(Vec2 position, float delay, eDailyMissionType type);

  private:
    TemplateRef effect;
    std::vector<Handle<EffDailyMissionItem>> objs;
};

}  // namespace frizo
