/*
 * Declares one added piece of text with its id and time.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// Text the asker added to a question afterwards.
class QuestionAppendModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(QuestionAppendModel)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)

public:
    // A string, unlike the qint64 ids of questions and invitees.
    QString id;
    QString content;
    QDateTime create_time;

    static QString dateFormatter() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }
};
