#pragma once

#include "engine/draw/atlas.h"
#include "game/foundation/prelude.h"
#include "game/server/records/level_records.h"
#include "game/teams/profile_picture.h"

namespace engine {
class Label;
class Layout;
class Sprite;
}  // namespace engine

namespace frizo {

// One place of the friends' ranking: picture, name and score.
class FrizoUIFacebookFriendsUnit : public Component {
  public:
    static void Describe(Schema<FrizoUIFacebookFriendsUnit>& schema);

    // Without a picture it shows a stock face.
    void Initialize(std::string name, int score, bool isMe, std::shared_ptr<const Texture> picture);

  private:
    Handle<Node> rankMe;
    Handle<Node> rankOther;
    Handle<Sprite> profile;
    Handle<Node> noProfile;
    Handle<Label> labelName;
    Handle<Label> labelScore;
    ProfilePicture picture;
};

// The three best scores among the player's friends on one level.
class FrizoUIFacebookFriends : public Component {
  public:
    static void Describe(Schema<FrizoUIFacebookFriends>& schema);

    // Asks the server, and shows the panel that holds this widget once there is a score to show.
    void ShowRanking(int level, Handle<Node> panel);
    // Each place is filled when its picture has come, or failed to.
    void Initialize(UserLevelRankingResponse answer);

  private:
    Handle<FrizoUIFacebookFriendsUnit> first;
    Handle<FrizoUIFacebookFriendsUnit> second;
    Handle<FrizoUIFacebookFriendsUnit> third;
    Handle<Layout> grid;
};

}  // namespace frizo
