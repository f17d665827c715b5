/*
 * Edits the text of the one open entry: typed UTF-8 is decoded and inserted character by
 * character, and edit commands move the caret or the anchor. Both are byte offsets, and the marked
 * text is what lies between them. The steps go from one character start to another, so that an
 * edit does not split a character. Type and Edit settle both offsets before they use them.
 */
#include "engine/input/keyboard.h"

#include <utf8proc.h>

#include <algorithm>

#include "engine/core/guarded.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character. In "é", 0xC3 0xA9, only the first byte
    // starts one.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t Clamped(const TextEntry& entry, size_t offset) {
    return std::min(offset, entry.text.size());
}

size_t Previous(const std::string& text, size_t offset) {
    // Steps back at least one byte unless already at 0. In "aé" offset 3 goes over 0xA9 at 2 and
    // stops at 1.
    while (offset > 0 && !StartsCharacter(text[--offset])) {
    }
    return offset;
}

size_t Next(const std::string& text, size_t offset) {
    // The index may reach the size, where a string holds a zero byte; that counts as a start and
    // ends the loop.
    while (offset < text.size() && !StartsCharacter(text[++offset])) {
    }
    return std::min(offset, text.size());
}

void PlaceCaret(TextEntry& entry, size_t offset, bool select) {
    entry.caret = offset;
    // Without `select` the anchor follows, which unmarks everything.
    if (!select) {
        entry.anchor = offset;
    }
}

// Takes the marked characters out, and leaves the caret where they were.
bool EraseSelection(TextEntry& entry) {
    const size_t start = entry.SelectionStart();
    const size_t end = entry.SelectionEnd();
    entry.text.erase(start, end - start);
    PlaceCaret(entry, start, false);
    return end > start;
}

void RubOut(TextEntry& entry) {
    if (!EraseSelection(entry)) {
        const size_t start = Previous(entry.text, entry.caret);
        entry.text.erase(start, entry.caret - start);
        PlaceCaret(entry, start, false);
    }
}

void RubOutForward(TextEntry& entry) {
    if (!EraseSelection(entry)) {
        // The caret stays, as the text behind it moves up to it.
        entry.text.erase(entry.caret, Next(entry.text, entry.caret) - entry.caret);
    }
}

void Insert(TextEntry& entry, char32_t character, std::string_view bytes) {
    // Control characters are never inserted; Type has already dealt with line ends and backspaces.
    if (utf8proc_category(character) == UTF8PROC_CATEGORY_CC) {
        return;
    }
    Guarded(nullptr, "a text validator", [&] {
        // Asked before anything is erased, so a refused character leaves the marked text alone.
        if (entry.accepts && !entry.accepts(character)) {
            return;
        }
        EraseSelection(entry);
        // Counts characters, not bytes, and only after the marked ones are gone. With a limit of 5
        // and "lo" marked in "hello", 3 remain and the new one fits. A limit of 0 means none.
        const bool full = entry.limit > 0 && std::ranges::count_if(entry.text, StartsCharacter) >= entry.limit;
        if (!full) {
            entry.text.insert(entry.caret, bytes);
            PlaceCaret(entry, entry.caret + bytes.size(), false);
        }
    });
}

// The caret and the anchor stay within the text, also after the text was changed from outside.
void Settle(TextEntry& entry) {
    entry.caret = Clamped(entry, entry.caret);
    entry.anchor = Clamped(entry, entry.anchor);
}

}  // namespace

std::shared_ptr<TextEntry> Keyboard::Open(std::string text, int limit) {
    // Whoever still holds the earlier entry can tell from its status that it has lost the
    // keyboard.
    Close(KeyboardStatus::LostFocus);
    auto opened = std::make_shared<TextEntry>(TextEntry{.text = std::move(text), .limit = limit});
    // The service only observes the entry. The caller must keep the returned pointer, or the
    // keyboard has nothing open.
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
    // Visibility is asked again for each character, so whatever follows one that ends the entry is
    // dropped.
    while (open && open->IsVisible() && !typed.empty()) {
        utf8proc_int32_t character = 0;
        const auto* const bytes = reinterpret_cast<const utf8proc_uint8_t*>(typed.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(typed), &character);
        // Repeated for each character, because the validator runs in between and may change the
        // text.
        Settle(*open);
        if (character == '\n') {
            open->status = KeyboardStatus::Done;
        } else if (character == '\b') {
            RubOut(*open);
        } else if (length > 0) {
            Insert(*open, character, typed.substr(0, length));
        }
        // A malformed byte is skipped alone, which keeps the loop moving and lets the characters
        // after it through.
        typed.remove_prefix(length > 0 ? length : 1);
    }
}

void Keyboard::Edit(TextEdit edit) {
    const auto open = Current();
    if (!open) {
        return;
    }
    TextEntry& entry = *open;
    Settle(entry);
    const std::string& text = entry.text;
    switch (edit) {
        case TextEdit::Left:
        case TextEdit::SelectLeft:
            return PlaceCaret(entry, Previous(text, entry.caret), edit == TextEdit::SelectLeft);
        case TextEdit::Right:
        case TextEdit::SelectRight:
            return PlaceCaret(entry, Next(text, entry.caret), edit == TextEdit::SelectRight);
        case TextEdit::Home:
        case TextEdit::SelectHome:
            return PlaceCaret(entry, 0, edit == TextEdit::SelectHome);
        case TextEdit::End:
        case TextEdit::SelectEnd:
            return PlaceCaret(entry, text.size(), edit == TextEdit::SelectEnd);
        case TextEdit::SelectAll:
            // The caret goes to the end, so a following SelectLeft gives up the last character.
            entry.anchor = 0;
            entry.caret = text.size();
            return;
        case TextEdit::Delete:
            return RubOutForward(entry);
    }
}

size_t TextEntry::SelectionStart() const {
    // Limited by the size as well, since the text may have been shortened from outside; erase and
    // substr throw on a start beyond the end.
    return std::min({caret, anchor, text.size()});
}

size_t TextEntry::SelectionEnd() const {
    return std::min(std::max(caret, anchor), text.size());
}

std::string TextEntry::Selected() const {
    return text.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

}  // namespace engine
