#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QStringList>

// One posted scenario-training record: a text and the addresses of its photos.
class ScenarioModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ScenarioModel)
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(QDateTime publishTime MEMBER publishTime)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QStringList images MEMBER images)

public:
    // The next page of the list starts after it.
    qint64 itemId = 0;
    // Invalid when the service's text could not be read.
    QDateTime publishTime;
    QString content;
    // In the order they were posted.
    QStringList images;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // The final ".0" is literal: a time written without it does not read.
    static inline const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.0");
    // Text to date and back in the device's time zone; unreadable text gives nothing.
    static ValueTransformer publishTimeJSONTransformer();
};
