#pragma once

#include "platform/ui/View.h"

class Label;

// The head of a section of the search page: its title on the left.
class QASearchHeaderView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QASearchHeaderView)

public:
    static constexpr double height = 44;

    explicit QASearchHeaderView(const QRectF &frame = QRectF(0, 0, 375, height));
    ~QASearchHeaderView() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    Label *titleLabel() const { return m_titleLabel; }

private:
    QString m_title;
    Label *m_titleLabel = nullptr;
};
