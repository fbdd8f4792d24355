#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"
#include "player/screens/CourseChapterCellObj.h"

#include <QPointer>

class ImageView;
class Label;

// A courseware row: its type icon, its name in the colour of its read state, its state image
// (locked, to read, read) and a separator that runs full width under a chapter's last row.
class CourseChapterCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseChapterCell)

public:
    static constexpr double rowHeight = 48;
    // Where the separator starts inside a chapter.
    static constexpr qint64 indentOfBottomLine = 40;

    explicit CourseChapterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseChapterCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }

    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;

    Label *lblChapterName() const { return m_lblChapterName; }
    ImageView *imgvCourseType() const { return m_imgvCourseType; }
    ImageView *imgvHasRead() const { return m_imgvHasRead; }
    View *vBottomline() const { return m_vBottomline; }
    CourseChapterCellObj *cellObj() const { return m_cellObj; }

    quint64 status() const { return m_status; }
    // 0 locked, 1 to read, 2 read; other values keep the image shown.
    void setStatus(quint64 status);
    void setHasRead(bool read);
    bool endOffSection() const { return m_endOffSection; }
    void setEndOffSection(bool end);

protected:
    void layoutSubviews() override;

private:
    void placeBottomLine();

    Label *m_lblChapterName = nullptr;
    ImageView *m_imgvCourseType = nullptr;
    ImageView *m_imgvHasRead = nullptr;
    View *m_vBottomline = nullptr;
    quint64 m_status = 0;
    bool m_endOffSection = false;
    // The row object last shown; the table model owns it.
    QPointer<CourseChapterCellObj> m_cellObj;
};
