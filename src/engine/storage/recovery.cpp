/*
 * Moves damaged files and misplaced folders to a free name beside them, so that a new file can be
 * begun while the old contents are kept. OpenOrSetAside first clears folders from the names SQLite
 * will use, then opens and checks the database. Only DamagedDatabase leads to a second, fresh
 * opening; other errors go on to the caller.
 */
#include "engine/storage/recovery.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A name beside the file that no earlier one has.
std::string AsideName(const fs::path& file) {
    std::string aside;
    // The empty name lets the first round run. If "a.db.damaged-1" exists, the next try is
    // "a.db.damaged-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    return aside;
}

// Moves a database and its log to such a name.
fs::path SetDatabaseAside(const fs::path& file) {
    const std::string aside = AsideName(file);
    // The suffix is kept at the end, so that the log still belongs to the moved database:
    // "a.db-wal" becomes "a.db.damaged-1-wal".
    for (const char* suffix : kDatabaseFileSuffixes) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, aside + suffix);
        }
    }
    return aside;
}

Database OpenChecked(const fs::path& file) {
    Database database(file);
    // A sound database answers with the single row "ok". The statement ends with this `if`, before
    // the database is returned.
    if (Rows check = database.Query("PRAGMA quick_check"); !check.Next() || check.Text(0) != "ok") {
        throw DamagedDatabase("it fails its check");
    }
    return database;
}

}  // namespace

fs::path SetAside(const fs::path& file) {
    const std::string aside = AsideName(file);
    try {
        fs::rename(file, aside);
    } catch (const fs::filesystem_error& error) {
        throw StorageError(fmt::format("Cannot move {} aside: {}", file.string(), error.code().message()));
    }
    return aside;
}

bool SetAsideAFolder(const fs::path& file) {
    std::error_code unknown;
    if (!fs::is_directory(file, unknown)) {
        return false;
    }
    LogError("{} was a folder. It is kept as {}, and a new file is begun.", file.filename().string(),
             SetAside(file).string());
    return true;
}

Database OpenOrSetAside(const fs::path& file, std::string_view what) {
    for (const char* suffix : kDatabaseFileSuffixes) {
        SetAsideAFolder(file.string() + suffix);
    }
    try {
        return OpenChecked(file);
    } catch (const DamagedDatabase&) {
        // The failed connection closed when OpenChecked threw, so its files are no longer in use
        // here as they are moved.
        LogError("{} was damaged. It is kept as {}, and a new one is begun.", what, SetDatabaseAside(file).string());
        return Database(file);
    }
}

}  // namespace engine
