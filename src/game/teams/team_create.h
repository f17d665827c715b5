#pragma once

#include <functional>

#include "game/screens/bases/screen_base.h"
#include "game/server/records/team_records.h"

namespace engine {
class Label;
class Layout;
class Sprite;
class TextField;
class Toggle;
}  // namespace engine

namespace frizo {

// What the popups Team_Badge and Team_Edit are opened with.
struct FrizoUITeamSelectBadgeOption : FrizoOutGameUIOptionBase {
    int badge = 1;
    std::function<void(int)> OnSelected;
};

struct FrizoUITeamEditOption : FrizoOutGameUIOptionBase {
    TeamInfoData team;
};

void OpenTeamEdit(const TeamInfoData& team);

// Letters, digits and the space: all that a team's name and description may hold.
bool IsTeamTextCharacter(char32_t character);

// The steps of a team's required level, shared by the create panel and the edit popup.
struct TeamLevelStep {
    static constexpr int kStep = 50;
    // The level that a step up shows, or none when it may not go up; a refusal shows its toast.
    static std::optional<int> Up(int shown, bool mayPassLastStage);
    static int Down(int shown) { return shown > 0 ? shown - kStep : shown; }
};

// The create tab: a new team's name, description, type, required level and badge, for 100 gold.
class FrizoUITeamCreate : public Component {
  public:
    static void Describe(Schema<FrizoUITeamCreate>& schema);

    void CheckTeamNameTextCount(const std::string& text);
    void OnClickTeamType();
    void OnClickLvUp();
    void OnClickLvDown();
    void OnClickCreate();
    void OnClickBadgeSelect();
    void SetBadge(int badge);

    void OnEnable() override;

  private:
    int RequiredLevel() const;
    void OnCreated(const TeamCreateResponse& answer);

    Handle<TextField> teamName;
    Handle<TextField> teamDescription;
    Handle<Label> teamType;
    Handle<Label> teamReqLevel;
    Handle<Sprite> teamBadgeSprite;
    Handle<Node> createEnabledButton;
    Handle<Node> createDisabledButton;
    int badgeNum = 1;
    bool teamTypeFlag = true;  // Open.
};

// The 140 badges to choose from.
class FrizoUITeamSelectBadge : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUITeamSelectBadge>& schema);
    static constexpr int kLastBadge = 150;

    std::function<void(int)> OnSelected;
    int selectedBadge = 1;

    void OnOpened(UIOption option) override;
    void SelectBadge(const std::string& name);
    int BadgeCount() const { return static_cast<int>(badgeToggles.size()); }
    void OnClickClose() override;
    // Every number that is a badge: 1 to 150 without 91 to 100.
    static std::vector<int> BadgeNumbers();

  private:
    Routine Build(int current);

    Handle<Layout> table;
    TemplateRef badgeToggle;
    std::vector<Handle<Toggle>> badgeToggles;
};

// Changes the description, type and required level of the player's team.
class FrizoUITeamEdit : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUITeamEdit>& schema);

    void OnOpened(UIOption option) override;
    void Initialize(const TeamInfoData& team);
    void OnClickTeamType();
    void OnClickLvUp();
    void OnClickLvDown();
    void OnClickSave();
    void OnClickClose() override;
    void CheckTeamNameTextCount(const std::string& text);

    void OnEnable() override;

  private:
    int RequiredLevel() const;

    Handle<Sprite> badge;
    Handle<Label> teamName;
    Handle<TextField> desc;
    Handle<Label> type;
    Handle<Label> reqLv;
    Handle<Node> editButton;
    Handle<Node> editDisabledButton;
    bool teamTypeFlag = true;
    TeamInfoData shown;
};

}  // namespace frizo
