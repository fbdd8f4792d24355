/*
 * Holds the level and coin figures, at zero or empty until an answer fills them; it overrides no
 * transformer, so conversion is left to BaseModel.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>

// The user's level and coin record.
class UserExperienceResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(UserExperienceResInfo)
    Q_PROPERTY(QString person_name MEMBER person_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(qint64 gold MEMBER gold)
    Q_PROPERTY(qint64 max_exp MEMBER max_exp)
    Q_PROPERTY(qint64 level MEMBER level)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(QString level_name MEMBER level_name)
    Q_PROPERTY(QString next_level_name MEMBER next_level_name)

public:
    QString person_name;
    QUrl header_url;
    qint64 exp = 0;
    qint64 gold = 0;
    qint64 max_exp = 0;
    // A number here but text in UserDetailResInfo, so convert one before comparing the two.
    qint64 level = 0;
    double credit = 0;
    QString level_name;
    QString next_level_name;
};
