/*
 * Declares a plain table cell, not a KWCell, so the list controller registers it and fills it
 * through lblName.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// A row of the category list: the type's name.
class CourseCategoryCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCategoryCell)

public:
    static constexpr double rowHeight = 47;
    // Registration and dequeuing both take the string from here, as the two must match.
    static QString identifier() { return QStringLiteral("CourseCategoryCell"); }

    explicit CourseCategoryCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseCategoryCell() override;

    Label *lblName() const { return m_lblName; }

private:
    Label *m_lblName = nullptr;
};
