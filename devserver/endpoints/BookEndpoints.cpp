/*
 * Serves the sample books over three GET routes: the categories, one category's books and one
 * book's detail. Installing first puts a fresh data store on the server and then registers the
 * routes, which fetch that store when a request comes. The routes go through the fault wrapper of
 * the course data, so a fault set for one of their paths applies here too.
 */
#include "DevServer.h"
#include "endpoints/BookDevData.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ServerStores.h"

#include <QJsonArray>

#include <algorithm>

namespace {

const QString kBookService = QStringLiteral("training");

// Page `page` (from 1) of `count` rows.
template<class Row, class Make>
QJsonArray bookPage(const QList<Row> &rows, const DevRequest &request, int count, Make make)
{
    // A missing or unreadable page parses as 0 and is raised to 1.
    const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
    QJsonArray answer;
    // With 25 books and 18 to a page, page 2 starts at row 18 and holds 7 rows; page 3 starts past
    // the end and is empty.
    for (qint64 i = (page - 1) * count; i >= 0 && i < rows.size() && answer.size() < count; ++i)
        answer.append(make(rows.at(i)));
    return answer;
}

} // namespace

namespace Endpoints {

void installBooks(DevServer &server)
{
    const QString pictures = server.baseUrl(kBookService).toString() + QStringLiteral("pictures/");
    ServerStores<BookDevData>::set(server, std::make_shared<BookDevData>(pictures));
    const auto data = [&server] { return BookDevData::of(server); };
    auto route = [&server](const QString &path, DevServer::Handler handler) {
        server.route(kBookService, "GET", path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };

    route(QStringLiteral("book/recomd/catalog"), [data](const DevRequest &request) {
        const auto store = data();
        return DevResponse::json(bookPage(store->categories, request, store->categoriesPerPage,
                                          [&store](const BookDevData::Category &category) { return store->categoryRow(category); }));
    });

    route(QStringLiteral("book/recomd/catalog/list"), [data](const DevRequest &request) {
        const auto store = data();
        const BookDevData::Category *category = store->category(request.param(QStringLiteral("catalog_code")));
        // An unknown code is an error, unlike a page past the end, which is an empty list.
        if (!category)
            return DevResponse::error(400, QStringLiteral("分类不存在"), 400);
        return DevResponse::json(bookPage(category->books, request, store->booksPerPage, &BookDevData::bookRow));
    });

    route(QStringLiteral("book/info/get"), [data](const DevRequest &request) {
        const BookDevData::Book *book = data()->book(request.param(QStringLiteral("book_id")));
        if (!book)
            return DevResponse::error(400, QStringLiteral("图书不存在"), 400);
        return DevResponse::json(book->detail);
    });
}

} // namespace Endpoints
