/*
 * Carries one question's text, options, answer and analysis, along with its ids, type and times,
 * as plain data without any checking. Numeric-looking fields are QVariants and keep whatever type
 * they were given, while text fields start as null strings.
 */
#pragma once

#include "core/model/BaseModel.h"

// One question of a video practice set, read from camel-case keys.
class PraxisesModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PraxisesModel)
    Q_PROPERTY(QString answer MEMBER answer)
    Q_PROPERTY(QString updateTime MEMBER updateTime)
    Q_PROPERTY(QVariantList options MEMBER options)
    Q_PROPERTY(QString praxisTypeId MEMBER praxisTypeId)
    Q_PROPERTY(QString praxisContent MEMBER praxisContent)
    Q_PROPERTY(QString praxisId MEMBER praxisId)
    Q_PROPERTY(QVariant questionNum MEMBER questionNum)
    Q_PROPERTY(QString themeId MEMBER themeId)
    Q_PROPERTY(QVariant rowId MEMBER rowId)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QVariant praxisType MEMBER praxisType)
    Q_PROPERTY(QVariant limitTime MEMBER limitTime)
    Q_PROPERTY(QString praxisAnalysis MEMBER praxisAnalysis)

public:
    QString answer;
    QString updateTime;
    // Untyped entries: a reader must check each option's type before using it.
    QVariantList options;
    QString praxisTypeId;
    QString praxisContent;
    QString praxisId;
    // Invalid until set, so a missing number can be told from 0.
    QVariant questionNum;
    QString themeId;
    QVariant rowId;
    QString createTime;
    QVariant praxisType;
    QVariant limitTime;
    QString praxisAnalysis;
};
