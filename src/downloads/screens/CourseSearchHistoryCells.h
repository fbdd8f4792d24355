/*
 * Declares table rows that carry no behaviour of their own: the table code fills and shapes them
 * through the accessors. The heights are static, so a table can ask for them before a row exists,
 * and the constructors build from the same values.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <QPointer>

class ImageView;
class Label;
class View;

// The rows of a search history, shared by the course search and the open-course search:
// one keyword a row, the row that clears the history, and the history's section header.
// The screens shape the rows' corners through `cornerBackgroundView`.

class CourseSearchHistoryCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchHistoryCell)

public:
    // Also sizes the parts in the constructor, so a changed height reaches both the table and the
    // row's contents.
    static double cellHeight() { return 44; }
    // The reuse key; rows stored and fetched under it must be of this class.
    static QString identifier() { return QStringLiteral("CourseSearchHistoryCellIdentifier"); }

    explicit CourseSearchHistoryCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());

    Label *courseTitleLabel() const { return m_courseTitleLabel; }
    ImageView *bottomLineImageVIw() const { return m_bottomLineImageVIw; }
    View *cornerBackgroundView() const { return m_cornerBackgroundView; }

    void layoutSubviews() override;

private:
    // The constructor sets all three pointers, so the accessors return non-null for the row's
    // whole life.
    Label *m_courseTitleLabel = nullptr;
    ImageView *m_bottomLineImageVIw = nullptr;
    View *m_cornerBackgroundView = nullptr;
};

// The row that clears the history. Its wording is fixed at construction, so it needs no filling,
// and it has no bottom line.
class CourseSearchHistoryCleanCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchHistoryCleanCell)

public:
    static double cellHeight() { return 44; }

    explicit CourseSearchHistoryCleanCell(CellStyle style = CellStyle::Default,
                                          const QString &reuseIdentifier = QString());

    View *cornerBackgroundView() const { return m_cornerBackgroundView; }
    Label *cleanLabel() const { return m_cleanLabel; }

    void layoutSubviews() override;

private:
    View *m_cornerBackgroundView = nullptr;
    Label *m_cleanLabel = nullptr;
};

// A cell used as a section header. It does not override layoutSubviews, so its label keeps
// whatever placing makeHeaderLabel gave it.
class CourseSearchHistorySectionHeader : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchHistorySectionHeader)

public:
    static double sectionHeaderHeight() { return 36; }

    explicit CourseSearchHistorySectionHeader(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString());

    Label *titleLabel() const { return m_titleLabel; }

private:
    Label *m_titleLabel = nullptr;
};
