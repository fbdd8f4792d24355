/*
 * Gives the model tests small gadget records with known defaults. Fields are exposed as MEMBER
 * properties, so the meta-object can read and write them by name without accessors. SampleCourse
 * spreads over scalars, containers, a date, a URL and nested SampleChapter records, while
 * SampleAlarm overrides the key map and the transformer lookup that work on such properties.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// Small records that exercise the model base.
class SampleChapter : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SampleChapter)
    Q_PROPERTY(qint64 chapter_id MEMBER chapter_id)
    Q_PROPERTY(QString title MEMBER title)

public:
    qint64 chapter_id = 0;
    QString title;
};

class SampleCourse : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SampleCourse)
    Q_PROPERTY(qint64 course_id MEMBER course_id)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(double score MEMBER score)
    Q_PROPERTY(bool is_required MEMBER is_required)
    Q_PROPERTY(QVariantList tags MEMBER tags)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QVariant studyCount MEMBER studyCount)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)
    Q_PROPERTY(QUrl image_url MEMBER image_url)
    Q_PROPERTY(SampleChapter::Ptr first_chapter MEMBER first_chapter)
    Q_PROPERTY(QList<SampleChapter::Ptr> chapters MEMBER chapters)

public:
    qint64 course_id = 0;
    QString course_name;
    QString userId;
    double score = 0;
    bool is_required = false;
    QVariantList tags;
    QVariantMap extra;
    // Invalid until assigned, so an unset count can be told from a count of 0, which the plain
    // number fields cannot show.
    QVariant studyCount;
    QDateTime create_time;
    QUrl image_url;
    SampleChapter::Ptr first_chapter;
    QList<SampleChapter::Ptr> chapters;
};

// A key map of its own and a transformer that can answer nothing.
class SampleAlarm : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SampleAlarm)
    Q_PROPERTY(qint64 identifier MEMBER identifier)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString secret MEMBER secret)
    Q_PROPERTY(qint64 level MEMBER level)

public:
    qint64 identifier = 0;
    QString note;
    QString secret;
    // Starts at 7 rather than 0, so a level left alone can be told from one converted to 3 or
    // reset to zero.
    qint64 level = 7;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override
    {
        // Covers a renamed key, a dotted path and a null path; level has no entry here at all.
        return {{QStringLiteral("identifier"), QStringLiteral("alarmId")},
                {QStringLiteral("note"), QStringLiteral("detail.note")},
                {QStringLiteral("secret"), QString()}};
    }
    ValueTransformer JSONTransformerForKey(const QString &key) const override
    {
        if (key != QLatin1String("level"))
            return {};
        ValueTransformer transformer;
        transformer.forward = [](const QVariant &value) -> QVariant {
            // The match is exact: "high" gives 3, while "High" or "low" gives an invalid QVariant.
            return value.toString() == QLatin1String("high") ? QVariant(qint64(3)) : QVariant();
        };
        transformer.reverse = [](const QVariant &value) -> QVariant {
            // Mirrors forward for 3 alone; the default 7 gives an invalid QVariant instead of a
            // text.
            return value.toLongLong() == 3 ? QVariant(QStringLiteral("high")) : QVariant();
        };
        return transformer;
    }
};

// A record no source file registers: a test registers it late, as a module loaded after start
// would.
class LateSample : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(LateSample)
    Q_PROPERTY(QString note MEMBER note)

public:
    QString note;
};
