#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <memory>

class ImageView;
class IndexPath;
class Label;
class OpenCourseModel;
class OpenCourseNewModel;
class TableView;

// A row of the open-course lists: the course picture, its name (at most 35 points high in a
// width of 167) and the row's date in relative form.
class CourseRecordCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseRecordCell)

public:
    static constexpr double rowHeight = 93;
    static constexpr double titleWidth = 167;
    static constexpr double titleMaxHeight = 35;

    explicit CourseRecordCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseRecordCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    // Fills the row from any of the open-course record rows; anything else leaves it as it is.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    // Fills the row from a newest-course record, for screens that hand out the row themselves.
    void setupCellWithOpenCourseNew(const std::shared_ptr<OpenCourseNewModel> &record);
    void prepareForReuse() override;

    ImageView *ivPic() const { return m_ivPic; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblDate() const { return m_lblDate; }

private:
    void fill(const OpenCourseModel &record, const QString &date, const QString &format);

    ImageView *m_ivPic = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblDate = nullptr;
};
