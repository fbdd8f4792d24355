#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Converts a Gregorian date into the Chinese lunisolar calendar: lunar year, month (with the
// leap month) and day with their names, the stems and branches of year, month and day, the
// zodiac animal, the two solar terms of the Gregorian month and the Western zodiac sign.
// Dates from 1900-01-31 to 2050-01-22 (the lunar years 1900 to 2049 of the table) convert;
// others give an invalid result with empty names.
class LunarCalendar final
{
public:
    struct SolarTerm
    {
        QString solarName;
        // yyyyMMdd
        int solarDate = 0;
    };

    LunarCalendar();

    // Keeps the date (none: now) and its Gregorian year, month and day.
    void loadWithDate(const std::optional<QDateTime> &date = std::nullopt);
    // Works out every lunar field of the kept date.
    void InitializeValue();

    // Whether the kept date lies within the table.
    bool isValid() const { return m_valid; }

    QString MonthLunar() const { return m_monthLunar; }
    QString DayLunar() const { return m_dayLunar; }
    QString ZodiacLunar() const { return m_zodiacLunar; }
    QString YearHeavenlyStem() const { return m_yearHeavenlyStem; }
    QString MonthHeavenlyStem() const { return m_monthHeavenlyStem; }
    QString DayHeavenlyStem() const { return m_dayHeavenlyStem; }
    QString YearEarthlyBranch() const { return m_yearEarthlyBranch; }
    QString MonthEarthlyBranch() const { return m_monthEarthlyBranch; }
    QString DayEarthlyBranch() const { return m_dayEarthlyBranch; }
    QString SolarTermTitle() const { return m_solarTermTitle; }
    bool IsLeap() const { return m_isLeap; }
    int GregorianYear() const;
    int GregorianMonth() const;
    int GregorianDay() const;
    int Weekday() const;
    QString Constellation() const;

    int lunarYear() const { return m_lunarYear; }
    int lunarMonth() const { return m_lunarMonth; }
    int lunarDay() const { return m_lunarDay; }
    // The lunar year's leap month; 0 when it has none.
    int doubleMonth() const { return m_doubleMonth; }
    const std::array<SolarTerm, 2> &solarTerm() const { return m_solarTerm; }
    QDateTime thisdate() const { return m_thisdate; }

    // Table lookups for a lunar year of 1900–2049; 0 outside it.
    static int LunarYearDays(int year);
    static int DoubleMonth(int year);
    static int DoubleMonthDays(int year);
    static int MonthDays(int year, int month);

    // The solar-term arithmetic: the day of the year (with its fraction) of term n (1 is
    // "Minor cold"), with or without the periodic corrections.
    static double Term(int year, int n, bool corrected);
    static double Tail(double value);
    // Month × 100 + day of a day number of the year.
    static int AntiDayDifference(int year, int dayNumber);
    static int EquivalentStandardDay(int year, int month, int day);
    static int DayDifference(int year, int month, int day);
    // Mode 1: 1 from 15 October 1582 on, −1 for the ten dropped days, 0 before; mode 2 gives
    // 1, mode 3 gives 0, any other −1.
    static int IfGregorian(int year, int month, int day, int mode);

    static const QStringList HeavenlyStems;
    static const QStringList EarthlyBranches;
    static const QStringList LunarZodiac;
    static const QStringList SolarTerms;
    static const QStringList arrayMonth;
    static const QStringList arrayDay;

private:
    void ComputeSolarTerm();
    void clearResults();

    QDateTime m_thisdate;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    bool m_valid = false;
    int m_lunarYear = 0;
    int m_lunarMonth = 0;
    int m_lunarDay = 0;
    int m_doubleMonth = 0;
    bool m_isLeap = false;
    std::array<SolarTerm, 2> m_solarTerm;
    QString m_yearHeavenlyStem;
    QString m_monthHeavenlyStem;
    QString m_dayHeavenlyStem;
    QString m_yearEarthlyBranch;
    QString m_monthEarthlyBranch;
    QString m_dayEarthlyBranch;
    QString m_monthLunar;
    QString m_dayLunar;
    QString m_zodiacLunar;
    QString m_solarTermTitle;
};
