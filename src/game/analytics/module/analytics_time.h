#pragma once

#include <cstdint>
#include <string>

#include "engine/core/service.h"
#include "engine/text/date_time.h"

namespace frizo {

// How the module's records keep a time: 100 ns ticks since 0001-01-01 00:00 UTC, with bit 62 set to mark it as UTC.
struct AnalyticsTime {
    static int64_t ToTicks(engine::DateTime time);
    // Ignores the mark, so that a record written without it reads the same.
    static engine::DateTime FromTicks(int64_t ticks);

    static std::string Day(engine::DateTime time);  // "yyyy-MM-dd"
    // Monday 1 to Sunday 7.
    static int Weekday(engine::DateTime time);
    // Week 1 holds the first of January, and weeks begin on Monday.
    static int WeekOfYear(engine::DateTime time);
};

// Where the module reads the time.
class ITimeProvider {
  public:
    virtual ~ITimeProvider() = default;
    virtual engine::DateTime time() const = 0;
};

// The wall clock, plus whatever the module's own clock has been moved by.
class UtcNowProvider : public ITimeProvider {
  public:
    static const UtcNowProvider& Shared();
    engine::DateTime time() const override;
};

class CustomTimeProvider : public ITimeProvider {
  public:
    explicit CustomTimeProvider(engine::DateTime fixed) : fixed(fixed) {}
    engine::DateTime time() const override { return fixed; }

  private:
    engine::DateTime fixed;
};

// How far the module's clock runs ahead of the wall clock: tests and the driver move it to skip time in the background.
struct AnalyticsClockOffset : engine::Service {
    int64_t milliseconds = 0;
};

}  // namespace frizo
