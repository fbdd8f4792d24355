#pragma once

#include "platform/ui/table/CollectionReusableView.h"

class Label;

// A line about the user's own birthday: how many days are left, the wishes that came, or
// another year older.
class BirthdayWishFooterView : public CollectionReusableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BirthdayWishFooterView)

public:
    enum BirthdayStatus { DaysLeft = 0, WishesCame = 1, YearOlder = 2 };

    BirthdayWishFooterView();
    ~BirthdayWishFooterView() override;

    // Another status leaves the line as it was.
    void setupFooterWithBirthdayStatus(int status, int dayCount);

    Label *lblContent() const { return m_lblContent; }

private:
    Label *m_lblContent = nullptr;
};
