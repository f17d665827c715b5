#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

// One bout of typing, from Keyboard::Open until its status leaves Visible. Poll it once a frame.
struct TextEntry {
    std::string text;
    int limit = 0;  // In characters; 0 is none.
    // Asked about each typed character, if set.
    std::function<bool(char32_t)> accepts;
    KeyboardStatus status = KeyboardStatus::Visible;

    bool IsVisible() const { return status == KeyboardStatus::Visible; }
};

// The device's keyboard. It feeds one entry at a time, for as long as somebody holds that entry.
class Keyboard : public Service {
  public:
    // An entry that was open loses the focus.
    static std::shared_ptr<TextEntry> Open(std::string text = {}, int limit = 0);
    static void Close(KeyboardStatus status);
    // Null when nothing is being typed.
    static std::shared_ptr<TextEntry> Current();
    // UTF-8; '\b' rubs a character out and '\n' ends the entry.
    static void Type(std::string_view typed);

  private:
    std::weak_ptr<TextEntry> entry;
};

}  // namespace engine
