#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// The book detail's third row: why the book is recommended. The reason label's height is set
// by the screen, as the layout's height constraint would be.
class BookDetailRecommendCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookDetailRecommendCell)

public:
    static QString identifier() { return QStringLiteral("BookDetailRecommendCell"); }
    // The reason's margins: its width is the row's less this.
    static constexpr double reasonSideMargins = 26;

    explicit BookDetailRecommendCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~BookDetailRecommendCell() override;

    Label *recommenderNameLabel() const { return m_recommenderNameLabel; }
    Label *recommendReasonLabel() const { return m_recommendReasonLabel; }
    double recommendReasonLabelHeightConstraint() const { return m_reasonHeight; }
    void setRecommendReasonLabelHeightConstraint(double height);

    void layoutSubviews() override;

private:
    Label *m_recommenderNameLabel = nullptr;
    Label *m_recommendReasonLabel = nullptr;
    double m_reasonHeight = 0;
};
