#pragma once

#include "core/model/ExactKeyModel.h"

#include <QVariant>

// One recommended book in a list: read from exactly its keys, nothing filled in for what is
// missing. The id is kept as the service sent it (a number or a text) and sent back so.
class BookIdentifyModel : public ExactKeyModel
{
    Q_GADGET
    LUMORA_MODEL(BookIdentifyModel)
    Q_PROPERTY(QVariant book_id MEMBER book_id)
    Q_PROPERTY(QString book_name MEMBER book_name)
    Q_PROPERTY(QString book_img MEMBER book_img)

public:
    QVariant book_id;
    QString book_name;
    // The cover's address; empty shows the placeholder picture.
    QString book_img;
};
