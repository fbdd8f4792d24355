#pragma once

#include "core/model/BaseModel.h"

#include <QVariantList>

// What every error callback receives, whatever went wrong: the service's error answer, or
// a request that never got one (`isNetworkError`).
class CommonErrorResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CommonErrorResInfo)
    Q_PROPERTY(qint64 httpCode MEMBER httpCode)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList data MEMBER data)
    Q_PROPERTY(QVariant errorCode MEMBER errorCode)
    Q_PROPERTY(bool isNetworkError MEMBER isNetworkError)
    Q_PROPERTY(QVariantList exceptionTrace MEMBER exceptionTrace)

public:
    qint64 httpCode = 0;
    QString message;
    QVariantList data;
    // The service's own code; invalid when it sent none.
    QVariant errorCode;
    bool isNetworkError = false;
    QVariantList exceptionTrace;
};

// The status-and-message answer of simple actions.
class CommonResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CommonResInfo)
    Q_PROPERTY(bool status MEMBER status)
    Q_PROPERTY(QString msg MEMBER msg)

public:
    bool status = false;
    QString msg;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
