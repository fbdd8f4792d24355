/*
 * Declares a header view whose label is made in the constructor, so setupTitle() can be called at
 * once.
 */
#pragma once

#include "platform/ui/View.h"

class Label;

// A section header of a learner's report.
class MyLearningReportHeader : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyLearningReportHeader)

public:
    // MyLearningReportController also returns it from heightForHeader(), which keeps the table's
    // space and the view's default frame equal.
    static constexpr double height = 44;

    explicit MyLearningReportHeader(const QRectF &frame = QRectF(0, 0, 375, height));
    ~MyLearningReportHeader() override;

    Label *lblTitle() const { return m_lblTitle; }
    void setupTitle(const QString &title);

private:
    Label *m_lblTitle = nullptr;
};
