/*
 * Two data-only records, a course and the chapters it lists, expose their fields as Qt properties,
 * so code that knows only the meta-object can read and write them by name.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// A record shaped like a course of the training service's lists.
class BenchChapter : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BenchChapter)
    Q_PROPERTY(qint64 chapter_id MEMBER chapter_id)
    Q_PROPERTY(QString chapter_name MEMBER chapter_name)

public:
    qint64 chapter_id = 0;
    QString chapter_name;
};

class BenchCourse : public BaseModel
{
    // The property names below are what a lookup by name matches, so a renamed member needs its
    // MEMBER entry changed too.
    Q_GADGET
    LUMORA_MODEL(BenchCourse)
    Q_PROPERTY(qint64 course_id MEMBER course_id)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(QString course_desc MEMBER course_desc)
    Q_PROPERTY(QUrl image_url MEMBER image_url)
    Q_PROPERTY(qint64 version MEMBER version)
    Q_PROPERTY(double score MEMBER score)
    Q_PROPERTY(qint64 study_count MEMBER study_count)
    Q_PROPERTY(bool is_required MEMBER is_required)
    Q_PROPERTY(qint64 package_size MEMBER package_size)
    Q_PROPERTY(QString teacher_name MEMBER teacher_name)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)
    Q_PROPERTY(QVariantList tags MEMBER tags)
    Q_PROPERTY(QList<BenchChapter::Ptr> chapters MEMBER chapters)

public:
    // Numbers and the flag need initialisers, having no constructor to clear them.
    qint64 course_id = 0;
    QString course_name;
    QString course_desc;
    QUrl image_url;
    qint64 version = 0;
    double score = 0;
    qint64 study_count = 0;
    bool is_required = false;
    qint64 package_size = 0;
    QString teacher_name;
    // Invalid until set, unlike the numbers, which start at zero.
    QDateTime create_time;
    QVariantList tags;
    QList<BenchChapter::Ptr> chapters;
};
