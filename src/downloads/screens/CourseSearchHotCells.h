/*
 * Declares the hot word row and its section header as plain holders of views, with static heights
 * usable before either exists. The screen reaches the views through the accessors to set the word,
 * shape the corners and connect the button.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

class Button;
class ImageView;
class Label;
class View;

// A hot search word of the course search.
class CourseSearchHotCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchHotCell)

public:
    // The constructor sizes the row's parts from this too, so the table's row height and the
    // contents agree.
    static double cellHeight() { return 44; }
    // The reuse key, distinct from the history row's, so the two kinds don't mix in one pool.
    static QString identifier() { return QStringLiteral("CourseSearchHotCellIdentifier"); }

    explicit CourseSearchHotCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());

    Label *courseTitleLabel() const { return m_courseTitleLabel; }
    ImageView *bottomLineImageVIw() const { return m_bottomLineImageVIw; }
    View *cornerBackgroundView() const { return m_cornerBackgroundView; }

    void layoutSubviews() override;

private:
    Label *m_courseTitleLabel = nullptr;
    ImageView *m_bottomLineImageVIw = nullptr;
    View *m_cornerBackgroundView = nullptr;
};

// The hot words' header, with the button for another pick.
class CourseSearchHotSectionHeader : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchHotSectionHeader)

public:
    static double sectionHeaderHeight() { return 36; }

    explicit CourseSearchHotSectionHeader(CellStyle style = CellStyle::Default,
                                          const QString &reuseIdentifier = QString());

    // Has no target when the header is built; whoever shows the header must add one.
    Button *randomHotCourseBtn() const { return m_randomHotCourseBtn; }

private:
    Button *m_randomHotCourseBtn = nullptr;
};
