/*
 * Two record types for the mapping fuzz target: scalars, text, lists, a map, a loose variant, a
 * date and a URL sit in FuzzRecord, which also reaches FuzzItem once directly and once through a
 * list, so that nested records are mapped as well.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// A record with a property of every kind the mapping knows.
class FuzzItem : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(FuzzItem)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    qint64 id = 0;
    QString name;
};

class FuzzRecord : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(FuzzRecord)
    Q_PROPERTY(qint64 record_id MEMBER record_id)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(double score MEMBER score)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QStringList words MEMBER words)
    Q_PROPERTY(QVariantList list MEMBER list)
    Q_PROPERTY(QVariantMap map MEMBER map)
    Q_PROPERTY(QVariant number MEMBER number)
    Q_PROPERTY(QDateTime time MEMBER time)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(FuzzItem::Ptr item MEMBER item)
    Q_PROPERTY(QList<FuzzItem::Ptr> items MEMBER items)

public:
    // The scalars start at zero or false, so an answer that leaves one out still gives a defined
    // value.
    qint64 record_id = 0;
    int count = 0;
    double score = 0;
    bool flag = false;
    QString text;
    QStringList words;
    QVariantList list;
    QVariantMap map;
    QVariant number;
    QDateTime time;
    QUrl url;
    FuzzItem::Ptr item;
    QList<FuzzItem::Ptr> items;
};
