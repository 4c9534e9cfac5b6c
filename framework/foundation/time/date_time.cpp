/*
 * Turns a count of milliseconds since 1970-01-01 00:00:00 into calendar fields, texts and JSON,
 * and back. That count is the only state, and the getters work their field out afresh from it
 * through DayOf, DateOf and TimeOf. The chrono types are the local ones, so no time zone is
 * applied there; only LocalAt adds an offset. ToString and Parse both walk a pattern one run of
 * equal characters at a time, and the arithmetic ends in AddSeconds, which keeps the result in
 * range.
 */
#include "framework/foundation/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/base/text.h"
#include "platform/base/time.h"

namespace banyox {
namespace {

namespace chrono = std::chrono;
using Reading = chrono::local_time<chrono::milliseconds>;

constexpr int kLastYear = 9999;
constexpr int kHalfDayHours = 12;
constexpr std::string_view kJsonPattern = "yyyy/MM/dd hh:mm:ss";
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr int64_t StartOf(chrono::year_month_day date) {
    return Reading(chrono::local_days(date)).time_since_epoch().count();
}
constexpr double kEarliest = StartOf(chrono::year(1) / 1 / 1);
// The last millisecond of the year 9999: one before the year 10000 begins.
constexpr double kLatest = StartOf(chrono::year(kLastYear + 1) / 1 / 1) - 1;

chrono::local_days DayOf(int64_t milliseconds) {
    // Rounds down and not toward zero, so that times before 1970 get the right day: -1 falls on
    // 1969-12-31, and TimeOf then reads 23:59:59.999.
    return chrono::floor<chrono::days>(Reading(chrono::milliseconds(milliseconds)));
}
chrono::year_month_day DateOf(int64_t milliseconds) { return chrono::year_month_day(DayOf(milliseconds)); }
auto TimeOf(int64_t milliseconds) {
    return chrono::hh_mm_ss(Reading(chrono::milliseconds(milliseconds)) - DayOf(milliseconds));
}

// Takes the first run of equal characters off a pattern.
std::string_view PopField(std::string_view& pattern) {
    // The pattern must not be empty. From "yyyy/MM" this takes "yyyy" and leaves "/MM"; when the
    // whole pattern is one run, the search finds nothing and substr takes it all.
    const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(field.size());
    return field;
}

// A field counts only at its exact length, so a run such as "yy" or "M" falls through to the end
// and is copied as it stands.
std::string FieldText(const DateTime& time, std::string_view field) {
    if (field == "yyyy") return ToText(time.Year(), "D4");
    if (field == "MM") return ToText(time.Month(), "D2");
    if (field == "MMM") return std::string(kMonths[time.Month() - 1]);
    if (field == "dd") return ToText(time.Day(), "D2");
    if (field == "dddd") return std::string(kWeekdays[time.DayOfWeek()]);
    if (field == "HH") return ToText(time.Hour(), "D2");
    // Shifting by 11 before the remainder and adding 1 after it gives 12 where a plain remainder
    // gives 0: hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
    if (field == "hh") return ToText((time.Hour() + kHalfDayHours - 1) % kHalfDayHours + 1, "D2");
    if (field == "mm") return ToText(time.Minute(), "D2");
    if (field == "ss") return ToText(time.Second(), "D2");
    // The clock has only three digits of fraction, so the fourth is a fixed zero: 7 milliseconds
    // give "0070".
    if (field == "ffff") return ToText(time.Millisecond(), "D3") + '0';
    return std::string(field);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The plain numbers are range-checked as well, because the chrono types do not keep every
    // out-of-range int as given. What is left for ok() is a day its month lacks, such as 30
    // February.
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw Error(Format("There is no date {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    }
    const chrono::milliseconds time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    milliseconds_ = StartOf(date) + time.count();
}

DateTime DateTime::Now() { return LocalAt(platform::WallClock::UnixMilliseconds()); }

DateTime DateTime::LocalAt(int64_t unixMilliseconds) {
    DateTime utc;
    // Holds the UTC reading for a moment; the offset in force at that same Unix time then moves it
    // to local time.
    utc.milliseconds_ = unixMilliseconds;
    return utc.AddSeconds(platform::WallClock::UtcOffsetSeconds(unixMilliseconds / 1000));
}

int DateTime::Year() const { return static_cast<int>(DateOf(milliseconds_).year()); }
int DateTime::Month() const { return static_cast<unsigned>(DateOf(milliseconds_).month()); }
int DateTime::Day() const { return static_cast<unsigned>(DateOf(milliseconds_).day()); }
int DateTime::DayOfWeek() const { return chrono::weekday(DayOf(milliseconds_)).c_encoding(); }
int DateTime::Hour() const { return TimeOf(milliseconds_).hours().count(); }
int DateTime::Minute() const { return TimeOf(milliseconds_).minutes().count(); }
int DateTime::Second() const { return TimeOf(milliseconds_).seconds().count(); }
int DateTime::Millisecond() const { return TimeOf(milliseconds_).subseconds().count(); }
DateTime DateTime::Date() const { return {Year(), Month(), Day()}; }

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime result;
    // Clamping comes before rounding, so a huge step ends at a limit and does not overflow the
    // integer. Fractions go to the nearest millisecond: 0.0016 seconds adds 2.
    result.milliseconds_ = std::llround(std::clamp(milliseconds_ + seconds * 1000, kEarliest, kLatest));
    return result;
}

DateTime DateTime::AddMonths(int months) const {
    const chrono::year_month_day from = DateOf(milliseconds_);
    chrono::year_month_day to = from + chrono::months(months);
    // Adding months keeps the day number, so 31 January plus one month is first 31 February, which
    // is not ok and becomes the 28th or 29th.
    if (!to.ok()) to = to.year() / to.month() / chrono::last;
    // Moving by whole days keeps the time of day and passes through the limits of AddSeconds.
    return AddDays((chrono::local_days(to) - chrono::local_days(from)).count());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) text += FieldText(*this, PopField(pattern));
    return text;
}

DateTime DateTime::Parse(std::string_view text, std::string_view pattern) {
    constexpr std::string_view kFields[] = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
    // Fields that the pattern lacks keep these values, so "yyyyMMdd" yields midnight.
    int values[] = {1, 1, 1, 0, 0, 0};
    // Pattern and text run in step, so equal lengths keep each piece below inside the text.
    bool matches = text.size() == pattern.size();
    for (std::string_view rest = pattern; matches && !rest.empty();) {
        // Must be taken before PopField shortens `rest`.
        const size_t at = pattern.size() - rest.size();
        const std::string_view field = PopField(rest);
        const std::string_view piece = text.substr(at, field.size());
        // "hh" fills the same slot as "HH", so it takes any hour from 00 to 23.
        const auto* known = std::ranges::find(kFields, field == "hh" ? "HH" : field);
        if (known == std::end(kFields)) {
            // Every run outside kFields must appear in the text literally, separators included.
            matches = piece == field;
            continue;
        }
        const auto number = platform::ParseNumber<unsigned>(piece);
        matches = number.has_value();
        values[known - kFields] = number.value_or(0);
    }
    if (!matches) throw Error(Format("\"{0}\" is not a date of the form {1}", text, pattern));
    // The constructor still rejects numbers that parse but make no date, such as month 13.
    return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

Json DateTime::ToJson() const { return ToString(kJsonPattern); }
void DateTime::ReadJson(const Json& json) { *this = Parse(json.AsText(), kJsonPattern); }

}  // namespace banyox
