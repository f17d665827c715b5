#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

class Database;

// Texts under names, kept in the data folder from run to run. All that one frame changes is committed as one
// transaction before that frame's requests leave, so a killed process leaves the settings of a whole frame.
class Settings : public Service {
  public:
    static constexpr const char* kFileName = "settings.db";

    // Throws StorageError when the data folder cannot be written. A damaged file is set aside and a new one begun.
    Settings();
    ~Settings() override;

    static bool Has(std::string_view name);
    static std::string GetString(std::string_view name, std::string_view fallback = {});
    static int GetInt(std::string_view name, int fallback = 0);

    static void SetString(std::string_view name, std::string_view value);
    static void SetInt(std::string_view name, int value);
    static void Delete(std::string_view name);
    static void DeleteAll();
    // Writes what has changed now rather than at the end of the frame, for a value that must survive a kill.
    static void CommitNow();

    void Run(Phase phase) override;
    void OnAppEvent(AppEvent event) override;

  private:
    void Open(const std::filesystem::path& file);
    void Commit();
    void WriteChanges();

    std::unique_ptr<Database> database;  // None in a run without a data folder.
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> changed;
    bool lastCommitFailed = false;
};

}  // namespace engine
