#pragma once

#include "core/model/BaseModel.h"
#include "home/data/TodoModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The server's to-dos grouped under a category, with the newest release time of the group.
// The to-do list answers a plain list; a grouped answer reads into this.
class TodoSectionModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TodoSectionModel)
    Q_PROPERTY(QString category_name MEMBER category_name)
    Q_PROPERTY(QDateTime last_release_time MEMBER last_release_time)
    Q_PROPERTY(QList<TodoModel::Ptr> transactions MEMBER transactions)

public:
    QString category_name;
    QDateTime last_release_time;
    QList<TodoModel::Ptr> transactions;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
