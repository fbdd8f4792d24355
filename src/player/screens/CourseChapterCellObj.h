#pragma once

#include "course/data/records/CourseWareModel.h"
#include "platform/ui/table/KWCellObject.h"

#include <QFont>

#include <optional>

// One courseware row of a chapter list. Two rows are equal when they stand for coursewares
// with the same id, so a screen finds a row again with a fresh object made for it.
class CourseChapterCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseChapterCellObj)

public:
    using Ptr = std::shared_ptr<CourseChapterCellObj>;

    // Drawn by the chapter row.
    explicit CourseChapterCellObj(const CourseWareModel::Ptr &courseWare);
    // A row from a name and a type only, without a courseware.
    CourseChapterCellObj(const QString &name, qint64 type);
    ~CourseChapterCellObj() override;

    static Ptr objectWithCourseWare(const CourseWareModel::Ptr &courseWare);
    // Drawn by the open-course row, numbered from 1 after `countBefore` coursewares.
    static Ptr objectWithOpenCourseWare(const CourseWareModel::Ptr &courseWare, qint64 countBefore);
    static Ptr objectWithName(const QString &name, qint64 type);

    QString courseWareName() const { return m_courseWareName; }
    qint64 courseWareType() const { return m_courseWareType; }
    CourseWareModel::Ptr courseWare() const { return m_courseWare; }
    bool endOffSection() const { return m_endOffSection; }
    void setEndOffSection(bool end) { m_endOffSection = end; }
    bool isLast() const { return m_isLast; }
    void setIsLast(bool last) { m_isLast = last; }
    qint64 courseWareOrderIdx() const { return m_courseWareOrderIdx; }
    void setCourseWareOrderIdx(qint64 index) { m_courseWareOrderIdx = index; }

    // The height a name took when a row last measured it at that width and font. A list
    // measures each row on its prototype and again on the cell that shows it, and a name's
    // layout is most of what a row costs.
    std::optional<double> measuredNameHeight(const QString &name, double width, const QFont &font) const;
    void setMeasuredNameHeight(const QString &name, double width, const QFont &font, double height);

    bool isEqual(const KWCellObject *other) const;
    // Whether the courseware has something to open: the exercise data of a practice, the file
    // of any other; node resources carry their data with them.
    bool hasFileAddress() const;

private:
    QString m_courseWareName;
    qint64 m_courseWareType = 0;
    CourseWareModel::Ptr m_courseWare;
    bool m_endOffSection = false;
    bool m_isLast = false;
    qint64 m_courseWareOrderIdx = 0;
    struct MeasuredName
    {
        QString name;
        double width = 0;
        QFont font;
        double height = 0;
    };
    std::optional<MeasuredName> m_measuredName;
};
