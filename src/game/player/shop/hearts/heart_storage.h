#pragma once

#include "game/screens/bases/screen_base.h"
#include "game/server/records/user_game_records.h"

namespace engine {
class Label;
class Layout;
}  // namespace engine

namespace frizo {

// The row of one gift heart, which counts down the day that it lasts.
class FrizoUIHeartStorageUnit : public Component {
  public:
    static void Describe(Schema<FrizoUIHeartStorageUnit>& schema);

    UserHeartBox heartBoxInfo;

    void Initialize(const UserHeartBox& box);
    void OnClickGetButton();
    void OnExpire();

    void Update() override;

  private:
    Handle<Node> heartMember;
    Handle<Node> heartMine;
    Handle<Label> fromLabel;
    Handle<Label> msgLabel;
    Handle<Label> timerLabel;
    bool isInitialized = false;
};

// The lobby's lives tab: collects new gift hearts from the server, and lists those in storage.
class FrizoUIHeartStorage : public FrizoOutGameMainUIBase {
  public:
    static void Describe(Schema<FrizoUIHeartStorage>& schema);
    static Handle<FrizoUIHeartStorage> Instance();
    // The ask-for-lives button wants the team tab: the lobby, if there is one, listens, turns to it and builds it
    // afresh.
    static Event<>& OnTeamTabAsked();
    // Whether the gift heart has outlived its day.
    static bool checkExFire(const UserHeartBox& box);

    bool isLoaded = false;

    // Does nothing while a load is running.
    void LoadHeartStorage();
    void GetHeart(FrizoUIHeartStorageUnit& unit);
    void ExpireHeart(FrizoUIHeartStorageUnit& unit);
    void OnClickAskLives();

    void Start() override { LoadHeartStorage(); }

  private:
    Routine Load();
    Routine CollectGifts();
    void ShowRows();
    void RemoveRow(FrizoUIHeartStorageUnit& unit);
    void ShowWindow();

    Handle<Layout> table;
    TemplateRef rowTemplate;
    Handle<Node> noHeartWindow;
    Handle<Node> heartWindow;
    Handle<Node> fixingNow;
    Handle<Node> tapGuard;
    std::vector<Handle<FrizoUIHeartStorageUnit>> userHeartUnits;  // Reused from load to load.
    RoutineId loading = RoutineId::None;
};

}  // namespace frizo
