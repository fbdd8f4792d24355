#include "report/data/LunarCalendar.h"

#include "report/data/DateCalendar.h"

#include <cmath>

namespace {

constexpr int lunarFirstYear = 1900;
constexpr int lunarLastYear = 2049;

// One entry per lunar year 1900–2049: bits 0–3 the leap month, bit (16 − m) set when month m
// has 30 days, bit 16 set when the leap month has 30 days.
constexpr std::array<quint32, 150> lunarInfo = {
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

bool lunarInTable(int year)
{
    return year >= lunarFirstYear && year <= lunarLastYear;
}

quint32 lunarEntry(int year)
{
    return lunarInfo[std::size_t(year - lunarFirstYear)];
}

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

} // namespace

const QStringList LunarCalendar::HeavenlyStems = lunarNumberedNames(10, QStringLiteral("H"));
const QStringList LunarCalendar::EarthlyBranches = lunarNumberedNames(12, QStringLiteral("E"));
const QStringList LunarCalendar::LunarZodiac = {
    QStringLiteral("Rat"), QStringLiteral("Ox"), QStringLiteral("Tiger"), QStringLiteral("Rabbit"),
    QStringLiteral("Dragon"), QStringLiteral("Snake"), QStringLiteral("Horse"), QStringLiteral("Goat"),
    QStringLiteral("Monkey"), QStringLiteral("Rooster"), QStringLiteral("Dog"), QStringLiteral("Pig"),
};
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
const QStringList LunarCalendar::arrayMonth = {
    QStringLiteral("正月"), QStringLiteral("二月"), QStringLiteral("三月"), QStringLiteral("四月"),
    QStringLiteral("五月"), QStringLiteral("六月"), QStringLiteral("七月"), QStringLiteral("八月"),
    QStringLiteral("九月"), QStringLiteral("十月"), QStringLiteral("冬月"), QStringLiteral("腊月"),
};
const QStringList LunarCalendar::arrayDay = {
    QStringLiteral("初一"), QStringLiteral("初二"), QStringLiteral("初三"), QStringLiteral("初四"),
    QStringLiteral("初五"), QStringLiteral("初六"), QStringLiteral("初七"), QStringLiteral("初八"),
    QStringLiteral("初九"), QStringLiteral("初十"), QStringLiteral("十一"), QStringLiteral("十二"),
    QStringLiteral("十三"), QStringLiteral("十四"), QStringLiteral("十五"), QStringLiteral("十六"),
    QStringLiteral("十七"), QStringLiteral("十八"), QStringLiteral("十九"), QStringLiteral("二十"),
    QStringLiteral("廿一"), QStringLiteral("廿二"), QStringLiteral("廿三"), QStringLiteral("廿四"),
    QStringLiteral("廿五"), QStringLiteral("廿六"), QStringLiteral("廿七"), QStringLiteral("廿八"),
    QStringLiteral("廿九"), QStringLiteral("三十"),
};

LunarCalendar::LunarCalendar() = default;

void LunarCalendar::loadWithDate(const std::optional<QDateTime> &date)
{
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
    return lunarInTable(year) ? int(lunarEntry(year) & 0xf) : 0;
}

int LunarCalendar::DoubleMonthDays(int year)
{
    if (DoubleMonth(year) == 0)
        return 0;
    return (lunarEntry(year) & 0x10000) ? 30 : 29;
}

int LunarCalendar::MonthDays(int year, int month)
{
    if (!lunarInTable(year) || month < 1 || month > 12)
        return 0;
    return (lunarEntry(year) & (0x10000u >> month)) ? 30 : 29;
}

int LunarCalendar::LunarYearDays(int year)
{
    if (!lunarInTable(year))
        return 0;
    int days = 348;
    for (quint32 bit = 0x8000; bit > 0x8; bit >>= 1) {
        if (lunarEntry(year) & bit)
            ++days;
    }
    return days + DoubleMonthDays(year);
}

void LunarCalendar::InitializeValue()
{
    clearResults();
    const QDate day = m_thisdate.date();
    const QDate origin(1900, 1, 31);
    const QDate last(2050, 1, 22);
    if (!day.isValid() || day < origin || day > last)
        return;
    const qint64 offset = origin.daysTo(day);

    // The year: whole lunar years after 1900.
    qint64 rest = offset;
    int lunarYear = lunarFirstYear;
    int yearDays = 0;
    while (lunarYear <= lunarLastYear && rest > 0) {
        yearDays = LunarYearDays(lunarYear);
        rest -= yearDays;
        ++lunarYear;
    }
    if (rest < 0) {
        rest += yearDays;
        --lunarYear;
    }

    // The month, stepping through the leap month after the month it repeats.
    const int leap = DoubleMonth(lunarYear);
    bool isLeap = false;
    int month = 1;
    int monthDays = 0;
    while (month <= 12 && rest > 0) {
        if (leap > 0 && month == leap + 1 && !isLeap) {
            --month;
            isLeap = true;
            monthDays = DoubleMonthDays(lunarYear);
        } else {
            monthDays = MonthDays(lunarYear, month);
        }
        if (isLeap && month == leap + 1)
            isLeap = false;
        ++month;
        rest -= monthDays;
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
        rest += monthDays;
        --month;
    }
    if (month < 1 || month > 12 || rest < 0 || rest > 29)
        return;

    m_valid = true;
    m_lunarYear = lunarYear;
    m_lunarMonth = month;
    m_lunarDay = int(rest) + 1;
    m_doubleMonth = leap;
    m_isLeap = isLeap;

    ComputeSolarTerm();
    const int today = m_year * 10000 + m_month * 100 + m_day;
    for (const SolarTerm &term : m_solarTerm) {
        if (term.solarDate == today)
            m_solarTermTitle = term.solarName;
    }

    m_monthLunar = arrayMonth.at(m_lunarMonth - 1);
    m_dayLunar = arrayDay.at(m_lunarDay - 1);
    const int cycle = lunarModulo(m_lunarYear - 4, 60);
    m_zodiacLunar = LunarZodiac.at(cycle % 12);
    m_yearHeavenlyStem = HeavenlyStems.at(cycle % 10);
    m_yearEarthlyBranch = EarthlyBranches.at(cycle % 12);

    const qint64 monthIndex = qint64(m_year) * 12 + m_month - 22787;
    const int stem = lunarModulo(monthIndex, 10);
    const int branch = lunarModulo(monthIndex, 12);
    m_monthHeavenlyStem = HeavenlyStems.at(stem == 0 ? 9 : stem - 1);
    m_monthEarthlyBranch = EarthlyBranches.at(branch == 0 ? 11 : branch - 1);

    m_dayHeavenlyStem = HeavenlyStems.at(lunarModulo(offset + 40, 10));
    m_dayEarthlyBranch = EarthlyBranches.at(lunarModulo(offset + 40, 12));
}

void LunarCalendar::ComputeSolarTerm()
{
    for (int i = 0; i < 2; ++i) {
        const int n = 2 * m_month - 1 + i;
        const double t = Term(m_year, n, true);
        const int monthDay = AntiDayDifference(m_year, int(std::floor(t)));
        m_solarTerm[std::size_t(i)].solarName = SolarTerms.at((n + 21) % 24);
        m_solarTerm[std::size_t(i)].solarDate = m_year * 10000 + m_month * 100 + monthDay % 100;
    }
}

double LunarCalendar::Tail(double value)
{
    return value - std::floor(value);
}

double LunarCalendar::Term(int year, int n, bool corrected)
{
    const double y = year;
    const double j = y * (365.2423112 - 6.4e-14 * (y - 100) * (y - 100) - 3.047e-8 * (y - 100)) + 15.218427 * n
                     + 1721050.71301;
    const double e = EquivalentStandardDay(year, 1, 0);
    if (!corrected)
        return j - e - 1721425;
    const double theta = 3e-4 * y - 0.372781384 - 0.2617913325 * n;
    const double correction = (1.945 * std::sin(theta) - 0.01206 * std::sin(2 * theta)) * (1.048994 - 2.583e-5 * y);
    return j + correction - 0.0018 * std::sin(2.313908653 * y - 0.439822951 - 3.0443 * n) - e - 1721425;
}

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
    if (year > 1582)
        days += before / 400 - before / 100 + 2;
    return days;
}

int LunarCalendar::DayDifference(int year, int month, int day)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int gregorian = IfGregorian(year, month, day, 1);
    const bool leap = gregorian == 1 ? lunarGregorianLeap(year) : year % 4 == 0;
    int total = day;
    for (int m = 1; m < month && m <= 12; ++m)
        total += (m == 2 && leap) ? 29 : lengths[m - 1];
    if (year == 1582) {
        if (gregorian == -1)
            return 0;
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
    return QStringLiteral("Capricorn");
}
