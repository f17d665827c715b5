#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/prelude.h"

namespace frizo {

// Base of a data table. A table is a JSON record with `static constexpr auto kFile`, its name below content/tables;
// it needs no registration. It is loaded on first use and lasts for the run, across the app's restarts.
class FrizoTableObject : public Service {
  public:
    // Tables are authored as text, so none has anything to convert.
    virtual void ExportToJson() {}
    virtual void ImportJson() {}
};

// Hands the text of a file below the content folder to `read`, and counts a failure when either is at fault.
void ReadContentJson(const std::filesystem::path& file,
                     const std::function<bool(std::string_view text, std::string* error)>& read);

// Fills a record from such a file.
template <class T>
void LoadContentJson(const std::filesystem::path& file, T& record) {
    ReadContentJson(file,
                    [&record](std::string_view text, std::string* error) { return ReadJson(text, record, error); });
}

// The table of exactly that class.
template <class T>
T& Table() {
    if (!FindService<T>()) {
        LoadContentJson(std::filesystem::path("tables") / T::kFile, Install<T>(std::make_unique<T>()));
    }
    return *FindService<T>();
}

// The first row whose column holds the value, or null.
template <class Rows, class Row, class Column, class Value>
const Row* FindRow(const Rows& rows, Column Row::* column, const Value& value) {
    for (const Row& row : rows) {
        if (row.*column == value) {
            return &row;
        }
    }
    return nullptr;
}

// Hands out the tables in a scene. They do not depend on it, so most code just says Table<T>().
class FrizoTableManager : public Component {
  public:
    // Empty, without a message, when the loaded scenes hold none.
    static Handle<FrizoTableManager> Instance();

    template <class T>
    static T* GetTable() {
        return &Table<T>();
    }
};

}  // namespace frizo
