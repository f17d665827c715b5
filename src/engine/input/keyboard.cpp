#include "engine/input/keyboard.h"

#include <utf8proc.h>

#include <algorithm>

#include "engine/core/guarded.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void RubOut(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last)) {
            return;
        }
    }
}

void Append(TextEntry& entry, char32_t character, std::string_view bytes) {
    const bool full = entry.limit > 0 && std::ranges::count_if(entry.text, StartsCharacter) >= entry.limit;
    if (full || utf8proc_category(character) == UTF8PROC_CATEGORY_CC) {
        return;
    }
    Guarded(nullptr, "a text validator", [&] {
        if (!entry.accepts || entry.accepts(character)) {
            entry.text += bytes;
        }
    });
}

}  // namespace

std::shared_ptr<TextEntry> Keyboard::Open(std::string text, int limit) {
    Close(KeyboardStatus::LostFocus);
    auto opened = std::make_shared<TextEntry>(TextEntry{.text = std::move(text), .limit = limit});
    Use<Keyboard>().entry = opened;
    return opened;
}

void Keyboard::Close(KeyboardStatus status) {
    if (const auto open = Current()) {
        open->status = status;
    }
}

std::shared_ptr<TextEntry> Keyboard::Current() {
    const auto open = Use<Keyboard>().entry.lock();
    return open && open->IsVisible() ? open : nullptr;
}

void Keyboard::Type(std::string_view typed) {
    const auto open = Current();
    while (open && open->IsVisible() && !typed.empty()) {
        utf8proc_int32_t character = 0;
        const auto* const bytes = reinterpret_cast<const utf8proc_uint8_t*>(typed.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(typed), &character);
        if (character == '\n') {
            open->status = KeyboardStatus::Done;
        } else if (character == '\b') {
            RubOut(open->text);
        } else if (length > 0) {
            Append(*open, character, typed.substr(0, length));
        }
        typed.remove_prefix(length > 0 ? length : 1);
    }
}

}  // namespace engine
