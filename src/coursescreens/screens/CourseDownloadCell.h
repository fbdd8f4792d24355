#pragma once

#include "course/data/records/CourseModel.h"
#include "toolkit/list/KWTextCell.h"

class Button;
class QTimer;

// A course row with its download button: "下载" starts, "暂停 n%" pauses, "继续" resumes,
// each through the download rules; "已下载" does nothing. The button follows the course's
// state every second and on the course download notices.
class CourseDownloadCell final : public KWTextCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDownloadCell)

public:
    explicit CourseDownloadCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseDownloadCell() override;

    void prepareForReuse() override;
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Button *downloadButton() const { return m_button; }
    // Reads the course's state into the button.
    void refresh();

private:
    void tapped();

    CourseModel::Ptr m_course;
    Button *m_button = nullptr;
    QTimer *m_timer = nullptr;
};
