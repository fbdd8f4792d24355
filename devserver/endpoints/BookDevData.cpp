/*
 * Builds a fixed set of book categories in memory and turns them into the JSON rows a server
 * answers with. The constructor generates the books from the tables at the top and fills the
 * category list once; the row builders and the lookups then only read it. Category rows are made
 * of book rows, while a book's detail object is kept whole and holds fields its row leaves out.
 * Callers reach the instance of their server through a per-server store.
 */
#include "endpoints/BookDevData.h"

#include "endpoints/ServerStores.h"

#include <QJsonArray>

namespace {

const QStringList kBookCategoryNames{QStringLiteral("管理经典"), QStringLiteral("职场成长"), QStringLiteral("沟通表达"),
                                     QStringLiteral("心理健康"), QStringLiteral("历史人文"), QStringLiteral("科技前沿"),
                                     QStringLiteral("财务投资"), QStringLiteral("文学小说")};
// Read with the same index as the names above, so both lists need eight entries in the same order.
const int kBooksInCategory[] = {25, 7, 3, 2, 9, 5, 4, 6};
const QStringList kBookPictures{QStringLiteral("tall.png"), QStringLiteral("small.png"), QStringLiteral("large.jpg")};

QString bookIdText(const QJsonValue &id)
{
    // toString() yields an empty text for a number, so numeric ids are converted separately: the
    // number 1001 becomes the text 1001.
    return id.isDouble() ? QString::number(id.toInteger()) : id.toString();
}

// An introduction of several paragraphs: longer than four lines anywhere.
QString longIntroduction(const QString &title)
{
    QString text = QStringLiteral("《%1》从日常工作中的真实场景讲起，").arg(title);
    for (int part = 1; part <= 5; ++part)
        text += QStringLiteral("第%1章用一个个小故事说明一个道理，并给出读者马上可以尝试的做法，读来轻松而有收获。").arg(part);
    return text;
}

} // namespace

BookDevData::BookDevData(const QString &pictureBase)
{
    for (int c = 0; c < kBookCategoryNames.size(); ++c) {
        Category category;
        // Pads the position to two digits, from B01 to B08.
        category.code = QStringLiteral("B%1").arg(c + 1, 2, 10, QLatin1Char('0'));
        category.name = kBookCategoryNames.at(c);
        category.withoutStrip = c == 7;
        for (int b = 0; b < kBooksInCategory[c]; ++b) {
            // Category 0 gets ids such as 1001 and 1002, category 1 texts such as bk-2-1, so ids
            // stay distinct across categories.
            Book book;
            // Even categories number their books, odd ones name them.
            book.id = c % 2 == 0 ? QJsonValue(1000 * (c + 1) + b + 1) : QJsonValue(QStringLiteral("bk-%1-%2").arg(c + 1).arg(b + 1));
            const QString title = QStringLiteral("%1 第%2册").arg(category.name).arg(b + 1);
            book.detail = QJsonObject{
                {QStringLiteral("book_id"), book.id},
                {QStringLiteral("book_name"), title},
                {QStringLiteral("author"), b % 2 ? QStringLiteral("李明") : QStringLiteral("陈思")},
                {QStringLiteral("refree"), QStringLiteral("培训部")},
                {QStringLiteral("catalog_code"), category.code},
                {QStringLiteral("catalog_name"), category.name},
            };
            // Every fourth book has no cover.
            if (b % 4 != 3)
                book.detail.insert(QStringLiteral("book_img"), pictureBase + kBookPictures.at(b % kBookPictures.size()));
            // The second book of a category has neither an introduction nor a reason.
            if (b != 1) {
                // Books 0 and 3 get the long text, books 2 and 4 the short one.
                book.detail.insert(QStringLiteral("info"), b % 3 == 0 ? longIntroduction(title)
                                                                      : QStringLiteral("一本值得反复翻看的小书。"));
                book.detail.insert(QStringLiteral("recommend_reason"),
                                   QStringLiteral("适合%1方向的同事在通勤路上阅读。").arg(category.name));
            }
            category.books.append(book);
        }
        categories.append(category);
    }
}

QJsonObject BookDevData::bookRow(const Book &book)
{
    QJsonObject row{{QStringLiteral("book_id"), book.id},
                    {QStringLiteral("book_name"), book.detail.value(QStringLiteral("book_name"))}};
    // The key is left out instead of sent empty when the book has no cover.
    if (book.detail.contains(QStringLiteral("book_img")))
        row.insert(QStringLiteral("book_img"), book.detail.value(QStringLiteral("book_img")));
    return row;
}

QJsonObject BookDevData::categoryRow(const Category &category) const
{
    QJsonObject row{{QStringLiteral("catalog_code"), category.code}, {QStringLiteral("catalog_name"), category.name}};
    if (!category.withoutStrip) {
        QJsonArray strip;
        // Stops at the shorter of the two: by default the first category shows 8 of its 25 books,
        // the fourth both of its 2.
        for (int i = 0; i < category.books.size() && i < stripBooks; ++i)
            strip.append(bookRow(category.books.at(i)));
        row.insert(QStringLiteral("book_list"), strip);
    }
    return row;
}

const BookDevData::Category *BookDevData::category(const QString &code) const
{
    // The returned pointer leads into the list itself and holds only while the categories are not
    // changed.
    for (const Category &category : categories) {
        if (category.code == code)
            return &category;
    }
    return nullptr;
}

// Ids are compared as text, so 1001 from a query finds the book whose id is the number 1001.
const BookDevData::Book *BookDevData::book(const QString &id) const
{
    for (const Category &category : categories) {
        for (const Book &book : category.books) {
            if (bookIdText(book.id) == id)
                return &book;
        }
    }
    return nullptr;
}

std::shared_ptr<BookDevData> BookDevData::of(const DevServer &server)
{
    return ServerStores<BookDevData>::of(server);
}
