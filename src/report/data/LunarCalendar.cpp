/*
 * Converts a Gregorian date to its lunar date, cyclic names and solar terms. loadWithDate keeps
 * the date and empties the results; InitializeValue must follow to fill them from LunarTable and
 * the solar-term formula. The formula counts days of the year with the calendar helpers at the
 * end, which also handle the change of calendar in October 1582. The Gregorian getters, Weekday
 * and Constellation need only the loaded date.
 */
#include "report/data/LunarCalendar.h"

#include "report/data/DateCalendar.h"
#include "report/data/LunarTable.h"

#include <cmath>

namespace {

// The remainder operator keeps the sign of the value, so the modulus is added once more: -3 with
// modulus 10 gives 7, never a negative list index.
int lunarModulo(qint64 value, int modulus)
{
    return int(((value % modulus) + modulus) % modulus);
}

bool lunarGregorianLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QStringList lunarNumberedNames(int count, const QString &suffix)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QString::number(i) + suffix);
    return names;
}

template<std::size_t count>
QStringList lunarNames(const std::array<const char16_t *, count> &names)
{
    QStringList list;
    for (const char16_t *name : names)
        list.append(QString::fromUtf16(name));
    return list;
}

} // namespace

// Numbered keys, "1H" to "10H" and below "1E" to "12E", rather than names; the position in the
// list is the place in the cycle.
const QStringList LunarCalendar::HeavenlyStems = lunarNumberedNames(10, QStringLiteral("H"));
const QStringList LunarCalendar::EarthlyBranches = lunarNumberedNames(12, QStringLiteral("E"));
const QStringList LunarCalendar::LunarZodiac = {
    QStringLiteral("Rat"), QStringLiteral("Ox"), QStringLiteral("Tiger"), QStringLiteral("Rabbit"),
    QStringLiteral("Dragon"), QStringLiteral("Snake"), QStringLiteral("Horse"), QStringLiteral("Goat"),
    QStringLiteral("Monkey"), QStringLiteral("Rooster"), QStringLiteral("Dog"), QStringLiteral("Pig"),
};
// The list begins with "Start of spring", which is term 3 of the Gregorian year; ComputeSolarTerm
// shifts its index to match.
const QStringList LunarCalendar::SolarTerms = {
    QStringLiteral("Start of spring"), QStringLiteral("Rain water"), QStringLiteral("Awakening of insects"),
    QStringLiteral("Vernal equinox"), QStringLiteral("Clear and bright"), QStringLiteral("Grain rains"),
    QStringLiteral("Start of summer"), QStringLiteral("Grain full"), QStringLiteral("Grain in ear"),
    QStringLiteral("Summer solstice"), QStringLiteral("Minor heat"), QStringLiteral("Major heat"),
    QStringLiteral("Start of autumn"), QStringLiteral("Limit of heat"), QStringLiteral("White dew"),
    QStringLiteral("Autumnal equinox"), QStringLiteral("Cold dew"), QStringLiteral("Descent of frost"),
    QStringLiteral("Start of winter"), QStringLiteral("Minor snow"), QStringLiteral("Major snow"),
    QStringLiteral("Winter solstice"), QStringLiteral("Minor cold"), QStringLiteral("Major cold"),
};
// The source tables are compile-time constants, so they are ready whenever these lists are built.
const QStringList LunarCalendar::arrayMonth = lunarNames(LunarTable::monthNames);
const QStringList LunarCalendar::arrayDay = lunarNames(LunarTable::dayNames);

LunarCalendar::LunarCalendar() = default;

void LunarCalendar::loadWithDate(const std::optional<QDateTime> &date)
{
    // Only a missing date becomes now; an invalid one is kept, and InitializeValue then leaves the
    // results empty.
    m_thisdate = date.value_or(QDateTime::currentDateTime());
    const QDate day = m_thisdate.date();
    m_year = day.year();
    m_month = day.month();
    m_day = day.day();
    clearResults();
}

void LunarCalendar::clearResults()
{
    m_valid = false;
    m_lunarYear = m_lunarMonth = m_lunarDay = m_doubleMonth = 0;
    m_isLeap = false;
    m_solarTerm = {};
    m_yearHeavenlyStem.clear();
    m_monthHeavenlyStem.clear();
    m_dayHeavenlyStem.clear();
    m_yearEarthlyBranch.clear();
    m_monthEarthlyBranch.clear();
    m_dayEarthlyBranch.clear();
    m_monthLunar.clear();
    m_dayLunar.clear();
    m_zodiacLunar.clear();
    m_solarTermTitle.clear();
}

int LunarCalendar::GregorianYear() const { return m_year; }
int LunarCalendar::GregorianMonth() const { return m_month; }
int LunarCalendar::GregorianDay() const { return m_day; }

int LunarCalendar::Weekday() const
{
    return m_thisdate.isValid() ? DateCalendar::weekday(m_thisdate) : 0;
}

int LunarCalendar::DoubleMonth(int year)
{
    return LunarTable::leapMonth(year);
}

// For 2023 the leap month is 2 and has 29 days; a year without a leap month gives 0.
int LunarCalendar::DoubleMonthDays(int year)
{
    return LunarTable::leapMonthDays(year);
}

int LunarCalendar::MonthDays(int year, int month)
{
    return LunarTable::monthDays(year, month);
}

// Twelve months of 29 days make 348; each 30-day month adds one, then the leap month is added. For
// 1900 that is 348 + 7 + 29 = 384.
int LunarCalendar::LunarYearDays(int year)
{
    return LunarTable::yearDays(year);
}

void LunarCalendar::InitializeValue()
{
    clearResults();
    const QDate day = m_thisdate.date();
    const QDate origin(1900, 1, 31);
    const QDate last(2050, 1, 22);
    // The bounds match the table walk: the last date lies 54778 days after the origin, the largest
    // offset dayAt accepts.
    if (!day.isValid() || day < origin || day > last)
        return;
    const qint64 offset = origin.daysTo(day);
    const LunarTable::Day lunar = LunarTable::dayAt(offset);
    if (!lunar.valid)
        return;

    m_valid = true;
    m_lunarYear = lunar.year;
    m_lunarMonth = lunar.month;
    m_lunarDay = lunar.day;
    m_doubleMonth = LunarTable::leapMonth(lunar.year);
    m_isLeap = lunar.leap;

    ComputeSolarTerm();
    // The same yyyyMMdd form as solarDate, so 4 February 2024 is 20240204. On days without a term
    // the title stays empty.
    const int today = m_year * 10000 + m_month * 100 + m_day;
    for (const SolarTerm &term : m_solarTerm) {
        if (term.solarDate == today)
            m_solarTermTitle = term.solarName;
    }

    // dayAt gives months 1 to 12 and days 1 to 30 when valid, so both lookups stay within their
    // lists.
    m_monthLunar = arrayMonth.at(m_lunarMonth - 1);
    m_dayLunar = arrayDay.at(m_lunarDay - 1);
    // Place in the 60-year cycle, counted from 0. Lunar 2024 gives 2020 mod 60 = 40, hence stem
    // index 0 ("1H") and branch and animal index 4 ("5E", Dragon).
    const int cycle = lunarModulo(m_lunarYear - 4, 60);
    m_zodiacLunar = LunarZodiac.at(cycle % 12);
    m_yearHeavenlyStem = HeavenlyStems.at(cycle % 10);
    m_yearEarthlyBranch = EarthlyBranches.at(cycle % 12);

    // Counts Gregorian months, not lunar ones, with a 1-based place in each cycle. February 2024
    // gives 1503: remainders 3 and 3, so "3H" and "3E".
    const qint64 monthIndex = qint64(m_year) * 12 + m_month - 22787;
    const int stem = lunarModulo(monthIndex, 10);
    const int branch = lunarModulo(monthIndex, 12);
    // Remainder 0 stands for the last name of the cycle, as the places start at 1.
    m_monthHeavenlyStem = HeavenlyStems.at(stem == 0 ? 9 : stem - 1);
    m_monthEarthlyBranch = EarthlyBranches.at(branch == 0 ? 11 : branch - 1);

    // The shift of 40 fixes the cycle at the origin: offset 0 gives stem index 0 ("1H") and branch
    // index 4 ("5E").
    m_dayHeavenlyStem = HeavenlyStems.at(lunarModulo(offset + 40, 10));
    m_dayEarthlyBranch = EarthlyBranches.at(lunarModulo(offset + 40, 12));
}

void LunarCalendar::ComputeSolarTerm()
{
    for (int i = 0; i < 2; ++i) {
        // Two terms belong to each Gregorian month: January has 1 and 2, February 3 and 4.
        const int n = 2 * m_month - 1 + i;
        const double t = Term(m_year, n, true);
        const int monthDay = AntiDayDifference(m_year, int(std::floor(t)));
        // The index turns term 3 into 24 mod 24 = 0, "Start of spring", and term 1 into 22, "Minor
        // cold".
        m_solarTerm[std::size_t(i)].solarName = SolarTerms.at((n + 21) % 24);
        m_solarTerm[std::size_t(i)].solarDate = m_year * 10000 + m_month * 100 + monthDay % 100;
    }
}

// Floor keeps the result from 0 up to 1 for negative values too: -0.25 gives 0.75.
double LunarCalendar::Tail(double value)
{
    return value - std::floor(value);
}

double LunarCalendar::Term(int year, int n, bool corrected)
{
    const double y = year;
    const double j = y * (365.2423112 - 6.4e-14 * (y - 100) * (y - 100) - 3.047e-8 * (y - 100)) + 15.218427 * n
                     + 1721050.71301;
    // Day 0 of January is the day before the year begins, so subtracting its number leaves a day
    // of the year that counts from 1.
    const double e = EquivalentStandardDay(year, 1, 0);
    if (!corrected)
        return j - e - 1721425;
    const double theta = 3e-4 * y - 0.372781384 - 0.2617913325 * n;
    const double correction = (1.945 * std::sin(theta) - 0.01206 * std::sin(2 * theta)) * (1.048994 - 2.583e-5 * y);
    return j + correction - 0.0018 * std::sin(2.313908653 * y - 0.439822951 - 3.0443 * n) - e - 1721425;
}

// Takes off whole months until the rest fits. Day 60 becomes 301 in 2023 but 229 in 2024. December
// is not checked, so a number past the year's end stays there with a day above 31.
int LunarCalendar::AntiDayDifference(int year, int dayNumber)
{
    int month = 1;
    int rest = dayNumber;
    for (; month < 12; ++month) {
        int length = QDate(year, month, 1).daysInMonth();
        if (month == 2)
            length = lunarGregorianLeap(year) ? 29 : 28;
        if (rest <= length)
            break;
        rest -= length;
    }
    return month * 100 + rest;
}

int LunarCalendar::EquivalentStandardDay(int year, int month, int day)
{
    const int before = year - 1;
    int days = 365 * before + before / 4 + DayDifference(year, month, day) - 2;
    // Adds the Gregorian century rule and cancels the 2 subtracted above. The year 1582 is left
    // out because DayDifference already takes off its ten days; 31 December 1582 and day 0 of
    // January 1583 both give 577813.
    if (year > 1582)
        days += before / 400 - before / 100 + 2;
    return days;
}

int LunarCalendar::DayDifference(int year, int month, int day)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int gregorian = IfGregorian(year, month, day, 1);
    // Before the change of calendar every fourth year is a leap year, including centuries.
    const bool leap = gregorian == 1 ? lunarGregorianLeap(year) : year % 4 == 0;
    int total = day;
    for (int m = 1; m < month && m <= 12; ++m)
        total += (m == 2 && leap) ? 29 : lengths[m - 1];
    if (year == 1582) {
        if (gregorian == -1)
            return 0;
        // Closes the gap of the dropped days: 4 October 1582 is day 277 and 15 October is 273 + 15
        // - 10 = 278.
        if (gregorian == 1)
            total -= 10;
    }
    return total;
}

int LunarCalendar::IfGregorian(int year, int month, int day, int mode)
{
    if (mode == 2)
        return 1;
    if (mode == 3)
        return 0;
    if (mode != 1)
        return -1;
    if (year != 1582)
        return year > 1582 ? 1 : 0;
    if (month != 10)
        return month > 10 ? 1 : 0;
    if (day >= 15)
        return 1;
    return day >= 5 ? -1 : 0;
}

QString LunarCalendar::Constellation() const
{
    // Month and day as one number, so 19 February is 219 and each sign is a simple range.
    const int monthDay = m_month * 100 + m_day;
    struct Sign { int from; int to; const char *name; };
    static const Sign signs[] = {
        {120, 218, "Aquarius"}, {219, 320, "Pisces"},  {321, 420, "Aries"},    {421, 520, "Taurus"},
        {521, 621, "Gemini"},   {622, 722, "Cancer"},  {723, 822, "Leo"},      {823, 922, "Virgo"},
        {923, 1022, "Libra"},   {1023, 1121, "Scorpio"}, {1122, 1221, "Sagittarius"},
    };
    for (const Sign &sign : signs) {
        if (monthDay >= sign.from && monthDay <= sign.to)
            return QString::fromLatin1(sign.name);
    }
    // Capricorn runs over the turn of the year, 1222 to 1231 and 101 to 119, so it is the fallback
    // and not a single range.
    return QStringLiteral("Capricorn");
}
