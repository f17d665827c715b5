/*
 * Serves settings from memory and writes the changed ones to an SQLite table. Reads use `values`
 * alone; the setters alter it and note the name in `changed`, and Commit later writes the noted
 * names in one transaction. That happens in the Commit phase, at an app event, on CommitNow and in
 * the destructor. Without a data folder there is no database, and the settings end with the
 * service.
 */
#include "engine/storage/settings.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/runtime.h"
#include "engine/storage/recovery.h"

namespace engine {

namespace fs = std::filesystem;

Settings::Settings() {
    const fs::path& folder = Runtime::Current().DataDir();
    if (folder.empty()) {
        return;
    }
    const auto unwritable = [&folder](std::string_view reason) {
        return StorageError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), reason));
    };
    try {
        // The folder must exist before its permissions are narrowed and the database is opened in
        // it. Moving a damaged database aside can throw a filesystem_error, which is no
        // StorageError and so has its own handler.
        MakePrivateFolder(folder);
        KeepPrivate(folder);
        Open(folder / kFileName);
    } catch (const fs::filesystem_error& error) {
        throw unwritable(error.code().message());
    } catch (const StorageError& error) {
        throw unwritable(error.what());
    }
}

Settings::~Settings() {
    Commit();
}

void Settings::Open(const fs::path& file) {
    database = std::make_unique<Database>(OpenOrSetAside(file, "The settings file"));
    // Beginning to write shows at once whether the file can be written.
    Transaction transaction(*database);
    database->Script("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    for (Rows rows = database->Query("SELECT name, value FROM settings"); rows.Next();) {
        values.emplace(rows.Text(0), rows.Text(1));
    }
    transaction.Commit();
}

bool Settings::Has(std::string_view name) {
    return Use<Settings>().values.contains(name);
}

std::string Settings::GetString(std::string_view name, std::string_view fallback) {
    const Settings& self = Use<Settings>();
    const auto entry = self.values.find(name);
    return entry == self.values.end() ? std::string(fallback) : entry->second;
}

int Settings::GetInt(std::string_view name, int fallback) {
    // A text that ParseInt refuses gives the fallback, just as its own check of a missing entry's
    // text does.
    return ParseInt(GetString(name)).value_or(fallback);
}

void Settings::SetString(std::string_view name, std::string_view value) {
    Settings& self = Use<Settings>();
    // try_emplace leaves an existing entry alone, so its old text can be compared, and setting the
    // same text again causes no write. A new entry starts empty and would equal an empty `value`,
    // so `isNew` is needed to have that one stored too.
    const auto [entry, isNew] = self.values.try_emplace(std::string(name));
    if (isNew || entry->second != value) {
        entry->second = value;
        self.changed.emplace(name);
    }
}

void Settings::SetInt(std::string_view name, int value) {
    SetString(name, std::to_string(value));
}

void Settings::Delete(std::string_view name) {
    Settings& self = Use<Settings>();
    // A name in `changed` that is missing from `values` stands for a deletion, which WriteChanges
    // carries out.
    if (self.values.erase(std::string(name)) > 0) {
        self.changed.emplace(name);
    }
}

void Settings::DeleteAll() {
    Settings& self = Use<Settings>();
    // The names are noted before the map that holds them is cleared. Names already pending stay in
    // the set.
    for (const auto& [name, value] : self.values) {
        self.changed.insert(name);
    }
    self.values.clear();
}

void Settings::CommitNow() {
    Use<Settings>().Commit();
}

void Settings::Run(Phase phase) {
    if (phase == Phase::Commit) {
        Commit();
    }
}

// Commits whatever the event is; with nothing changed the database is not touched.
void Settings::OnAppEvent(AppEvent) {
    Commit();
}

// What could not be written stays pending, and is tried again with the next frame.
void Settings::Commit() {
    try {
        if (database && !changed.empty()) {
            WriteChanges();
        }
        // Reached only when the write did not throw. Without a database the names are dropped here
        // as well, so that the set does not grow through the run.
        changed.clear();
        lastCommitFailed = false;
    } catch (const StorageError& error) {
        // Logs the first failure of a series only, since Commit may run each frame; a success arms
        // the message again.
        if (!std::exchange(lastCommitFailed, true)) {
            LogError("Cannot save the settings: {}", error.what());
        }
    }
}

void Settings::WriteChanges() {
    Transaction transaction(*database);
    // What counts is the state at the commit: a name set twice is written once with its last text,
    // and one set and then deleted becomes a DELETE.
    for (const std::string& name : changed) {
        if (const auto entry = values.find(name); entry != values.end()) {
            database->Execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", {name, entry->second});
        } else {
            database->Execute("DELETE FROM settings WHERE name = ?", {name});
        }
    }
    transaction.Commit();
}

}  // namespace engine
