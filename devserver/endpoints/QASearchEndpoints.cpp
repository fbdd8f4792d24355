#include "endpoints/QARoutes.h"
#include "endpoints/QAServerStore.h"

#include <QJsonArray>
#include <QJsonObject>

// The Q&A search of the training service: questions and answers whose text holds the query
// as written (letter case aside; nothing in it is a pattern), the questions of a topic, and
// the hot keywords. Results are newest first, paged by "index" from 1 and "cnt".
namespace {

bool qaTextHolds(const QString &text, const QString &query)
{
    return !query.isEmpty() && text.contains(query, Qt::CaseInsensitive);
}

// The page asked for of `rows`, or the failure a switch asks for.
DevResponse qaSearchPage(const DevRequest &request, const QAServerStore &qa, const QString &path,
                         const QList<QJsonObject> &rows)
{
    const qint64 index = std::max<qint64>(1, request.param(QStringLiteral("index")).toLongLong());
    const qint64 asked = request.param(QStringLiteral("cnt")).toLongLong();
    const qint64 count = asked > 0 ? asked : 20;
    if (qa.failingPages.value(path).contains(index))
        return DevResponse::error(500, QStringLiteral("搜索服务繁忙，请稍后再试"), 500);
    QJsonArray page;
    for (qint64 i = (index - 1) * count; i < std::min<qint64>(rows.size(), index * count); ++i)
        page.append(rows.at(i));
    return DevResponse::json(page);
}

// The questions whose text holds the query.
QList<QJsonObject> qaQuestionsHolding(const QAServerStore &qa, const QString &query, qint64 viewer)
{
    QList<QJsonObject> rows;
    for (const QAServerStore::Question *item : qa.allQuestions()) {
        if (qaTextHolds(item->content, query) && qa.visibleTo(viewer, *item))
            rows.append(qa.questionJson(*item, viewer));
    }
    return rows;
}

} // namespace

void QARoutes::installSearch(DevServer &server, const std::shared_ptr<QAServerStore> &store)
{
    const auto questions = [](const QString &path) {
        return [path](const DevRequest &request, QAServerStore &qa) {
            const QString query = request.param(QStringLiteral("query"));
            if (query.trimmed().isEmpty())
                return DevResponse::error(400, QStringLiteral("请输入搜索关键字"), 400);
            return qaSearchPage(request, qa, path, qaQuestionsHolding(qa, query, request.userId));
        };
    };
    add(server, store, "GET", QStringLiteral("qa/search/question"), questions(QStringLiteral("qa/search/question")));
    // A topic's questions: the client sends the topic between "#" marks, found as written.
    add(server, store, "GET", QStringLiteral("qa/search/course"), questions(QStringLiteral("qa/search/course")));

    add(server, store, "GET", QStringLiteral("qa/search/answer"), [](const DevRequest &request, QAServerStore &qa) {
        const QString query = request.param(QStringLiteral("query"));
        if (query.trimmed().isEmpty())
            return DevResponse::error(400, QStringLiteral("请输入搜索关键字"), 400);
        QList<QJsonObject> rows;
        for (auto it = qa.answers.crbegin(); it != qa.answers.crend(); ++it) {
            const QAServerStore::Question *item = qa.question(it->questionId);
            if (item && qaTextHolds(it->content, query) && qa.visibleTo(request.userId, *item))
                rows.append(QJsonObject{{QStringLiteral("question"), qa.questionJson(*item, request.userId)},
                                        {QStringLiteral("answer"), qa.answerJson(*it, request.userId)}});
        }
        return qaSearchPage(request, qa, QStringLiteral("qa/search/answer"), rows);
    });

    add(server, store, "GET", QStringLiteral("qa/search/top"), [](const DevRequest &, QAServerStore &qa) {
        return DevResponse::json(QJsonArray::fromStringList(qa.hotKeywords));
    });
}
