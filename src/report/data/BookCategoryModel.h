#pragma once

#include "report/data/BookIdentifyModel.h"

#include <QList>

// A category of recommended books with the books of its strip, in the order sent. Read from
// exactly its keys; a category without "book_list" has no books.
class BookCategoryModel : public ExactKeyModel
{
    Q_GADGET
    LUMORA_MODEL(BookCategoryModel)
    Q_PROPERTY(QString catalog_code MEMBER catalog_code)
    Q_PROPERTY(QString catalog_name MEMBER catalog_name)
    Q_PROPERTY(QList<BookIdentifyModel::Ptr> book_list MEMBER book_list)

public:
    // The key of the category's book list request.
    QString catalog_code;
    QString catalog_name;
    QList<BookIdentifyModel::Ptr> book_list;
};
