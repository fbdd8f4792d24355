#pragma once

#include "platform/ui/table/TableViewCell.h"

class Button;
class ImageView;
class Label;

// The book detail's second row: the cover beside the introduction, which shows folded to four
// lines with "展开" or unfolded with "收起". The label's height and the hairline's are set by
// the screen, as the layout's height constraints would be.
class BookDetailIntroCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookDetailIntroCell)

public:
    static QString identifier() { return QStringLiteral("BookDetailIntroCell"); }
    // Where the introduction starts and how much of the row's width it leaves to the right.
    static constexpr double introLeft = 113;
    static constexpr double introRightMargin = 12;

    explicit BookDetailIntroCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~BookDetailIntroCell() override;

    ImageView *bookImageView() const { return m_bookImageView; }
    Label *bookIntroLabel() const { return m_bookIntroLabel; }
    Button *expandBtn() const { return m_expandBtn; }
    View *onePixelView() const { return m_onePixelView; }

    double bookIntroLabelHeightConstraint() const { return m_introHeight; }
    void setBookIntroLabelHeightConstraint(double height);
    double onePixelViewHeightConstraint() const { return m_onePixelHeight; }
    void setOnePixelViewHeightConstraint(double height);

    void layoutSubviews() override;

private:
    ImageView *m_bookImageView = nullptr;
    Label *m_bookIntroLabel = nullptr;
    Button *m_expandBtn = nullptr;
    View *m_onePixelView = nullptr;
    double m_introHeight = 0;
    double m_onePixelHeight = 1;
};
