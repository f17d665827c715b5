/*
 * Plays a short icon effect at a world position after a delay, reusing its items.
 * DailyMission_Item_Count takes the first inactive item, or adds a new one to its list, and starts
 * that item's own Play routine on it. The routine switches its node off at the end, which makes
 * the item free again.
 */
#include "game/lobby/events/daily_mission/item_count.h"

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "game/foundation/tables/table_manager.h"

namespace frizo {
namespace {

constexpr float kShowSeconds = 1;
constexpr const char* kCountState = "DailyMission_Count";

struct CountIcon {
    eDailyMissionType type;
    std::string_view sprite;
};

constexpr CountIcon kIcons[] = {
    {eDailyMissionType::CreateRocket, "DailyMission_Count_rocket"},
    {eDailyMissionType::CreateBomb, "DailyMission_Count_bomb"},
    {eDailyMissionType::CreateMirrorBall, "DailyMission_Count_candy"},
    {eDailyMissionType::MakeDoubleMirrorBall, "DailyMission_Count_candy2"},
};

}  // namespace

COMPONENT(EffDailyMissionItem) {
    FIELDS(obj, animation, icon);
}

COMPONENT(DailyMission_Item_Count) {
    FIELDS(effect);
}

Routine EffDailyMissionItem::Play(Vec2 position, float delay, eDailyMissionType type) {
    // Hides just the icon during the delay. The node itself stays active, which marks the item as
    // taken.
    icon->GetNode().SetActive(false);
    co_await Seconds(delay);
    icon->GetNode().SetActive(true);
    obj->SetWorldPosition(position);
    animation->Play(kCountState);
    if (const CountIcon* const shown = FindRow(kIcons, &CountIcon::type, type)) {
        icon->SetSprite(shown->sprite);
    }
    co_await Seconds(kShowSeconds);
    GetNode().SetActive(false);
}

void DailyMission_Item_Count::Play(Vec2 position, float delay, eDailyMissionType type) {
    Handle<EffDailyMissionItem> item;
    for (const Handle<EffDailyMissionItem>& each : objs) {
        if (each && !each->GetNode().IsActive()) {
            item = each;
            break;
        }
    }
    if (!item) {
        item = Instantiate(effect.Get(), GetNode())->GetComponent<EffDailyMissionItem>();
        objs.push_back(item);
    }
    // Must be active before the next call searches the list, or two effects would share one item.
    item->GetNode().SetActive(true);
    item->StartRoutine(item->Play(position, delay, type));
}

}  // namespace frizo
