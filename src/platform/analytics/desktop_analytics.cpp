/*
 * Appends analytics events to a file as lines of JSON and reads them back. LogEvent stamps each
 * event with the time and the current user id, and Append moves a file that has grown too large
 * aside before writing. Dependency checks wait in a queue until Run answers them in the Input
 * phase with the status held at that moment.
 */
#include "platform/analytics/desktop_analytics.h"

#include "engine/core/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace platform {
namespace {

// A file beyond this size takes the place of the one before it, so that two at most are kept.
constexpr uintmax_t kLargestFileBytes = 4 << 20;

// Indexed by the value of Channel, so a new channel needs its name here at the same position.
constexpr const char* kChannelNames[] = {"game"};

void Append(const std::filesystem::path& file, const std::string& line) {
    std::error_code error;
    // For a missing file file_size returns the largest possible value and sets the error, so the
    // size test alone would pass. The size is checked before writing: a file of exactly 4,194,304
    // bytes still takes this line, and the next call moves it.
    if (std::filesystem::file_size(file, error) > kLargestFileBytes && !error) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    engine::AppendToFile(file, line + '\n');
}

}  // namespace

std::unique_ptr<AnalyticsServices> AnalyticsServices::MakeDefault() {
    return std::make_unique<DesktopAnalytics>();
}

std::filesystem::path DesktopAnalytics::File() {
    return engine::DataFolder() / "analytics.jsonl";
}

std::vector<DesktopAnalytics::Line> DesktopAnalytics::ReadEvents() {
    std::vector<Line> lines;
    // No file content counts as empty text, and pieces that do not parse as a Line are skipped.
    // Events already moved to the ".old" file are not returned.
    for (const std::string& text : engine::Split(engine::ReadFile(File()).value_or(""), '\n')) {
        if (const std::optional<Line> line = engine::FromJson<Line>(text)) {
            lines.push_back(*line);
        }
    }
    return lines;
}

void DesktopAnalytics::CheckDependencies(std::function<void(DependencyStatus)> callback) {
    checks.push_back(std::move(callback));
}

void DesktopAnalytics::LogEvent(Channel channel, std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) {
    // Collection starts switched off, so game events logged before SetCollectionEnabled(true) are
    // dropped, not kept for later.
    if (channel == Channel::Game && !isCollecting) {
        return;
    }
    Line line{engine::Time::WallClockMs(), kChannelNames[static_cast<int>(channel)], userId, std::string(name)};
    for (const AnalyticsParameter& parameter : parameters) {
        line.parameters.emplace(parameter.name, parameter.value);
    }
    Append(File(), engine::ToJson(line));
}

void DesktopAnalytics::Run(engine::Phase phase) {
    if (phase == engine::Phase::Input) {
        for (const auto& callback : std::exchange(checks, {})) {
            callback(status);
        }
    }
}

}  // namespace platform
