#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

// The keys that move the caret or mark a selection, as a desktop keyboard has them.
enum class TextEdit { Left, Right, Home, End, Delete, SelectLeft, SelectRight, SelectHome, SelectEnd, SelectAll };

// One bout of typing, from Keyboard::Open until its status leaves Visible. Poll it once a frame.
struct TextEntry {
    std::string text;
    int limit = 0;  // In characters; 0 is none.
    // Asked about each typed character, if set.
    std::function<bool(char32_t)> accepts;
    KeyboardStatus status = KeyboardStatus::Visible;
    // Byte offsets into the text, on character boundaries: what is typed goes in at the caret, and replaces the
    // characters between the anchor and the caret. Past the end they mean the end.
    size_t caret = std::string::npos;
    size_t anchor = std::string::npos;

    bool IsVisible() const { return status == KeyboardStatus::Visible; }
    // The marked characters, or an empty text.
    std::string Selected() const;
    size_t SelectionStart() const;
    size_t SelectionEnd() const;
};

// The device's keyboard. It feeds one entry at a time, for as long as somebody holds that entry.
class Keyboard : public Service {
  public:
    // An entry that was open loses the focus.
    static std::shared_ptr<TextEntry> Open(std::string text = {}, int limit = 0);
    static void Close(KeyboardStatus status);
    // Null when nothing is being typed.
    static std::shared_ptr<TextEntry> Current();
    // UTF-8; '\b' rubs a character out and '\n' ends the entry. A paste is typed like this too.
    static void Type(std::string_view typed);
    static void Edit(TextEdit edit);

  private:
    std::weak_ptr<TextEntry> entry;
};

}  // namespace engine
