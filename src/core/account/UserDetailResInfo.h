/*
 * Holds the profile, one property for each field. Plain numbers start at 0, so a missing one looks
 * the same as a real 0; the ids are QVariants and the sex has a value of its own to keep that
 * difference. JSONTransformerForKey() converts the fields whose JSON form differs from the stored
 * one.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>

// The logged-in user's profile.
class UserDetailResInfo : public BaseModel
{
    // JSONTransformerForKey() compares keys as text, so renaming sex, mobile_rpt_usable, user_id
    // or staff_id here means changing it there too.
    Q_GADGET
    LUMORA_MODEL(UserDetailResInfo)
    Q_PROPERTY(QString account_code MEMBER account_code)
    Q_PROPERTY(QString post_id MEMBER post_id)
    Q_PROPERTY(QString birthday MEMBER birthday)
    Q_PROPERTY(QString person_name MEMBER person_name)
    Q_PROPERTY(qint64 age MEMBER age)
    Q_PROPERTY(qint64 sex MEMBER sex)
    Q_PROPERTY(QString position_name MEMBER position_name)
    Q_PROPERTY(QString person_id MEMBER person_id)
    Q_PROPERTY(QString post_name MEMBER post_name)
    Q_PROPERTY(QString position_id MEMBER position_id)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString level_name MEMBER level_name)
    Q_PROPERTY(QString next_level_name MEMBER next_level_name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(qint64 gold MEMBER gold)
    Q_PROPERTY(QVariant user_id MEMBER user_id)
    Q_PROPERTY(QVariant staff_id MEMBER staff_id)
    Q_PROPERTY(QString deptId MEMBER deptId)
    Q_PROPERTY(QString dept_name MEMBER dept_name)
    Q_PROPERTY(bool mobile_rpt_usable MEMBER mobile_rpt_usable)
    Q_PROPERTY(QString area MEMBER area)
    Q_PROPERTY(QString nick_name MEMBER nick_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(QString credit MEMBER credit)
    Q_PROPERTY(QString area_id MEMBER area_id)
    Q_PROPERTY(QString dept_id MEMBER dept_id)
    Q_PROPERTY(qint64 max_exp MEMBER max_exp)
    Q_PROPERTY(QString personal_signature MEMBER personal_signature)

public:
    // The reverse transformer writes these numbers out as text, so renumbering them would change
    // what the service is sent.
    enum Sex : qint64 { Female = 0, Male = 1, NotGiven = 2 };

    QString account_code;
    QString post_id;
    // "yyyy-MM-dd"
    QString birthday;
    QString person_name;
    qint64 age = 0;
    // A profile that says nothing about it must not read as female.
    qint64 sex = NotGiven;
    QString position_name;
    QString person_id;
    QString post_name;
    QString position_id;
    qint64 exp = 0;
    // Text here, while UserExperienceResInfo holds its level as a number.
    QString level;
    QString email;
    QString level_name;
    QString next_level_name;
    QString phone;
    qint64 gold = 0;
    // 64-bit numbers, or invalid when the profile has none.
    QVariant user_id;
    // Check isValid() before converting either id, since toLongLong() turns an invalid QVariant
    // into 0.
    QVariant staff_id;
    // Separate from `dept_id` below: the two spellings are two properties, and neither fills the
    // other.
    QString deptId;
    QString dept_name;
    bool mobile_rpt_usable = false;
    QString area;
    QString nick_name;
    QUrl header_url;
    // Text here, but a double in UserExperienceResInfo.
    QString credit;
    QString area_id;
    QString dept_id;
    qint64 max_exp = 0;
    QString personal_signature;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
