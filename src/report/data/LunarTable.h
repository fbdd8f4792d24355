#pragma once

#include <array>
#include <cstdint>

// The table of the Chinese lunisolar calendar for the lunar years 1900 to 2049 and the walk
// from a day to its lunar year, month and day. Plain data and constant functions, so that the
// app's calendar and the development back end read the one table.
namespace LunarTable {

inline constexpr int firstYear = 1900;
inline constexpr int lastYear = 2049;

// One entry per lunar year 1900–2049: bits 0–3 the leap month, bit (16 − m) set when month m
// has 30 days, bit 16 set when the leap month has 30 days.
inline constexpr std::array<std::uint32_t, 150> info = {
    0x04bd8, 0x04ae0, 0x0a570, 0x054d5, 0x0d260, 0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2, // 1900
    0x04ae0, 0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255, 0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977, // 1910
    0x04970, 0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40, 0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970, // 1920
    0x06566, 0x0d4a0, 0x0ea50, 0x16a95, 0x05ad0, 0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950, // 1930
    0x0d4a0, 0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4, 0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557, // 1940
    0x06ca0, 0x0b550, 0x15355, 0x04da0, 0x0a5b0, 0x14573, 0x052b0, 0x0a9a8, 0x0e950, 0x06aa0, // 1950
    0x0aea6, 0x0ab50, 0x04b60, 0x0aae4, 0x0a570, 0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0, // 1960
    0x096d0, 0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4, 0x0d250, 0x0d558, 0x0b540, 0x0b6a0, 0x195a6, // 1970
    0x095b0, 0x049b0, 0x0a974, 0x0a4b0, 0x0b27a, 0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570, // 1980
    0x04af5, 0x04970, 0x064b0, 0x074a3, 0x0ea50, 0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0, // 1990
    0x0c960, 0x0d954, 0x0d4a0, 0x0da50, 0x07552, 0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5, // 2000
    0x0a950, 0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9, 0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930, // 2010
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530, // 2020
    0x05aa0, 0x076a3, 0x096d0, 0x04afb, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45, // 2030
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0, // 2040
};

// The names of the months (the eleventh and twelfth by their own names) and of the days.
inline constexpr std::array<const char16_t *, 12> monthNames = {
    u"正月", u"二月", u"三月", u"四月", u"五月", u"六月",
    u"七月", u"八月", u"九月", u"十月", u"冬月", u"腊月",
};
inline constexpr std::array<const char16_t *, 30> dayNames = {
    u"初一", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九", u"初十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十",
    u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"廿八", u"廿九", u"三十",
};

constexpr bool inTable(int year)
{
    return year >= firstYear && year <= lastYear;
}

constexpr std::uint32_t entry(int year)
{
    return info[std::size_t(year - firstYear)];
}

// The year's leap month; 0 when it has none or the year is outside the table.
constexpr int leapMonth(int year)
{
    return inTable(year) ? int(entry(year) & 0xf) : 0;
}

constexpr int leapMonthDays(int year)
{
    if (leapMonth(year) == 0)
        return 0;
    return (entry(year) & 0x10000) ? 30 : 29;
}

constexpr int monthDays(int year, int month)
{
    if (!inTable(year) || month < 1 || month > 12)
        return 0;
    return (entry(year) & (0x10000u >> month)) ? 30 : 29;
}

constexpr int yearDays(int year)
{
    if (!inTable(year))
        return 0;
    int days = 348;
    for (std::uint32_t bit = 0x8000; bit > 0x8; bit >>= 1) {
        if (entry(year) & bit)
            ++days;
    }
    return days + leapMonthDays(year);
}

struct Day
{
    bool valid = false;
    int year = 0;
    int month = 0;
    bool leap = false;
    int day = 0;
};

// The lunar day `offset` days after 1900-01-31 (the first day of lunar 1900), up to
// 2050-01-22; invalid outside.
constexpr Day dayAt(long long offset)
{
    if (offset < 0 || offset > 54778)
        return {};
    // The year: whole lunar years after 1900.
    long long rest = offset;
    int lunarYear = firstYear;
    int daysOfYear = 0;
    while (lunarYear <= lastYear && rest > 0) {
        daysOfYear = yearDays(lunarYear);
        rest -= daysOfYear;
        ++lunarYear;
    }
    if (rest < 0) {
        rest += daysOfYear;
        --lunarYear;
    }

    // The month, stepping through the leap month after the month it repeats.
    const int leap = leapMonth(lunarYear);
    bool isLeap = false;
    int month = 1;
    int daysOfMonth = 0;
    while (month <= 12 && rest > 0) {
        if (leap > 0 && month == leap + 1 && !isLeap) {
            --month;
            isLeap = true;
            daysOfMonth = leapMonthDays(lunarYear);
        } else {
            daysOfMonth = monthDays(lunarYear, month);
        }
        if (isLeap && month == leap + 1)
            isLeap = false;
        ++month;
        rest -= daysOfMonth;
    }
    if (rest == 0 && leap > 0 && month == leap + 1) {
        if (isLeap) {
            isLeap = false;
        } else {
            isLeap = true;
            --month;
        }
    }
    if (rest < 0) {
        rest += daysOfMonth;
        --month;
    }
    if (month < 1 || month > 12 || rest < 0 || rest > 29)
        return {};
    return Day{true, lunarYear, month, isLeap, int(rest) + 1};
}

} // namespace LunarTable
