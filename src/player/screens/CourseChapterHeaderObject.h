#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <QString>

// The header row of one chapter in a chapter list.
class CourseChapterHeaderObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseChapterHeaderObject)

public:
    explicit CourseChapterHeaderObject(const QString &header);
    ~CourseChapterHeaderObject() override;

    static std::shared_ptr<CourseChapterHeaderObject> objectWithTitle(const QString &title);

    QString headerName() const { return m_headerName; }
    void setHeaderName(const QString &name) { m_headerName = name; }
    // The first chapter of the list draws no line above itself.
    bool isFirst() const { return m_isFirst; }
    void setIsFirst(bool first) { m_isFirst = first; }

private:
    QString m_headerName;
    bool m_isFirst = false;
};
