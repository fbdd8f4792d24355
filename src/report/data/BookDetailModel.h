#pragma once

#include "core/model/ExactKeyModel.h"

#include <QVariant>

// One recommended book's detail, read from exactly its keys; what the answer lacks stays empty.
class BookDetailModel : public ExactKeyModel
{
    Q_GADGET
    LUMORA_MODEL(BookDetailModel)
    Q_PROPERTY(QVariant book_id MEMBER book_id)
    Q_PROPERTY(QString book_name MEMBER book_name)
    Q_PROPERTY(QString book_img MEMBER book_img)
    Q_PROPERTY(QString info MEMBER info)
    Q_PROPERTY(QString author MEMBER author)
    Q_PROPERTY(QString refree MEMBER refree)
    Q_PROPERTY(QString catalog_code MEMBER catalog_code)
    Q_PROPERTY(QString catalog_name MEMBER catalog_name)
    Q_PROPERTY(QString recommend_reason MEMBER recommend_reason)

public:
    QVariant book_id;
    QString book_name;
    QString book_img;
    // The introduction.
    QString info;
    QString author;
    // Who recommends the book; kept, shown nowhere.
    QString refree;
    QString catalog_code;
    QString catalog_name;
    QString recommend_reason;
};
