#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace engine {

// A switch, or with a group one of several choices: switching one on switches the group's other live toggles off.
class Toggle : public Pressable {
  public:
    enum class Notify { Yes, No };

    static void Describe(Schema<Toggle>& schema);

    std::string group;
    bool allowNone = false;  // Whether a click may switch a group's chosen toggle off.
    // Called with the new value, but not for the value that it starts with.
    Action onChange;
    Event<bool> changed;

    bool Value() const { return value; }
    void SetValue(bool on, Notify notify = Notify::Yes);

    void Awake() override;

  protected:
    void Activate() override;

  private:
    void SwitchOthersOff(Notify notify);
    void Show() const;

    bool value = false;
    std::vector<Handle<Node>> onNodes;
    std::vector<Handle<Node>> offNodes;
};

}  // namespace engine
