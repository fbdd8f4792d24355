#pragma once

#include "platform/ui/table/CollectionReusableView.h"

class Label;
class LunarDateModel;

// Today's date with its lunar form over the line that introduces today's birthdays.
class BirthdayWishesHeaderView : public CollectionReusableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BirthdayWishesHeaderView)

public:
    static inline const QString kIdentifier = QStringLiteral("BirthdayWishesHeaderView");

    BirthdayWishesHeaderView();
    ~BirthdayWishesHeaderView() override;

    // "<date>(农历<lunar date>)".
    void updateWithDateString(const LunarDateModel &today);
    // The header's height: to below the birthdays' line, or below the date alone when there
    // are no birthdays (the line hidden).
    double layoutForBirthdays(bool hasBirthdays);

    Label *todayStaffsLabel() const { return m_todayStaffsLabel; }
    View *contentView() const { return m_contentView; }
    Label *dayLabel() const { return m_dayLabel; }

private:
    Label *m_todayStaffsLabel = nullptr;
    View *m_contentView = nullptr;
    Label *m_dayLabel = nullptr;
};
