#pragma once

// What a user waits for on a list: from the last byte of the list's answer to its first
// screenful drawn with its pictures. Ours is the real screen on the development back end
// (started on a thread of its own, logged in), its pictures fetched and decoded by the
// picture loader from the same back end; the peer is the same work done plainly with Qt:
// QNetworkAccessManager for the answer and the pictures, QJsonDocument, and a QListView whose
// QStyledItemDelegate paints the same texts and pictures, drawn once into a window of the same
// size. The two take turns (BenchMain::takeTurns).
//
// Where the clock starts: both sides at the moment their HTTP stack reports the answer
// finished, which is when its last byte has arrived. Ours is hooked on the network access of
// the service managers (NetworkAccess::finished, which Qt's manager emits before the reply's
// own finished reaches the request), so nothing in the product is touched for the measure.
// Before each of ours the picture loader's memory and disk caches and the answer store are
// emptied, so that the screen waits for the network as at its first opening, and fetches
// every picture as the peer does.

#include "BenchBackEnd.h"
#include "BenchMain.h"

#include "DevServer.h"

#include "core/config/AppEnvironment.h"
#include "core/net/AnswerCache.h"
#include "core/net/HttpManager.h"
#include "core/net/QZHttpManager.h"
#include "core/session/UserModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/net/NetworkEngine.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/image/ImageLoader.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QFontMetrics>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace BenchFirstScreenful {

// One row as the peer shows it: a bold title, a text, and its pictures in a line.
struct PlainRow
{
    QString title;
    QString text;
    QList<QUrl> pictures;
};

// The rows of an answer that is an array of records.
template<class Row>
QList<PlainRow> rowsOfArray(const QJsonDocument &answer, Row row)
{
    QList<PlainRow> rows;
    for (const QJsonValue &record : answer.array())
        rows.append(row(record.toObject()));
    return rows;
}

// The 154 × 154 copy the back end serves of a picture, as rows show them.
inline QUrl thumbnail(const QString &address)
{
    return QUrl(address + QStringLiteral("?154_154"));
}

// A list measured: where its answer comes from, the real screen showing it, and how the peer
// reads the same answer into rows.
struct List
{
    // The answer's path, as the end of its address ("microblog/list/newest").
    QString answerPath;
    struct Screen
    {
        // Shown as the window's root: the screen in its navigation stack.
        ViewController *root = nullptr;
        std::function<TableView *()> table;
    };
    std::function<Screen()> makeScreen;
    std::function<QList<PlainRow>(const QJsonDocument &answer)> rowsOf;
    // Whether the screen's rows are as high as their content (measured, each row of the page),
    // so that the peer's are too; otherwise every row is one height on both sides.
    bool rowsSizedByContent = false;
};

// The development back end on a thread of its own, the services aimed at it and the first
// sample user logged in; the documents folder a fresh temporary one. Made at first use.
inline bool backEndReady()
{
    static const bool ready = [] {
        static QTemporaryDir home;
        qputenv("LUMORA_HOME", home.path().toUtf8());
        const QHash<QString, QUrl> addresses = BenchBackEnd::startOnOwnThread<DevServer>();
        BenchBackEnd::aimAndLogIn(addresses);
        const UserModel::Ptr user = UserModel::currentUser();
        return user && user->isLogined();
    }();
    return ready;
}

// The picture loader's downloads, counted on their way out through the engine's access, so
// that ours knows when every picture its rows asked for has come and been decoded.
class CountedPictures final : public NetworkAccess
{
public:
    explicit CountedPictures(QObject *parent = nullptr)
        : NetworkAccess(parent)
        , m_inner(NetworkEngine::shared()->makeAccess(this))
    {
    }

    NetworkReply *send(const NetworkRequest &request) override
    {
        NetworkReply *reply = m_inner->send(request);
        ++m_outstanding;
        m_sent.insert(request.url);
        m_underWay.insert(reply, request.url);
        // A load called off deletes its reply, which may go without finishing.
        auto ended = std::make_shared<bool>(false);
        const auto end = [this, ended, reply, url = request.url](bool failed) {
            if (*ended)
                return;
            *ended = true;
            m_underWay.remove(reply);
            --m_outstanding;
            if (failed)
                m_failed.insert(url);
        };
        connect(reply, &NetworkReply::finished, this, [reply, end] {
            end(reply->failure() != NetworkReply::Failure::None || reply->statusCode() != 200);
        });
        connect(reply, &QObject::destroyed, this, [end] { end(true); });
        return reply;
    }

    void forget()
    {
        m_sent.clear();
        m_failed.clear();
    }
    const QSet<QUrl> &sent() const { return m_sent; }
    int outstanding() const { return m_outstanding; }
    QList<QUrl> underWay() const { return m_underWay.values(); }
    // The pictures asked for that have neither failed nor been decoded yet.
    QList<QUrl> waiting() const
    {
        QList<QUrl> urls;
        for (const QUrl &url : m_sent) {
            if (!m_failed.contains(url) && ImageLoader::shared()->cachedImage(url).isNull())
                urls.append(url);
        }
        return urls;
    }
    int failedCount() const { return int(m_failed.size()); }

    // Some pictures were asked for, and each address asked for has come and is decoded in the
    // loader's memory (or failed). A second download of an address already decoded may still be
    // under way: on the Q&A board, whose row measuring starts and calls off avatar loads, such
    // downloads were seen neither to finish nor to go for 20 s, so they are not waited for.
    bool allDecoded() const
    {
        if (m_sent.isEmpty())
            return false;
        return std::all_of(m_sent.begin(), m_sent.end(), [this](const QUrl &url) {
            return m_failed.contains(url) || !ImageLoader::shared()->cachedImage(url).isNull();
        });
    }

private:
    NetworkAccess *m_inner;
    int m_outstanding = 0;
    QSet<QUrl> m_sent;
    QSet<QUrl> m_failed;
    QHash<const void *, QUrl> m_underWay;
};

inline CountedPictures &countedPictures()
{
    static CountedPictures *counted = [] {
        auto *made = new CountedPictures(QCoreApplication::instance());
        ImageLoader::shared()->setNetworkAccess(made);
        return made;
    }();
    return *counted;
}

// The accesses the service managers send on, where the answer's end is seen.
inline QList<NetworkAccess *> serviceAccesses()
{
    QList<NetworkAccess *> accesses;
    for (HttpManager *manager : {static_cast<HttpManager *>(AppEnvironment::httpMgrAccount()),
                                 static_cast<HttpManager *>(AppEnvironment::httpMgrTraining()),
                                 static_cast<HttpManager *>(AppEnvironment::httpMgrColleaguecircle()),
                                 HttpManager::shareHttp()}) {
        NetworkAccess *access = manager ? manager->networkAccess() : nullptr;
        if (access && !accesses.contains(access))
            accesses.append(access);
    }
    return accesses;
}

// A widget drawn once into an image of its size, as the frame a user would see.
inline QImage drawn(QWidget *widget)
{
    QImage frame(widget->size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    widget->render(&frame);
    return frame;
}

// What ours saw, for the peer to show the same: the answer's address, the rows on the first
// screenful, the pictures fetched, and the window's size.
struct Seen
{
    QUrl answer;
    int visibleRows = 0;
    QSet<QUrl> pictures;
    QSize window;
};

// Ours once: the screen opened in a window, from its answer's end to its first screenful drawn
// with every picture its rows asked for.
inline std::optional<double> oursOnce(const List &list, Seen *seen = nullptr)
{
    CountedPictures &pictures = countedPictures();
    ImageLoader::shared()->clearMemory();
    ImageLoader::shared()->clearDisk();
    AnswerCache::clear();
    pictures.forget();

    QElapsedTimer clock;
    QUrl answer;
    QList<QMetaObject::Connection> hooks;
    for (NetworkAccess *access : serviceAccesses()) {
        hooks.append(QObject::connect(access, &NetworkAccess::finished, access, [&](const QUrl &url) {
            if (answer.isEmpty() && url.path().endsWith(list.answerPath)) {
                answer = url;
                clock.start();
            }
        }));
    }

    auto *window = new Window;
    window->makeKeyAndVisible();
    const List::Screen screen = list.makeScreen();
    ViewController::setRootViewController(window, screen.root);
    // The table is made when the screen's view loads, before its request goes out.
    const auto rowsShown = [&] {
        TableView *table = screen.table();
        return table ? int(table->indexPathsForVisibleRows().size()) : 0;
    };
    const bool shown =
        BenchMain::runUntil([&] { return !answer.isEmpty() && rowsShown() > 0 && pictures.allDecoded(); }, 20000);
    // The pictures shared by rows reach their later rows from memory, one posted turn on.
    QCoreApplication::processEvents();
    window->layoutIfNeeded();
    QWidget *main = Application::shared()->mainWidget();
    const QImage frame = drawn(main);
    const double ms = double(clock.nsecsElapsed()) / 1e6;

    for (const QMetaObject::Connection &hook : hooks)
        QObject::disconnect(hook);
    if (seen) {
        seen->answer = answer;
        seen->visibleRows = rowsShown();
        seen->pictures = pictures.sent();
        seen->window = main->size();
    }
    if (!shown || frame.isNull())
        qWarning() << "ours did not show its first screenful:" << list.answerPath << "answered" << !answer.isEmpty()
                   << "rows" << rowsShown() << "pictures asked" << pictures.sent().size() << "under way"
                   << pictures.underWay() << "waiting for" << pictures.waiting();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!shown || frame.isNull())
        return std::nullopt;
    return ms;
}

// The peer's rows and their decoded pictures.
class PlainRowsModel final : public QAbstractListModel
{
public:
    QList<PlainRow> rows;
    QHash<QUrl, QImage> pictures;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole && index.row() < rows.size())
            return rows.at(index.row()).title;
        return {};
    }
    void setRows(QList<PlainRow> list)
    {
        beginResetModel();
        rows = std::move(list);
        endResetModel();
    }
    void setPicture(const QUrl &url, const QImage &image)
    {
        pictures.insert(url, image);
        if (!rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(rows.size()) - 1));
    }
};

// Paints a row: the title in bold, the text wrapped under it, the pictures in a line below.
// Rows are either all one height, or (`rowHeight` 0) each as high as its wrapped text and its
// pictures need, measured as a plain Qt list with rows of different heights measures them.
class PlainRowDelegate final : public QStyledItemDelegate
{
public:
    PlainRowDelegate(const PlainRowsModel *model, int rowHeight, int width, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
        , m_rowHeight(rowHeight)
        , m_width(width)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_rowHeight > 0)
            return QSize(option.rect.width(), m_rowHeight);
        const PlainRow &row = m_model->rows.at(index.row());
        const int side = row.pictures.isEmpty() ? 0 : kMeasuredPictureSide + 4;
        return QSize(m_width, 6 + 24 + textHeight(option.font, row.text, m_width - 20) + 4 + side + 6);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PlainRow &row = m_model->rows.at(index.row());
        const QRect area = option.rect.adjusted(10, 6, -10, -6);
        painter->save();
        QFont title = option.font;
        title.setBold(true);
        title.setPixelSize(15);
        painter->setFont(title);
        painter->drawText(QRect(area.left(), area.top(), area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, row.title);
        const QFont text = textFont(option.font);
        painter->setFont(text);
        const int side = m_rowHeight > 0 ? std::min(60, std::max(20, area.height() / 3)) : kMeasuredPictureSide;
        const QRect textArea(area.left(), area.top() + 24, area.width(), std::max(0, area.height() - 28 - side));
        painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.text);
        int x = area.left();
        for (const QUrl &url : row.pictures) {
            const QImage image = m_model->pictures.value(url);
            const QRect target(x, area.bottom() - side, side, side);
            if (!image.isNull())
                painter->drawImage(target, image);
            x += side + 4;
        }
        painter->restore();
    }

private:
    static constexpr int kMeasuredPictureSide = 40;

    static QFont textFont(const QFont &base)
    {
        QFont text = base;
        text.setPixelSize(13);
        return text;
    }

    static int textHeight(const QFont &base, const QString &text, int width)
    {
        return QFontMetrics(textFont(base)).boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
    }

    const PlainRowsModel *m_model;
    int m_rowHeight;
    int m_width;
};

// The peer once: the same answer asked for with QNetworkAccessManager (kept across turns, as
// ours keeps its connections), from its end: parsed with QJsonDocument, the rows set into a
// QListView, the pictures of the rows on the first screenful fetched and decoded, the window
// drawn once. `rows`: the rows on the first screenful, as ours showed them.
inline std::optional<double> peerOnce(const List &list, const Seen &seen, QSet<QUrl> *fetched = nullptr)
{
    static QNetworkAccessManager *network = new QNetworkAccessManager(QCoreApplication::instance());
    const int rows = std::max(1, seen.visibleRows);

    QWidget window;
    window.resize(seen.window);
    auto *view = new QListView(&window);
    view->setGeometry(window.rect());
    view->setUniformItemSizes(!list.rowsSizedByContent);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlainRowsModel model;
    const int rowHeight = list.rowsSizedByContent ? 0 : (seen.window.height() + rows - 1) / rows;
    view->setItemDelegate(new PlainRowDelegate(&model, rowHeight, seen.window.width(), view));
    view->setModel(&model);
    window.show();

    QNetworkRequest request(seen.answer);
    const UserModel::Ptr user = UserModel::currentUser();
    request.setRawHeader("ticket", user ? user->ticket().toUtf8() : QByteArray());

    QElapsedTimer clock;
    std::optional<double> ms;
    bool failed = false;
    int pending = 0;
    const auto finish = [&] {
        const QImage frame = drawn(&window);
        ms = frame.isNull() ? std::nullopt : std::optional(double(clock.nsecsElapsed()) / 1e6);
        failed = !ms;
    };
    QNetworkReply *reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, &window, [&, reply] {
        clock.start();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            failed = true;
            return;
        }
        model.setRows(list.rowsOf(QJsonDocument::fromJson(reply->readAll())));
        view->doItemsLayout();
        QSet<QUrl> wanted;
        const QRect visible = view->viewport()->rect();
        // The pictures of the rows ours showed: rows measured from their content can be
        // lower on this side, and more of them fit.
        for (int i = 0; i < std::min(model.rowCount(), rows); ++i) {
            if (!view->visualRect(model.index(i)).intersects(visible))
                break;
            for (const QUrl &url : model.rows.at(i).pictures)
                wanted.insert(url);
        }
        if (fetched)
            *fetched = wanted;
        pending = int(wanted.size());
        if (pending == 0) {
            finish();
            return;
        }
        for (const QUrl &url : std::as_const(wanted)) {
            QNetworkReply *picture = network->get(QNetworkRequest(url));
            QObject::connect(picture, &QNetworkReply::finished, &window, [&, picture, url] {
                picture->deleteLater();
                model.setPicture(url, QImage::fromData(picture->readAll()));
                if (--pending == 0)
                    finish();
            });
        }
    });
    BenchMain::runUntil([&] { return ms.has_value() || failed; }, 20000);
    if (!ms)
        qWarning() << "the peer did not show its first screenful:" << seen.answer;
    return ms;
}

// Ours and the peer taking turns on a list; a first turn of each, unmeasured, warms the back
// end (its sample pictures are drawn at their first request) and tells the peer what ours
// showed: the answer's address, the rows on the first screenful and the window's size.
inline void timeTakingTurns(benchmark::State &state, const List &list)
{
    if (!backEndReady()) {
        state.SkipWithError("the back end did not log in");
        return;
    }
    Seen seen;
    QSet<QUrl> peerPictures;
    if (!oursOnce(list, &seen) || !peerOnce(list, seen, &peerPictures)) {
        state.SkipWithError("the first screenful did not show");
        return;
    }
    if (peerPictures != seen.pictures)
        qWarning() << "ours fetched" << seen.pictures.size() << "pictures, the peer" << peerPictures.size() << ":"
                   << (seen.pictures - peerPictures) << "against" << (peerPictures - seen.pictures);
    BenchMain::takeTurns(
        state, [&] { return oursOnce(list); }, [&] { return peerOnce(list, seen); }, "the first screenful did not show");
    state.counters["rows_shown"] = seen.visibleRows;
    state.counters["pictures"] = double(seen.pictures.size());
}

} // namespace BenchFirstScreenful
