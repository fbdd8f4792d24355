#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class DevServer;

// The recommended books of the training service: categories with the books of their strips,
// each category's whole list, and each book's detail. The first category holds more books
// than two pages; one category comes without "book_list"; the ids of some categories are
// numbers and of others texts; there are long, short and missing introductions.
class BookDevData
{
public:
    struct Book
    {
        // A number or a text, as "book_id" is sent.
        QJsonValue id;
        QJsonObject detail;
    };
    struct Category
    {
        QString code;
        QString name;
        QList<Book> books;
        // Sent without "book_list".
        bool withoutStrip = false;
    };

    // `pictureBase` is where the training service's sample pictures are served.
    explicit BookDevData(const QString &pictureBase);

    QList<Category> categories;
    // How many rows a page holds; tests change them to try the footers' bounds.
    int categoriesPerPage = 5;
    int booksPerPage = 18;
    // How many of a category's books its strip shows.
    int stripBooks = 8;

    // The category row as "book/recomd/catalog" answers it.
    QJsonObject categoryRow(const Category &category) const;
    static QJsonObject bookRow(const Book &book);
    const Category *category(const QString &code) const;
    // The book whose id, written as text, is `id`; none for an unknown one.
    const Book *book(const QString &id) const;

    static std::shared_ptr<BookDevData> of(const DevServer &server);
};
