#pragma once

#include <QHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdlib>
#include <memory>

class DevServer;

// What the account service knows of the incentive economy: the coin store's goods with their
// stock, each user's exchanges and coin ledger, the experience ledger, the level table, the
// incentive rules and the prize log; and the colleague circle's welfare pool. Made fresh each
// time the endpoints are installed; tests change it directly.
class MineDevData
{
public:
    struct Product
    {
        // The list entry as "mall/listExchangeableProducts" sends it (`id` is the entry's own,
        // `product_id` the product's).
        QJsonObject row;
        QString spec;
        QString desc;
        qint64 inventory = 0;
        // The unit an exchange counts its pieces in.
        QString unit;
    };

    explicit MineDevData(const QString &pictureBase);

    QList<Product> products;
    // Product ids in the order of the hot list.
    QList<qint64> hotOrder;
    // The incentive rules' answer as sent.
    QJsonObject rules;
    // The level table, in order.
    QList<QJsonObject> levels;
    // The prizes won, newest first; each person sees their own (by user_id).
    QJsonArray prizeLog;
    // "wel/getExpList" answers its older shape, the bare list of entries.
    bool expListAsBareList = false;

    Product *product(qint64 productId);
    // The user's exchanges, and their coin and experience ledgers, newest first, with the
    // samples on first use. A ledger's rows add up to the user's balance: what the user did
    // before this server started (exchanges, draws, the rewards taken, the last days'
    // sign-ins) under an opening balance of what came before.
    QList<QJsonObject> &exchangesOf(qint64 userId);
    const QList<QJsonObject> &goldEntriesOf(qint64 userId);
    QList<QJsonObject> &expEntriesOf(qint64 userId);
    // The coins the user's ledger shows gained and spent (each a sum of amounts, spent as a
    // positive figure), kept as rows come in so that the header over the ledger costs the same
    // whatever its length.
    struct GoldTotals
    {
        qint64 gained = 0;
        qint64 spent = 0;
        // A movement of `amount` coins: a gain when above nought, else spent.
        void add(qint64 amount) { (amount > 0 ? gained : spent) += std::abs(amount); }
    };
    GoldTotals goldTotalsOf(qint64 userId);
    // A coin movement of the user's, dated now, at the top of their ledger.
    void addGoldEntry(qint64 userId, const QString &name, const QString &kind, qint64 gold);
    // Puts these rows, newest first, in place of the user's coin ledger (for a test or a
    // benchmark that needs a ledger of its own).
    void replaceGoldEntries(qint64 userId, QList<QJsonObject> rows);
    // Experience the user earned, dated now, at the top of their ledger.
    void addExpEntry(qint64 userId, const QString &name, const QString &kind, qint64 exp);
    // The user's experience waiting in the welfare pool.
    QList<QJsonObject> &poolOf(qint64 userId);
    // A product's detail as "mall/getProductDetail" sends it.
    QJsonObject detailOf(const Product &product) const;

    qint64 nextExchangeId = 9101;
    qint64 nextGoldItemId = 5101;
    qint64 nextExpItemId = 7101;

    static std::shared_ptr<MineDevData> of(const DevServer &server);

private:
    struct Movement
    {
        QString name;
        QString kind;
        qint64 amount = 0;
        QDateTime time;
    };
    // The ledger rows of the movements, newest first, under the opening balance that makes
    // them add up to `balance`; ids fall from the newest row.
    QList<QJsonObject> ledgerOf(QList<Movement> movements, qint64 balance, const QString &amountKey,
                                const QString &openingName, qint64 firstId, qint64 &nextId);

    QString m_pictureBase;
    QHash<qint64, QList<QJsonObject>> m_exchanges;
    struct GoldLedger
    {
        QList<QJsonObject> rows;
        GoldTotals totals;
    };
    GoldLedger &goldLedgerOf(qint64 userId);
    static GoldLedger goldLedger(QList<QJsonObject> rows);

    QHash<qint64, GoldLedger> m_goldLedgers;
    QHash<qint64, QList<QJsonObject>> m_expEntries;
    QHash<qint64, QList<QJsonObject>> m_pools;
};
