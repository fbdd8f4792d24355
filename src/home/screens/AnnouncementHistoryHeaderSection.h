#pragma once

#include "platform/ui/View.h"

class Button;
class Label;

// The header of the announcement search history: its title and the clear button "清空".
class AnnouncementHistoryHeaderSection : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementHistoryHeaderSection)

public:
    static constexpr double kHeight = 40;

    explicit AnnouncementHistoryHeaderSection(const QRectF &frame = QRectF(0, 0, 375, kHeight));
    ~AnnouncementHistoryHeaderSection() override;

    Label *lblTitle() const { return m_lblTitle; }
    Button *btnClear() const { return m_btnClear; }

private:
    Label *m_lblTitle = nullptr;
    Button *m_btnClear = nullptr;
};
