#pragma once

#include "core/model/BaseModel.h"

#include <QList>
#include <QUrl>

// The pages of one volume, in reading order, and whether the user favoured it. An "imgs"
// entry that gives no address is dropped.
class JournalDetailResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(JournalDetailResInfo)
    Q_PROPERTY(bool isFavor MEMBER isFavor)
    Q_PROPERTY(QList<QUrl> imgs MEMBER imgs)

public:
    bool isFavor = false;
    QList<QUrl> imgs;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // The service's flags: true, a non-zero number, or "true"/"yes"/a non-zero number as text.
    static ValueTransformer booleanTransformer();
    // A text that is a whole address (a scheme and no blanks), or none.
    static QUrl addressOf(const QVariant &value);
    static QUrl addressOf(const QString &text);
};
