/*
 * Carries one received wish, each member exposed as a property of the same name for the model
 * layer.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>
#include <QVariant>

// A wish the user received, with its text.
class MyBlessModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyBlessModel)
    Q_PROPERTY(QVariant item_id MEMBER item_id)
    Q_PROPERTY(QString staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(QString bless_content MEMBER bless_content)
    Q_PROPERTY(QString bless_time MEMBER bless_time)
    Q_PROPERTY(QUrl header_url MEMBER header_url)

public:
    // A QVariant can hold the id as number or text; it is invalid until set.
    QVariant item_id;
    QString staff_id;
    QString staff_name;
    QString bless_content;
    QString bless_time;
    QUrl header_url;
};
