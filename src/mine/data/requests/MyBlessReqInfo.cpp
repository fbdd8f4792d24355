/*
 * Prepares the birthday filter and names the model that reads the page of wishes.
 */
#include "mine/data/requests/MyBlessReqInfo.h"

#include "mine/data/BlessMePersonModel.h"

#include <QDateTime>

void MyBlessReqInfo::setupBirthdayWithDate(const QDateTime &date)
{
    // Converting first decides the day: 17:00 UTC on 1 May becomes "2024-05-02" for a device at
    // UTC+8.
    birthday = date.isValid() ? date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

const ModelClass *MyBlessReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlessMePersonModel>();
}
