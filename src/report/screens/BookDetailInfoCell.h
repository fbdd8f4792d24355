/*
 * Exposes the two labels for the screen to fill; the cell keeps no book data of its own.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// The book detail's first row: title and author.
class BookDetailInfoCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookDetailInfoCell)

public:
    static QString identifier() { return QStringLiteral("BookDetailInfoCell"); }

    explicit BookDetailInfoCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~BookDetailInfoCell() override;

    Label *bookNameLabel() const { return m_bookNameLabel; }
    Label *bookAuthorLabel() const { return m_bookAuthorLabel; }

    void layoutSubviews() override;

private:
    // Both are created in the constructor and placed in the content view, so the getters have a
    // label from the start.
    Label *m_bookNameLabel = nullptr;
    Label *m_bookAuthorLabel = nullptr;
};
